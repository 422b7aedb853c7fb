/*
 * Checks the bytes that encodeFrame writes and how FrameReader takes frames back out of a stream,
 * whether cut into pieces or announcing too large a body.
 */
#include <gmock/gmock.h>

#include "wire/Frame.h"

namespace wire {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Frames, StartWithLengthAndCommandInBigEndian) {
  // The length counts the body alone, 3 here, and 8004 is 0x1f44. The s suffix keeps the zero
  // bytes, at which a plain literal would end.
  EXPECT_EQ(encodeFrame(8004, "abc"), "\0\0\0\3\0\0\x1f\x44"s + "abc");
}

TEST(Frames, ComeOutWholeHoweverTheStreamIsCut) {
  const std::string large(300, '\xff');
  const std::string stream = encodeFrame(1, "beat") + encodeFrame(2005, "") + encodeFrame(10050, large);
  for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
    FrameReader reader;
    std::vector<Frame> frames;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      reader.feed(stream.substr(at, piece));
      while (auto frame = reader.next()) frames.push_back(*frame);
    }
    ASSERT_THAT(frames, ElementsAre(Frame{1, "beat"}, Frame{2005, ""}, Frame{10050, large})) << piece;
  }
}

TEST(Frames, AnOversizedOneBreaksTheStreamAfterThoseBeforeIt) {
  FrameReader reader;
  reader.feed(encodeFrame(1, std::string(kMaxBodySize, 'x')));
  // The first 8 bytes are just length and command, so the reader must refuse the size without
  // seeing the body.
  reader.feed(encodeFrame(2, std::string(kMaxBodySize + 1, 'x')).substr(0, 8));
  EXPECT_FALSE(reader.broken());
  EXPECT_EQ(reader.next().value().body.size(), kMaxBodySize);
  EXPECT_TRUE(reader.broken());

  reader.feed(encodeFrame(3, "late"));
  EXPECT_FALSE(reader.next());
  EXPECT_TRUE(reader.broken());
}

}  // namespace
}  // namespace wire
