// Reads and writes message fields by reflection, whatever their declared kinds.
#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace wire {

// One value of a field. An enum reads as its number.
using FieldValue = std::variant<bool, std::int64_t, double, std::string, const google::protobuf::Message*>;

// The values that a field holds: none or one for a single field, any number for a list.
std::vector<FieldValue> valuesOf(const google::protobuf::Message& message,
                                 const google::protobuf::FieldDescriptor& field);

// Copies each field that is set into the field of the same name, converting between kinds. A value that the
// other kind cannot hold is left out; a list copied into a single field leaves its last value.
void copyByName(const google::protobuf::Message& from, google::protobuf::Message& to);

// Gives every unset `required` field its default, so that a strict parser accepts the message.
void fillRequiredFields(google::protobuf::Message& message);

}  // namespace wire
