// Any bytes from the game server, through the frame reader and the codec.
#include <google/protobuf/message.h>

#include "Fuzz.h"
#include "wire/CMD.h"
#include "wire/Codec.h"
#include "wire/Frame.h"

namespace {

// Takes out all complete frames after each piece, as a socket's reader would. pieceSize must not
// be zero, or the loop would not advance.
std::vector<wire::Frame> framesOf(std::string_view bytes, std::size_t pieceSize) {
  wire::FrameReader reader;
  std::vector<wire::Frame> frames;
  for (std::size_t start = 0; start < bytes.size(); start += pieceSize) {
    reader.feed(bytes.substr(start, pieceSize));
    while (auto frame = reader.next()) frames.push_back(std::move(*frame));
  }
  return frames;
}

void decode(const wire::Reply* reply, std::string_view body) {
  static const auto codec = wire::Codec::load(DATA_DIR "/proto/client2server.pb");
  if (!reply || !reply->prototype) return;
  const std::unique_ptr<google::protobuf::Message> message(reply->prototype->New());
  // Refusing a body is a fair outcome; the two requirements bind only what decodes.
  if (!codec->decode(body, *message)) return;
  require(wire::TableToString(*message).find('\n') == std::string::npos, "a dump is one line");
  require(codec->encode(*message).has_value(), "what decodes also encodes");
}

}  // namespace

void fuzz(std::string_view input) {
  if (input.empty()) return;
  // The last byte steers the run and also stays part of the framed input. A value of 35 splits the
  // stream into pieces of 4, since 35 % 16 is 3, and picks the reply type for the bare body below.
  const auto chooser = static_cast<unsigned char>(input.back());
  const auto frames = framesOf(input, input.size());
  require(frames == framesOf(input, 1 + chooser % 16), "frames are the same however the stream is split");
  // A command without a known reply gives decode a null pointer, which it passes over.
  for (const wire::Frame& frame : frames) decode(wire::findReply(frame.command), frame.body);
  // Without the frame's header too, whose length few changes would keep right.
  decode(&wire::allReplies()[chooser % wire::allReplies().size()], input.substr(0, input.size() - 1));
}
