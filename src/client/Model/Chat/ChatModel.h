// Keeps the backlog that the server sends at login, until the chat window is there to take it.
#pragma once

#include <deque>

#include "client/Common/Subscriber.h"
#include "proto/chat.pb.h"

namespace client {

class ChatModel : public Single<ChatModel>, public Subscriber {
 public:
  // Starts caching afresh.
  void init();
  // The window has taken the cache over; later batches go unheard.
  void OnUiInitCpl();

  bool isInitUI = false;                                 // the window has shown and taken the cache
  std::deque<proto::PublicTalkNotify> cacheBeforeStart;  // oldest first

 private:
  void OnPublicTalkHanler(const proto::PublicTalkMultiNotify& batch);
};

}  // namespace client
