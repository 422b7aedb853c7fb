/*
 * Converts chat text between what a player types, the wire fields and the markup that is drawn.
 * Sending moves face codes out of the words into lists of ids and byte offsets; receiving puts
 * them back as codes, cleans the text and then replaces the codes with images. That order matters:
 * the offsets count bytes of the words as sent, so faces go in before printable() drops anything,
 * and escaping comes last so that it spares the image markup.
 */
#include "client/Model/Chat/ChatWireText.h"

#include <algorithm>

#include "client/Common/Letters.h"
#include "client/Common/StringUtils.h"
#include "host/Concat.h"
#include "host/Controls.h"
#include "host/Markup.h"

namespace client::ChatUtils {
namespace {

constexpr std::string_view kSeparator = "^#@";
constexpr std::string_view kSenderKind = "phone";
// These are positions in the split text. The sender kind comes fourth and is written but not read
// here.
enum Field { kWords, kFaceIds, kFaceOffsets, kFieldsRead };

using host::kFaceDigits;
// The two face code tests below read exactly two digits, so they have to change together with
// kFaceDigits.
constexpr std::size_t kFaceCodeSize = 1 + kFaceDigits;
constexpr std::size_t kMostFacesSent = 5;
// With codes of three characters, such as $05, this is 400 / 3 = 133; further faces would not
// survive the cut to kMostLetters.
constexpr std::size_t kMostFacesRead = kMostLetters / kFaceCodeSize;
constexpr std::size_t kLongestLetter = 4;
// Cutting at 1600 bytes loses nothing that printable() would keep, since it reads at most 400
// letters of up to four bytes.
constexpr std::size_t kMostBytes = kMostLetters * kLongestLetter;

std::string_view facePrefix(bool isCN) { return isCN ? "face" : "png::ui_ChannelChat_Face"; }

bool isDigit(char letter) { return letter >= '0' && letter <= '9'; }

bool startsWithFaceCode(std::string_view text) {
  return text.size() >= kFaceCodeSize && text[0] == '$' && isDigit(text[1]) && isDigit(text[2]);
}

bool continuesLetter(char byte) { return (byte & 0xC0) == 0x80; }

// The size of the UTF-8 letter that the text starts with; 0 when it starts with none.
std::size_t letterSize(std::string_view text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return 1;
  // Bytes from 0x80 to 0xBF only continue a letter, 0xC0 and 0xC1 could only start an overlong
  // form, and those above 0xF4 lie beyond Unicode.
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() < size || !std::ranges::all_of(text.substr(1, size - 1), continuesLetter)) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  const bool isOverlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
  // Surrogates, and code points above U+10FFFF.
  const bool isNoLetter = (lead == 0xED && second >= 0xA0) || (lead == 0xF4 && second >= 0x90);
  return isOverlong || isNoLetter ? 0 : size;
}

// The separators of lines and paragraphs would break the one line of a ticker.
bool isControl(std::string_view letter) {
  return host::controlAtStart(letter) > 0 || letter == "\u2028" || letter == "\u2029";
}

void insertFace(std::string& text, std::string_view id, std::string_view offsetText) {
  const auto offset = strings::toNumber(offsetText);
  if (!offset || *offset < 0) return;
  // An offset past the end puts the face at the end.
  const auto place = static_cast<std::size_t>(std::min<std::int64_t>(*offset, std::ssize(text)));
  // A face inside a multi-byte letter would break that letter, so it is left out.
  if (place < text.size() && continuesLetter(text[place])) return;
  // Ids travel without the leading zero, so "5" becomes "$05" again. Whether a picture exists is
  // decided later, by startsWithDrawnFace().
  text.insert(place, host::concat(id.size() == 1 ? "$0" : "$", id.substr(0, kMostLetters)));
}

// Ids and offsets are paired by position; the surplus of the longer list is ignored.
void insertFaces(std::string& text, std::string_view idField, std::string_view offsetField, bool isCN) {
  if (idField.empty()) return;
  const auto ids = leadingPieces(idField, ",", kMostFacesRead);
  const auto offsets = leadingPieces(offsetField, ",", kMostFacesRead);
  // From the last, so that the earlier offsets stay true.
  for (std::size_t face = std::min(ids.size(), offsets.size()); face-- > 0;) {
    // The prefix is cut by length, without comparing it: "face5" leaves "5" when isCN is set. The
    // minimum keeps substr from starting past the end of a short id, which would throw.
    const std::size_t prefixSize = std::min(facePrefix(isCN).size(), ids[face].size());
    insertFace(text, ids[face].substr(prefixSize), offsets[face]);
  }
}

// A face code without a picture stays the letters that were typed.
bool startsWithDrawnFace(std::string_view text) {
  if (!startsWithFaceCode(text)) return false;
  const int number = (text[1] - '0') * 10 + (text[2] - '0');
  return number >= 1 && number <= kFaces;
}

std::string withFaceImages(std::string_view text) {
  std::string markup;
  std::size_t words = 0;  // before the next face
  while (words < text.size()) {
    if (!startsWithDrawnFace(text.substr(words))) {
      ++words;
      continue;
    }
    // For "a$05b" this adds the escaped "a" and image 05, and the loop goes on with "b".
    markup += host::concat(host::escapeMarkup(text.substr(0, words)), "[img src='",
                           text.substr(words + 1, kFaceDigits), "']");
    text.remove_prefix(words + kFaceCodeSize);
    words = 0;
  }
  return markup + host::escapeMarkup(text);
}

}  // namespace

