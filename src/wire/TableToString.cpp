/*
 * Renders a message as one line of Lua-like table text for the log. TableToString walks the fields
 * in declaration order and passes their values to dump, which calls TableToString again for nested
 * records, so the rules for unset and left-out fields hold at every depth.
 */
#include <google/protobuf/descriptor.h>

#include "host/Concat.h"
#include "wire/Codec.h"
#include "wire/FieldCopy.h"

namespace wire {
namespace {

using google::protobuf::Message;
using Field = google::protobuf::FieldDescriptor;

constexpr std::size_t kMaxTextBytes = 200;
constexpr unsigned char kDelete = 0x7f;

// In UTF-8 the second and later bytes of a letter have the top bits 10.
bool continuesALetter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

std::string quoted(std::string_view text, bool binary) {
  // The loop below then backs off to the start of a letter: with 199 plain characters and a
  // three-byte letter after them, the cut moves from 200 to 199.
  std::size_t shown = std::min(text.size(), kMaxTextBytes);
  while (shown > 0 && shown < text.size() && continuesALetter(text[shown])) --shown;

  std::string out = "\"";
  for (unsigned char byte : text.substr(0, shown)) {
    if (byte == '"' || byte == '\\') {
      out += {'\\', static_cast<char>(byte)};
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte < ' ' || byte == kDelete || (binary && byte > kDelete)) {
      // Three digits each time, so a digit that follows cannot be read as part of the escape: byte
      // 7 becomes \007. Bytes above 0x7f are escaped for binary fields only, which leaves UTF-8
      // text readable.
      out += host::concat('\\', byte / 100, byte / 10 % 10, byte % 10);
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out + (shown < text.size() ? "...\"" : "\"");
}

std::string dump(const FieldValue& value, const Field& field) {
  if (const auto* record = std::get_if<const Message*>(&value)) return TableToString(**record);
  if (const auto* text = std::get_if<std::string>(&value))
    return quoted(*text, field.type() == Field::TYPE_BYTES);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* real = std::get_if<double>(&value)) return host::decimalText(*real);
  // What remains is an int64, which also covers enums: they show as numbers.
  return std::to_string(std::get<std::int64_t>(value));
}

// Entries are numbered from 1, as in Lua, so a list of 5 and 6 reads {[1] = 5,[2] = 6,}.
std::string dumpList(const std::vector<FieldValue>& values, const Field& field) {
  std::string out = "{";
  for (std::size_t i = 0; i < values.size(); ++i)
    out += host::concat('[', i + 1, "] = ", dump(values[i], field), ',');
  return out + '}';
}

}  // namespace

std::string TableToString(const Message& message) {
  std::string out = "{";
  for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
    const Field& field = *message.GetDescriptor()->field(i);
    const auto values = valuesOf(message, field);
    // Tested on the name alone, so a field called token is left out whatever its type.
    if (values.empty() || field.name() == "token") continue;
    out += host::concat("[\"", field.name(),
                        "\"] = ", field.is_repeated() ? dumpList(values, field) : dump(values.front(), field),
                        ',');
  }
  return out + '}';
}

}  // namespace wire
