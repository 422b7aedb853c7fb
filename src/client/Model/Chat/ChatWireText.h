// The text of a chat message as it travels: the words, the face ids, the faces' byte offsets and the kind of
// sender, joined by "^#@". These functions need no running client and accept any bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace client::ChatUtils {

// The faces that have a picture, $01 to $42.
inline constexpr int kFaces = 42;

// Longer texts are cut. Twice what this client lets a player type, and little enough for one ticker line.
inline constexpr std::size_t kMostLetters = 400;

// The marks, joiners and selectors that a received letter keeps; the rest are dropped. The tallest stack of
// real writing, a Tibetan monogram, needs seven, so twice that and more keeps every real text whole, while a
// letter piled with hundreds of marks is only a way to draw over the neighbours.
inline constexpr std::size_t kMostMarks = 16;

// From typed text, in which "$05" is a face. A typed separator is left out.
std::string ChatClientToServer(std::string_view typed, bool isCN);

// The markup of a plain message: faces become images, and all else is drawn letter for letter, without the
// controls that would turn the words around.
std::string ChatServerToClient(std::string_view wireText, bool isCN);

// The second field, in which a link names its kind in place of face ids. Empty when there is none.
std::string_view markerField(std::string_view wireText);

// Like strings::split, but never looks past the first `most` pieces.
std::vector<std::string_view> leadingPieces(std::string_view text, std::string_view separator,
                                            std::size_t most);

// A stranger's text as one line of valid UTF-8: broken bytes and the marks past kMostMarks on a letter are
// left out, and control letters become blanks.
std::string printable(std::string_view text, std::size_t mostLetters);

}  // namespace client::ChatUtils
