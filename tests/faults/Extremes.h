// Messages with the worst values that their fields can hold.
#pragma once

#include <google/protobuf/message.h>

#include <random>

namespace faults {

enum class Extreme { Highest, Lowest };

// Sets every field; lists get two entries.
void fillWithExtremes(google::protobuf::Message& message, Extreme extreme);

// Leaves a good message good, but for one value somewhere in it.
void spoilOneField(google::protobuf::Message& message, std::mt19937& random);

}  // namespace faults
