// Encodes and decodes messages the way a descriptor set on disk describes them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace wire {

// A server numbers and types its fields its own way, so only names tie our message classes to the wire.
class Codec {
 public:
  // Null, after one logged error, when the file is not a usable descriptor set.
  static std::unique_ptr<Codec> load(const std::filesystem::path& path);
  ~Codec();

  // Nothing when the set has no message of that name. Fields that the server requires and that we leave
  // unset go out with their defaults.
  std::optional<std::string> encode(const google::protobuf::Message& message) const;

  // Replaces the content of `message`. False when the set lacks its name or the body is malformed.
  bool decode(std::string_view body, google::protobuf::Message& message) const;

 private:
  struct Descriptors;

  explicit Codec(std::unique_ptr<Descriptors> descriptors);
  std::unique_ptr<google::protobuf::Message> newTwinOf(const google::protobuf::Message& message) const;

  std::unique_ptr<Descriptors> descriptors_;
};

// The fields that are set, on one line for the log: {["errCode"] = 0,["cmd"] = 8351,}.
// A field named `token` is left out and long texts are cut.
std::string TableToString(const google::protobuf::Message& message);

}  // namespace wire
