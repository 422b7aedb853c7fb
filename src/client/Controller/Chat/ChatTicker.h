// The one message that the minimised chat window shows: on a line, where a long one slides to and fro, or,
// after a tap, wrapped in full.
#pragma once

#include "client/Controller/Chat/ChatLine.h"
#include "client/View/UI/GameChatWindow.h"

namespace client {

class ChatTicker final : public Subscriber {
 public:
  explicit ChatTicker(const GameChatWindow& view);

  void SetMiniChatLabel(const ChatLine& line);
  // Out of sight it stands still.
  void SetInSight(bool inSight);

 private:
  void ShowOnOneLine(const std::string& txt, host::Vec3 textStart, double widest);
  void ShowWrapped(const std::string& txt, host::Vec3 textStart, double widest);
  void SwitchMiniLabelType();
  void TickWhileSliding();
  void Update();

  enum class MiniLabelType { Normal = 1, Expanded = 2 };

  const GameChatWindow& view_;
  host::Label miniChatLabel_;
  host::Label miniChatLabelBig_;
  MiniLabelType miniLabelType_ = MiniLabelType::Normal;
  bool inSight_ = false;

  bool isShowMiniChatLabel_ = false;
  double tweenMiniChatLabelSpd_ = 0;      // a step each frame
  double tweenMiniChatLabelTargetX_ = 0;  // where the line ends 10 inside the background
  int tweenMiniChatLabelSleep_ = 0;       // frames left in the pause
  Subscription tick_;
};

}  // namespace client
