// Letters that steer a terminal or break a line instead of being drawn: the C0 controls, DEL and the C1
// controls; and those that turn the words around them. A stranger's text can hold any of them, and none
// should reach a label or a log line as it came.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// The size in bytes of the control letter that `text` starts with; 0 when it starts with none. A C1 control
// is two bytes of UTF-8 (C2 80 to C2 9F), and the bytes 80 to 9F alone are no letter at all.
std::size_t controlAtStart(std::string_view text);

// The same for the embeddings, overrides, isolates and marks of writing direction, which a stranger's text
// can hold unpaired.
std::size_t directionControlAtStart(std::string_view text);

// The text with each control letter, of either kind, turned into one blank, and each run of bytes that is no
// letter of UTF-8 into one U+FFFD, as far as it could have begun one (a lone byte 80 to FF, a letter cut
// short, written longer than it need be, a surrogate, above U+10FFFF); every other letter stays as it came.
std::string withoutControls(std::string_view text);

}  // namespace host
