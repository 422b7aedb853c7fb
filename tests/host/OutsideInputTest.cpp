/*
 * Runs input from outside the program through the four functions that judge it. withoutControls
 * rewrites a text for the log, deCompressBytes returns the payload or nothing, and isHostAndPort
 * and isAssetName answer yes or no. The cases stand in tables of input and result, most of them on
 * both sides of a limit.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "host/AssetName.h"
#include "host/Compression.h"
#include "host/Controls.h"
#include "host/Url.h"

namespace host {
namespace {

// Makes a plain zlib stream. compressBound gives room for the worst case, compress then sets
// `size` to what it wrote, and the unused rest is cut off.
std::string deflated(const std::string& bytes) {
  std::string stream(compressBound(bytes.size()), '\0');
  uLongf size = stream.size();
  compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
           bytes.size());
  return stream.substr(0, size);
}

// A log line quotes what peers sent; it must neither start a new line nor steer the terminal.
TEST(OutsideInput, ControlLettersBecomeBlanksAndAllElseStaysAsItCame) {
  // One letter becomes one blank, however many bytes it has: U+0085 is the two bytes C2 85 and
  // gives a single blank. U+00A0, just after the last control of that range, stays.
  const std::pair<std::string, std::string> cases[] = {
      {"a\tb\nc\x1b[2J", "a b c [2J"},
      {"del\x7f", "del "},
      {"\u0080c1\u0085\u009f", " c1  "},
      {"\u00a0\u00c2\u00e9\u0100", "\u00a0\u00c2\u00e9\u0100"},
      {"你好\U0001F600", "你好\U0001F600"},
      {"\xc2\x85", " "},
      {"\u202a\u202b\u202c\u202d\u202eR", "     R"},
      {"\u2066\u2067\u2068\u2069!", "    !"},
      {"\u200e\u200f\u061c\u200d", "   \u200d"},
  };
  for (const auto& [given, line] : cases) EXPECT_EQ(withoutControls(given), line) << given;
}

// Nor may bytes that are no UTF-8, such as a lone 9B that a terminal reads as the start of a command: each
// run that could have begun a letter becomes one U+FFFD.
TEST(OutsideInput, BytesThatAreNoUtf8BecomeReplacementLetters) {
  const std::string bad = "\uFFFD";
  // E4 BD could begin a letter, so both bytes give one replacement. E0 80 AF could not, since 80
  // may not follow E0, so each byte gives its own. U+D7FF, U+E000 and U+10FFFF lie at the edges of
  // what is valid and stay. The split literals keep b, c and d from being read as digits of the
  // hex escapes before them.
  const std::pair<std::string, std::string> cases[] = {
      {"a\x9b[2Jb", "a" + bad + "[2Jb"},
      {"\x85\x9f\xc2", bad + bad + bad},
      {"\xe4\xbd", bad},
      {"\xe4\xbdx\xf0\x9f\x98", bad + "x" + bad},
      {"\xc0\xaf\xc1\xbf", bad + bad + bad + bad},
      {"\xe0\x80\xaf\xf0\x8f\xbf\xbf", bad + bad + bad + bad + bad + bad + bad},
      {"\xed\xa0\x80", bad + bad + bad},
      {"\xf4\x90\x80\x80\xf5\xfe\xff", bad + bad + bad + bad + bad + bad + bad},
      {"a\xf1\x80\x80\xe1\x80\xc2"
       "b\x80"
       "c\x80\xbf"
       "d",
       "a" + bad + bad + bad + "b" + bad + "c" + bad + bad + "d"},
      {"\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf\uFFFD", "\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf\uFFFD"},
      {"\xc2\x9b[2J\xe2\x80", " [2J" + bad},
  };
  for (const auto& [given, line] : cases) EXPECT_EQ(withoutControls(given), line) << given;
}

TEST(OutsideInput, APayloadInflatesOnlyWholeAndWithinItsLimit) {
  // The limit counts inflated bytes, not those of the stream: this text shrinks to very little.
  // Exactly the limit passes and one byte more does not.
  const std::string largest(kMaxInflatedSize, 'x');
  EXPECT_EQ(deCompressBytes(deflated(largest)), largest);
  // A stream cut short yields nothing rather than its first part, and so does an empty one.
  for (const std::string& stream :
       {deflated(largest + 'x'), deflated(largest).substr(0, 20), std::string("junk"), {}}) {
    EXPECT_EQ(deCompressBytes(stream), std::nullopt);
  }
}

TEST(OutsideInput, AServersDomainIsOnlyAHostAndAPort) {
  for (const char* domain : {"s1.example.com", "127.0.0.1:8080", "[::1]", "[::1]:80"}) {
    EXPECT_TRUE(isHostAndPort(domain)) << domain;
  }
  // A colon calls for a port of at most 65535, and a port for a host before it. Whatever would add
  // a path, a query, a fragment or a user to an address is refused.
  for (const char* domain : {"", "a/b", "user@evil", "a:80/x", "a:", "a:70000", "a?x", "a#x", "a b", ":80"}) {
    EXPECT_FALSE(isHostAndPort(domain)) << domain;
  }
}

TEST(OutsideInput, NoAssetNameLeavesItsFolder) {
  EXPECT_TRUE(isAssetName("npc_cn/3000_1"));
  // A slash within a name is fine, as above, but two dots are refused in the middle too, not just
  // at the start.
  for (const char* name : {"", "/etc/passwd", "../x", "a/../../b", "a\\b", "http://x"}) {
    EXPECT_FALSE(isAssetName(name)) << name;
  }
}

}  // namespace
}  // namespace host
