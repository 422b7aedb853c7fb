// One message as the bubbles and the ticker line draw it, and the gaps that both keep.
#pragma once

#include <string>

namespace client {

struct ChatLine {
  // From the name to the text, and from the name to the text's background.
  static constexpr double MARGIN = 17;
  static constexpr double MARGIN2 = 12;
  // How much wider than its text a background is.
  static constexpr double kPadding = 2 * (MARGIN - MARGIN2);

  std::string header;  // the sender's name; both are markup
  std::string txt;
};

}  // namespace client
