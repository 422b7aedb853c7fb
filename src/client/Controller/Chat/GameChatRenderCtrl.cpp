/*
 * Lays a name, its text and a background out within a width of 620, from the left or mirrored to
 * the right, and keeps the background's height for GetHeight.
 */
#include "client/Controller/Chat/GameChatRenderCtrl.h"

#include <algorithm>

namespace client {
namespace {

constexpr double TOTAL_WIDTH = 620;
constexpr double kHeightPadding = 8;
constexpr double kRowGap = 2;
constexpr double kLowestRow = 42;

}  // namespace

void GameChatRenderCtrl::Init() { gameObject_ = GetSelfGameObj(); }

void GameChatRenderCtrl::Dispose() {
  Destroy();
  gameObject_ = {};
}

void GameChatRenderCtrl::SetNameAndContent(bool isPlayer, const ChatLine& line,
                                           const host::Label& basicLabel) {
  Label_Name.setText(line.header);
  const double nameWidth = Label_Name.width();
  // Leaves a margin on both sides of the text: beside a name 100 wide it wraps at 486.
  const host::Label text = basicLabel.CreateRichUILabel(
      line.txt, TOTAL_WIDTH - nameWidth - 2 * ChatLine::MARGIN, Sprite_EmojiIcon);
  text.setParent(gameObject_);
  text.setActive(true);

  height_ = text.height() + kHeightPadding;
  Sprite_Bg.setWidth(text.width() + ChatLine::kPadding);
  Sprite_Bg.setHeight(height_);
  Sprite_TLeft.setActive(!isPlayer);
  Sprite_TRight.setActive(isPlayer);
  // Works back from the right edge with the widths just measured: a name 100 wide starts at 520,
  // and its text ends at 503.
  if (isPlayer) {
    const double nameX = TOTAL_WIDTH - nameWidth;
    Label_Name.setX(nameX);
    text.setPosition({nameX - ChatLine::MARGIN - text.width(), 0});
    Sprite_Bg.setX(nameX - ChatLine::MARGIN2 - Sprite_Bg.width());
  } else {
    text.setPosition({nameWidth + ChatLine::MARGIN, 0});
    Sprite_Bg.setX(nameWidth + ChatLine::MARGIN2);
  }
}

// A text 20 high gives 30, which is raised to 42; one 60 high gives 70.
double GameChatRenderCtrl::GetHeight() const { return std::max(height_ + kRowGap, kLowestRow); }

}  // namespace client
