/*
 * Moves field values between protobuf messages whose schemas agree on names but perhaps not on
 * numbers or types. read turns a field into a FieldValue, a small set of common kinds, and write
 * converts that into whatever the target field is declared as. copyByName joins the two for each
 * field name that both sides know and recurses through write into nested records. A conversion
 * that fails yields an empty optional, which leaves the target untouched. fillRequiredFields uses
 * the same pair to store a field's own default explicitly.
 */
#include "wire/FieldCopy.h"

#include <google/protobuf/descriptor.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "host/Concat.h"

namespace wire {
namespace {

using google::protobuf::Message;
using google::protobuf::Reflection;
using Field = google::protobuf::FieldDescriptor;

// Stops a descriptor whose message requires itself.
constexpr int kMaxRequiredDepth = 8;

// Succeeds only when the whole text is one number in range: "12" gives 12, while "", " 12", "+12"
// and "12a" give nothing.
template <class Number>
std::optional<Number> parse(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

// By way of its shortest text, so that the float 0.05 becomes the double 0.05.
double widen(float value) {
  // 32 characters are ample, since the shortest form of a float, such as -1.17549435e-38, takes
  // about half of that.
  char text[32];
  // A plain cast would carry the float's rounding along and turn 0.05 into 0.0500000007.
  return parse<double>({text, std::to_chars(text, std::end(text), value).ptr}).value_or(value);
}

// The index counts for repeated fields only. An unset single field reads as its default, which
// fillRequiredFields relies on.
FieldValue read(const Message& message, const Field& field, int index) {
  const Reflection& reflection = *message.GetReflection();
  // Takes the single and the repeated getter of one type and calls the one that fits the field, so
  // each kind below needs a single line.
  const auto get = [&](auto single, auto repeated) {
    return field.is_repeated() ? (reflection.*repeated)(message, &field, index)
                               : (reflection.*single)(message, &field);
  };
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return std::int64_t{get(&Reflection::GetInt32, &Reflection::GetRepeatedInt32)};
    case Field::CPPTYPE_UINT32:
      return std::int64_t{get(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32)};
    case Field::CPPTYPE_INT64: return get(&Reflection::GetInt64, &Reflection::GetRepeatedInt64);
    // An unsigned id keeps its bits, so it goes back out as it came.
    case Field::CPPTYPE_UINT64:
      // For example, 18446744073709551615 is held as -1, and write casts it back to the same 64
      // bits.
      return static_cast<std::int64_t>(get(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64));
    case Field::CPPTYPE_ENUM:
      return std::int64_t{get(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue)};
    case Field::CPPTYPE_FLOAT: return widen(get(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
    case Field::CPPTYPE_DOUBLE: return get(&Reflection::GetDouble, &Reflection::GetRepeatedDouble);
    case Field::CPPTYPE_BOOL: return get(&Reflection::GetBool, &Reflection::GetRepeatedBool);
    case Field::CPPTYPE_STRING: return get(&Reflection::GetString, &Reflection::GetRepeatedString);
    case Field::CPPTYPE_MESSAGE: break;
  }
  // A record is passed as a pointer into the message, so the value is good only while that message
  // lives and is not changed.
  return field.is_repeated() ? &reflection.GetRepeatedMessage(message, &field, index)
                             : &reflection.GetMessage(message, &field);
}

// Flags count as 1 and 0, also when spelled as "true" and "false". A record has no number and
// gives nothing.
std::optional<double> asReal(const FieldValue& value) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return std::nullopt;
  if (*text == "true") return 1;
  if (*text == "false") return 0;
  return parse<double>(*text);
}

std::optional<std::int64_t> asWhole(const FieldValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  if (const auto* text = std::get_if<std::string>(&value)) {
    // Whole numbers in text are parsed as such first, because a double is exact only up to 2^53
    // and would alter long ids.
    if (const auto whole = parse<std::int64_t>(*text)) return whole;
    // Text above the signed range, up to 2^64 - 1, keeps its bits just as read does for unsigned
    // fields.
    if (const auto large = parse<std::uint64_t>(*text)) return static_cast<std::int64_t>(*large);
  }
  const auto real = asReal(value);
  // Casting a double outside the int64 range is undefined. The negated comparison also turns away
  // NaN, for which every ordering test is false.
  if (!real || !(std::abs(*real) < 0x1p63)) return std::nullopt;
  // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<std::int64_t>(*real);
}

template <class Narrow>
std::optional<Narrow> asNarrow(const FieldValue& value) {
  const auto whole = asWhole(value);
  // 3000000000 passes for uint32 but not for int32, and -1 the other way round; a misfit is
  // dropped, not wrapped.
  if (!whole || !std::in_range<Narrow>(*whole)) return std::nullopt;
  return static_cast<Narrow>(*whole);
}

std::optional<std::string> asText(const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* real = std::get_if<double>(&value)) return host::decimalText(*real);
  // Flags come through here as well, so true becomes "1" and not "true". A record gives no text.
  if (const auto whole = asWhole(value)) return std::to_string(*whole);
  return std::nullopt;
}

// Text is tried as a value name first and then as digits. Either way the result is a number that
// the enum type declares; an undeclared one gives nothing.
std::optional<int> asEnumNumber(const FieldValue& value, const google::protobuf::EnumDescriptor& type) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (const auto* named = type.FindValueByName(*text)) return named->number();
  }
  const auto number = asNarrow<int>(value);
  return number && type.FindValueByNumber(*number) ? number : std::nullopt;
}