std::string ChatClientToServer(std::string_view typed, bool isCN) {
  std::string words;
  std::vector<std::string> ids;
  std::vector<std::size_t> offsets;
  while (!typed.empty()) {
    // "hi$05!" gives the words "hi!", the id 5 and the offset 2. A sixth face code stays in the
    // words as typed.
    if (ids.size() < kMostFacesSent && startsWithFaceCode(typed)) {
      ids.push_back(host::concat(*strings::toNumber(typed.substr(1, kFaceDigits))));
      offsets.push_back(words.size());
      typed.remove_prefix(kFaceCodeSize);
      continue;
    }
    words += typed.front();
    typed.remove_prefix(1);
    // Tested on what is kept, since taking out a face or a separator may join the halves of another.
    if (words.ends_with(kSeparator)) {
      words.resize(words.size() - kSeparator.size());
      // In "^#$05@" the face has offset 2 when the "@" completes a separator. The words shrink to
      // nothing, and the offset must follow to 0.
      for (std::size_t& offset : offsets) offset = std::min(offset, words.size());
    }
  }
  std::vector<std::string> places;
  for (const std::size_t offset : offsets) places.push_back(host::concat(offset));
  return strings::join({words, strings::join(ids, ",", facePrefix(isCN)), strings::join(places, ","),
                        std::string(kSenderKind)},
                       kSeparator);
}

std::string ChatServerToClient(std::string_view wireText, bool isCN) {
  const auto fields = leadingPieces(wireText, kSeparator, kFieldsRead);
  // There is at least one piece even for an empty text, so the words need no check; faces need all
  // three fields.
  std::string text(fields[kWords].substr(0, kMostBytes));
  if (fields.size() == kFieldsRead) insertFaces(text, fields[kFaceIds], fields[kFaceOffsets], isCN);
  return withFaceImages(printable(text, kMostLetters));
}

std::string_view markerField(std::string_view wireText) {
  const auto fields = leadingPieces(wireText, kSeparator, kFaceIds + 1);
  return fields.size() > kFaceIds ? fields[kFaceIds] : "";
}

// What follows the last piece read is dropped, not joined to it: "a:b:c" with `most` 2 gives "a"
// and "b". The pieces are views into the text and live no longer than it does.
std::vector<std::string_view> leadingPieces(std::string_view text, std::string_view separator,
                                            std::size_t most) {
  std::vector<std::string_view> pieces;
  while (pieces.size() < most) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + separator.size());
  }
  return pieces;
}

std::string printable(std::string_view text, std::size_t mostLetters) {
  std::string kept;
  std::size_t marks = 0;  // on the letter kept last
  // What is dropped is counted as read, so the work stays bounded whatever the text.
  for (std::size_t read = 0; !text.empty() && read < mostLetters; ++read) {
    const std::string_view letter = text.substr(0, letterSize(text));
    // A broken byte gives an empty letter, yet one byte must still go, or the loop would never get
    // past it.
    text.remove_prefix(std::max<std::size_t>(letter.size(), 1));
    if (letter.empty()) continue;
    if (!letters::extendsLetter(letters::codePointOf(letter))) {
      marks = 0;
    } else if (++marks > kMostMarks) {
      continue;
    }
    kept += isControl(letter) ? " " : letter;
  }
  return kept;
}

}  // namespace client::ChatUtils
