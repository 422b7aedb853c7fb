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

  const GameChatWindow& view_;
  host::Label miniChatLabel_;
  host::Label miniChatLabelBig_;
  bool isExpanded_ = false;
  bool inSight_ = false;

  double step_ = 0;
  double leftmostX_ = 0;
  int pauseLeft_ = 0;
  Subscription tick_;
};

}  // namespace client
