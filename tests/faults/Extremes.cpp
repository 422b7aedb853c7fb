/*
 * Fills or damages any Protocol Buffers message through reflection, without knowing its type. Both
 * entry points walk down the fields and hand plain values to setToExtreme, which parses them from
 * text, so one function serves all scalar types. fillWithExtremes builds from the descriptor,
 * whereas spoilOneField follows what is already set.
 */
#include "faults/Extremes.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

namespace faults {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

// Ends the recursion for message types that contain themselves. The outermost message has depth 0,
// so messages at depth 5 still get their plain fields but no messages within.
constexpr int kDeepest = 5;
constexpr int kListEntries = 2;

// In Protocol Buffers' text form.
std::string extremeValue(const Field& field, Extreme extreme) {
  const bool high = extreme == Extreme::Highest;
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return high ? "2147483647" : "-2147483648";
    case Field::CPPTYPE_INT64: return high ? "9223372036854775807" : "-9223372036854775808";
    case Field::CPPTYPE_FLOAT:
    // The low case is not a number rather than a large negative one, so ordinary comparisons with
    // it are false.
    case Field::CPPTYPE_DOUBLE: return high ? "inf" : "nan";
    case Field::CPPTYPE_BOOL: return high ? "true" : "false";
    case Field::CPPTYPE_STRING:
      return high ? "'3:9223372036854775807:9223372036854775807|1:0:-9223372036854775808|" +
                        std::string(3000, 'W') + "'"
                  : "'-1|:,;[ff0000]$99^#@@{value}../云'";
    // Unsigned and enum fields end here with zero for both extremes. Message fields do not,
    // because the callers sort them out first.
    default: return "0";
  }
}

void setToExtreme(pb::Message& message, const Field& field, Extreme extreme) {
  // For a repeated field the parser appends an entry instead of replacing one; fill relies on this
  // to get its two entries.
  pb::TextFormat::ParseFieldValueFromString(extremeValue(field, extreme), &field, &message);
}

void fill(pb::Message& message, Extreme extreme, int depth) {
  const pb::Reflection& reflection = *message.GetReflection();
  for (int index = 0; index < message.GetDescriptor()->field_count(); ++index) {
    const Field& field = *message.GetDescriptor()->field(index);
    for (int entry = 0; entry < (field.is_repeated() ? kListEntries : 1); ++entry) {
      if (!field.message_type()) {
        setToExtreme(message, field, extreme);
      } else if (depth < kDeepest) {
        fill(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                 : *reflection.MutableMessage(&message, &field),
             extreme, depth + 1);
      }
    }
  }
}

}  // namespace

void fillWithExtremes(pb::Message& message, Extreme extreme) { fill(message, extreme, 0); }

void spoilOneField(pb::Message& message, std::mt19937& random) {
  const pb::Reflection& reflection = *message.GetReflection();
  std::vector<const Field*> fields;
  // Lists just the fields that are set, and repeated ones that have entries, so the modulo by
  // FieldSize below cannot divide by zero.
  reflection.ListFields(message, &fields);
  if (fields.empty()) return;
  const Field& field = *fields[random() % fields.size()];
  // One time in four the chosen field is dropped whole, at whatever depth the walk has reached.
  if (random() % 4 == 0) {
    reflection.ClearField(&message, &field);
  } else if (!field.message_type()) {
    setToExtreme(message, field, random() % 2 ? Extreme::Highest : Extreme::Lowest);
  } else if (field.is_repeated()) {
    const int entry = static_cast<int>(random() % reflection.FieldSize(message, &field));
    spoilOneField(*reflection.MutableRepeatedMessage(&message, &field, entry), random);
  } else {
    spoilOneField(*reflection.MutableMessage(&message, &field), random);
  }
}

}  // namespace faults
