/*
 * Lays out one chat message in two forms at once, a single sliding line and a wrapped block, and a
 * tap on either background swaps the holder that is active. SetMiniChatLabel builds both forms
 * from the same start point. TickWhileSliding then decides from the visibility, the form in use
 * and the line's overhang whether a frame tick is needed, so SetInSight and SwitchMiniLabelType
 * ask it again after their changes. Update moves the line a step each frame between 0 and its
 * target, with a pause at both ends.
 */
#include "client/Controller/Chat/ChatTicker.h"

#include <algorithm>

namespace client {
namespace {

constexpr int MINI_CHAT_LABEL_SLEEP_TIME = 60;  // frames
constexpr double kStepLeft = -1;
constexpr double kNeverWraps = 10'000;
// What the name and the background share.
constexpr double kLineWidth = 516;
constexpr double kLineY = -2;

// The wrapped text grows upward from a bottom edge this far below the top of the name.
constexpr double kWrappedBottom = 26;
constexpr double kWrappedTopPadding = 7;
constexpr double kWrappedHeightPadding = 10;

}  // namespace

ChatTicker::ChatTicker(const GameChatWindow& view) : view_(view) {
  OnTap(view.Sprite_MiniBg_Normal, &ChatTicker::SwitchMiniLabelType);
  OnTap(view.Sprite_MiniBg_Big, &ChatTicker::SwitchMiniLabelType);
}

void ChatTicker::SetMiniChatLabel(const ChatLine& line) {
  view_.Label_Name.setText(line.header);
  const double nameWidth = view_.Label_Name.width();
  const double nameEnd = view_.Label_Name.x() + nameWidth;
  view_.Sprite_MiniTLeft.setActive(true);
  view_.Sprite_MiniBg_Normal.setActive(true);
  view_.Sprite_MiniBg_Normal.setX(nameEnd + ChatLine::MARGIN2);

  const host::Vec3 textStart{nameEnd + ChatLine::MARGIN, view_.Label_Name.y()};
  ShowOnOneLine(line.txt, textStart, kLineWidth - nameWidth);
  // Must follow ShowOnOneLine, whose background width it copies.
  ShowWrapped(line.txt, textStart, kLineWidth - nameWidth);
  TickWhileSliding();
}

void ChatTicker::ShowOnOneLine(const std::string& txt, host::Vec3 textStart, double widest) {
  miniChatLabel_.destroyImmediate();
  miniChatLabel_ = view_.Label_TextMini.CreateRichUILabel(txt, kNeverWraps, view_.Sprite_EmojiIcon);
  miniChatLabel_.setPosition({0, kLineY});
  miniChatLabel_.setActive(true);
  view_.Trans_PanelContent1.setPosition(textStart);

  const double wanted = miniChatLabel_.width() + ChatLine::kPadding;
  view_.Sprite_MiniBg_Normal.setWidth(std::min(wanted, widest));
  isShowMiniChatLabel_ = true;
  // Zero when the whole text fits, otherwise minus the overhang. A name 100 wide leaves 416: a
  // text 600 wide wants 610 and slides to -194, while one 300 wide gets its 310 and stands still.
  tweenMiniChatLabelTargetX_ = view_.Sprite_MiniBg_Normal.width() - wanted;
  tweenMiniChatLabelSpd_ = kStepLeft;
  tweenMiniChatLabelSleep_ = MINI_CHAT_LABEL_SLEEP_TIME;
}

void ChatTicker::ShowWrapped(const std::string& txt, host::Vec3 textStart, double widest) {
  miniChatLabelBig_.destroyImmediate();
  miniChatLabelBig_ = view_.Label_TextMiniBig.CreateRichUILabel(txt, widest, view_.Sprite_EmojiIcon);
  // Worked up from the fixed bottom: with the name at y 0, a text 50 high has its top at 24, and
  // its background runs from 31 down to -29.
  const double top = textStart.y - kWrappedBottom + miniChatLabelBig_.height();
  miniChatLabelBig_.setPosition({textStart.x, top});
  miniChatLabelBig_.setActive(true);

  view_.Sprite_MiniBg_Big.setPosition({view_.Sprite_MiniBg_Normal.x(), top + kWrappedTopPadding});
  view_.Sprite_MiniBg_Big.setWidth(view_.Sprite_MiniBg_Normal.width());
  view_.Sprite_MiniBg_Big.setHeight(miniChatLabelBig_.height() + kWrappedHeightPadding);
}

void ChatTicker::SetInSight(bool inSight) {
  inSight_ = inSight;
  TickWhileSliding();
}

void ChatTicker::SwitchMiniLabelType() {
  const bool isExpanded = miniLabelType_ == MiniLabelType::Normal;
  miniLabelType_ = isExpanded ? MiniLabelType::Expanded : MiniLabelType::Normal;
  view_.Trans_H_Big.setActive(isExpanded);
  view_.Trans_H_Normal.setActive(!isExpanded);
  TickWhileSliding();
}

void ChatTicker::TickWhileSliding() {
  const bool isSliding =
      isShowMiniChatLabel_ && miniLabelType_ == MiniLabelType::Normal && tweenMiniChatLabelTargetX_ < 0;
  // Cancelling touches neither x nor the pause, so the line later goes on from where it stood.
  if (!inSight_ || !isSliding) return tick_.cancel();
  if (!tick_.pending()) tick_ = scheduler().onTick(Bind(&ChatTicker::Update));
}

void ChatTicker::Update() {
  if (tweenMiniChatLabelSleep_ > 0) {
    --tweenMiniChatLabelSleep_;
    return;
  }
  const double x = miniChatLabel_.x() + tweenMiniChatLabelSpd_;
  miniChatLabel_.setX(x);
  // Not tested for equality, since widths may be fractional: a target of -194.5 is passed at -195,
  // and the line turns there.
  if (tweenMiniChatLabelSpd_ > 0 ? x >= 0 : x <= tweenMiniChatLabelTargetX_) {
    tweenMiniChatLabelSpd_ = -tweenMiniChatLabelSpd_;
    tweenMiniChatLabelSleep_ = MINI_CHAT_LABEL_SLEEP_TIME;
  }
}

}  // namespace client
