#include <gtest/gtest.h>
#include <zlib.h>

#include "host/AssetName.h"
#include "host/Compression.h"
#include "host/Controls.h"
#include "host/Url.h"

namespace host {
namespace {

std::string deflated(const std::string& bytes) {
  std::string stream(compressBound(bytes.size()), '\0');
  uLongf size = stream.size();
  compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
           bytes.size());
  return stream.substr(0, size);
}

// A log line quotes what peers sent; it must neither start a new line nor steer the terminal.
TEST(OutsideInput, ControlLettersBecomeBlanksAndAllElseStaysAsItCame) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\tb\nc\x1b[2J", "a b c [2J"},        {"del\x7f", "del "},
      {"\u0080c1\u0085\u009f", " c1  "},      {"\u00a0\u00c2\u00e9\u0100", "\u00a0\u00c2\u00e9\u0100"},
      {"你好\U0001F600", "你好\U0001F600"},   {"\xc2\x85", " "},
      {"\x85\x9f\xc2", "\x85\x9f\xc2"},       {"\u202a\u202b\u202c\u202d\u202eR", "     R"},
      {"\u2066\u2067\u2068\u2069!", "    !"}, {"\u200e\u200f\u061c\u200d", "   \u200d"},
  };
  for (const auto& [given, line] : cases) EXPECT_EQ(withoutControls(given), line) << given;
}

TEST(OutsideInput, APayloadInflatesOnlyWholeAndWithinItsLimit) {
  const std::string largest(kMaxInflatedSize, 'x');
  EXPECT_EQ(deCompressBytes(deflated(largest)), largest);
  for (const std::string& stream :
       {deflated(largest + 'x'), deflated(largest).substr(0, 20), std::string("junk"), {}}) {
    EXPECT_EQ(deCompressBytes(stream), std::nullopt);
  }
}

TEST(OutsideInput, AServersDomainIsOnlyAHostAndAPort) {
  for (const char* domain : {"s1.example.com", "127.0.0.1:8080", "[::1]", "[::1]:80"}) {
    EXPECT_TRUE(isHostAndPort(domain)) << domain;
  }
  for (const char* domain : {"", "a/b", "user@evil", "a:80/x", "a:", "a:70000", "a?x", "a#x", "a b", ":80"}) {
    EXPECT_FALSE(isHostAndPort(domain)) << domain;
  }
}

TEST(OutsideInput, NoAssetNameLeavesItsFolder) {
  EXPECT_TRUE(isAssetName("npc_cn/3000_1"));
  for (const char* name : {"", "/etc/passwd", "../x", "a/../../b", "a\\b", "http://x"}) {
    EXPECT_FALSE(isAssetName(name)) << name;
  }
}

}  // namespace
}  // namespace host
