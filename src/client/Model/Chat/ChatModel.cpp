/*
 * Buffers public talk between init() and OnUiInitCpl(). The latter empties the buffer, so whoever
 * wants the messages must take them before that call. Beyond kMostCached the oldest message goes
 * first.
 */
#include "client/Model/Chat/ChatModel.h"

#include "client/Model/Chat/ChatConsts.h"

namespace client {
namespace {

// Many times what the window keeps.
constexpr std::size_t kMostCached = 500;

}  // namespace

void ChatModel::init() {
  log("chat model init");
  ChatConsts::get().init();
  isInitUI = false;
  cacheBeforeStart.clear();
  // Ends the subscription of an earlier init() before making a new one.
  StopListening();
  Listen(CMD::PUBLIC_TALK_MULTI, &ChatModel::OnPublicTalkHanler);
}

void ChatModel::OnUiInitCpl() {
  StopListening();
  cacheBeforeStart.clear();
  isInitUI = true;
}

void ChatModel::OnPublicTalkHanler(const proto::PublicTalkMultiNotify& batch) {
  if (isInitUI) return;
  for (const proto::PublicTalkNotify& talk : batch.talk()) {
    cacheBeforeStart.push_back(talk);
    if (cacheBeforeStart.size() > kMostCached) cacheBeforeStart.pop_front();
  }
}

}  // namespace client
