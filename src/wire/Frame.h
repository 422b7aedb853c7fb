// Framing on the game socket: body length and command number, 4 big-endian bytes each, then the body.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

inline constexpr std::size_t kMaxBodySize = 4 * 1024 * 1024;

struct Frame {
  int command = 0;
  std::string body;

  bool operator==(const Frame&) const = default;
};

// The sender keeps the body within kMaxBodySize; the peer hangs up on a longer one.
std::string encodeFrame(int command, std::string_view body);

// Cuts a byte stream into frames, wherever the network split or joined them.
class FrameReader {
 public:
  void feed(std::string_view bytes);

  // The next whole frame, if it has arrived.
  std::optional<Frame> next();

  // True once the next frame claims a body above the limit; the stream cannot be read past it.
  bool broken() const;

 private:
  std::string_view unread() const { return std::string_view(buffer_).substr(consumed_); }

  std::string buffer_;
  std::size_t consumed_ = 0;
};

}  // namespace wire