// Appends to a repeated field and overwrites a single one, which is why the last value of a list
// wins in a single field.
void write(Message& message, const Field& field, const FieldValue& value) {
  const Reflection& reflection = *message.GetReflection();
  // T is deduced from the setter's own parameter, so the cast goes to exactly what the field
  // stores: int64 bits back to uint64, double to float, any nonzero number to true.
  const auto put = [&]<class T>(const auto& converted,
                                void (Reflection::*set)(Message*, const Field*, T) const, decltype(set) add) {
    if (converted)
      (reflection.*(field.is_repeated() ? add : set))(&message, &field, static_cast<T>(*converted));
  };
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32:
      return put(asNarrow<std::int32_t>(value), &Reflection::SetInt32, &Reflection::AddInt32);
    case Field::CPPTYPE_UINT32:
      return put(asNarrow<std::uint32_t>(value), &Reflection::SetUInt32, &Reflection::AddUInt32);
    case Field::CPPTYPE_INT64: return put(asWhole(value), &Reflection::SetInt64, &Reflection::AddInt64);
    case Field::CPPTYPE_UINT64: return put(asWhole(value), &Reflection::SetUInt64, &Reflection::AddUInt64);
    case Field::CPPTYPE_FLOAT: return put(asReal(value), &Reflection::SetFloat, &Reflection::AddFloat);
    case Field::CPPTYPE_DOUBLE: return put(asReal(value), &Reflection::SetDouble, &Reflection::AddDouble);
    // Goes by way of a whole number: "true" becomes 1 and so true, while 0.5 is cut to 0 and so
    // false.
    case Field::CPPTYPE_BOOL: return put(asWhole(value), &Reflection::SetBool, &Reflection::AddBool);
    case Field::CPPTYPE_STRING: return put(asText(value), &Reflection::SetString, &Reflection::AddString);
    case Field::CPPTYPE_ENUM:
      return put(asEnumNumber(value, *field.enum_type()), &Reflection::SetEnumValue,
                 &Reflection::AddEnumValue);
    case Field::CPPTYPE_MESSAGE: break;
  }
  // A plain value in place of a record still makes an entry: of some lists only the length matters.
  Message& nested = field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                        : *reflection.MutableMessage(&message, &field);
  // MutableMessage returns the record already there, so without this a second value would merge
  // into the first one instead of replacing it.
  nested.Clear();
  if (const auto* record = std::get_if<const Message*>(&value)) copyByName(**record, nested);
}

// An enum is its name to a text field and its number to any other.
FieldValue nameOfEnum(const FieldValue& number, const google::protobuf::EnumDescriptor& type) {
  const auto* named = type.FindValueByNumber(static_cast<int>(std::get<std::int64_t>(number)));
  return named ? FieldValue(named->name()) : number;
}

// The depth counts records created here, not records that were already present. A type that
// requires itself therefore gets 8 nested copies: created at depths 0 to 7, and at depth 8 nothing
// more is added.
void fillRequiredFields(Message& message, int depth) {
  const Reflection& reflection = *message.GetReflection();
  for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
    const Field& field = *message.GetDescriptor()->field(i);
    // A repeated field is never required, so HasField, which must not be called on one, is skipped
    // for it.
    const bool missing = field.is_required() && !reflection.HasField(message, &field);
    if (!field.message_type()) {
      // Reading the unset field gives its default and writing it back marks the field as set, so
      // it is serialized.
      if (missing) write(message, field, read(message, field, 0));
    } else if (field.is_repeated()) {
      for (int entry = 0; entry < reflection.FieldSize(message, &field); ++entry) {
        fillRequiredFields(*reflection.MutableRepeatedMessage(&message, &field, entry), depth);
      }
    } else if (missing ? depth < kMaxRequiredDepth : reflection.HasField(message, &field)) {
      // Reached for a missing required record, which MutableMessage creates, or for one already
      // set. An unset optional record is left alone, as entering it would create it.
      fillRequiredFields(*reflection.MutableMessage(&message, &field), depth + (missing ? 1 : 0));
    }
  }
}

}  // namespace

std::vector<FieldValue> valuesOf(const Message& message, const Field& field) {
  const Reflection& reflection = *message.GetReflection();
  // HasField counts as 0 or 1 here, so an unset single field gives an empty list rather than its
  // default.
  const int count =
      field.is_repeated() ? reflection.FieldSize(message, &field) : reflection.HasField(message, &field);
  std::vector<FieldValue> values;
  values.reserve(count);
  for (int index = 0; index < count; ++index) values.push_back(read(message, field, index));
  return values;
}

// Does not clear the target, so lists would grow on top of old entries. The callers shown pass a
// new or freshly cleared message.
void copyByName(const Message& from, Message& to) {
  for (int i = 0; i < from.GetDescriptor()->field_count(); ++i) {
    const Field& source = *from.GetDescriptor()->field(i);
    const Field* target = to.GetDescriptor()->FindFieldByName(source.name());
    if (!target) continue;
    // From enum to enum the number is carried over, not the name.
    const bool byName = source.enum_type() && target->cpp_type() == Field::CPPTYPE_STRING;
    for (const FieldValue& value : valuesOf(from, source)) {
      write(to, *target, byName ? nameOfEnum(value, *source.enum_type()) : value);
    }
  }
}

void fillRequiredFields(Message& message) { fillRequiredFields(message, 0); }

}  // namespace wire
