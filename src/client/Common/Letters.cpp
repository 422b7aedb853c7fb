#include "client/Common/Letters.h"

#include <algorithm>

#include "client/Common/LetterMarks.h"

namespace client::letters {
namespace {

constexpr unsigned char kContinuationBits = 0x3F;
constexpr int kBitsPerContinuation = 6;
// The bits of the lead byte that hold the code point, by the letter's size in bytes.
constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};

}  // namespace

bool extendsLetter(char32_t codePoint) {
  const auto after = std::ranges::upper_bound(kExtendingRanges, codePoint, {},
                                              [](const auto& range) { return range.first; });
  return after != std::begin(kExtendingRanges) && codePoint <= std::prev(after)->second;
}

char32_t codePointOf(std::string_view letter) {
  if (letter.empty() || letter.size() >= std::size(kLeadBits)) return 0;
  char32_t codePoint = static_cast<unsigned char>(letter.front()) & kLeadBits[letter.size()];
  for (const char byte : letter.substr(1))
    codePoint = (codePoint << kBitsPerContinuation) | (static_cast<unsigned char>(byte) & kContinuationBits);
  return codePoint;
}

}  // namespace client::letters
