/*
 * Packs a command and its body into length-prefixed frames and cuts a received byte stream back
 * into them. feed appends bytes, next is then called until it returns nothing, and broken reports
 * a length beyond the limit, after which both stop working.
 */
#include "wire/Frame.h"

#include <cstdint>

namespace wire {
namespace {

constexpr std::size_t kWordSize = 4;
constexpr std::size_t kHeaderSize = 2 * kWordSize;

void appendWord(std::string& out, std::uint32_t word) {
  // Highest byte first: 261 goes out as 0, 0, 1, 5.
  for (int shift : {24, 16, 8, 0}) out += static_cast<char>(word >> shift);
}

std::uint32_t readWord(std::string_view bytes) {
  std::uint32_t word = 0;
  // As plain char, a byte above 127 could be negative and would spoil the higher bits.
  for (unsigned char byte : bytes.substr(0, kWordSize)) word = word << 8 | byte;
  return word;
}

}  // namespace

std::string encodeFrame(int command, std::string_view body) {
  std::string frame;
  frame.reserve(kHeaderSize + body.size());
  appendWord(frame, static_cast<std::uint32_t>(body.size()));
  appendWord(frame, static_cast<std::uint32_t>(command));
  frame += body;
  return frame;
}

void FrameReader::feed(std::string_view bytes) {
  if (broken()) return;
  // Bytes already handed out are dropped here in one go, so next only moves an offset and does not
  // shift the buffer for each frame.
  buffer_.erase(0, consumed_);
  consumed_ = 0;
  buffer_ += bytes;
}

std::optional<Frame> FrameReader::next() {
  const std::string_view bytes = unread();
  if (bytes.size() < kHeaderSize || broken()) return std::nullopt;
  const std::size_t bodySize = readWord(bytes);
  if (bytes.size() < kHeaderSize + bodySize) return std::nullopt;

  consumed_ += kHeaderSize + bodySize;
  return Frame{static_cast<int>(readWord(bytes.substr(kWordSize))),
               std::string(bytes.substr(kHeaderSize, bodySize))};
}

// Four bytes are enough to judge, before the command arrives. A body of exactly kMaxBodySize still
// passes.
bool FrameReader::broken() const { return unread().size() >= kWordSize && readWord(unread()) > kMaxBodySize; }

}  // namespace wire
