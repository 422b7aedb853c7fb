// One bubble of the chat history. The window owns its bubbles; the screen manager knows nothing of them.
#pragma once

#include "client/Controller/Chat/ChatLine.h"
#include "client/View/UI/GameChatRender.h"

namespace client {

class GameChatRenderCtrl final : public GameChatRender {
 public:
  // The player's own message is mirrored to the right. The text is drawn in the style of `basicLabel`.
  void SetNameAndContent(bool isPlayer, const ChatLine& line, const host::Label& basicLabel);
  // The room that it takes in the stack.
  double GetHeight() const;
  // The bubble's root; empty until it has loaded, and again once it is disposed of.
  const host::Widget& gameObject() const { return gameObject_; }
  // Destroys the bubble with all that it holds. One still loading never arrives.
  void Dispose();

 private:
  void Init() override;

  host::Widget gameObject_;
  double height_ = 0;
};

}  // namespace client
