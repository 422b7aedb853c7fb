// The newest chat messages, and the stack of bubbles for those that the selected tab shows.
#pragma once

#include <deque>
#include <memory>

#include "client/Controller/Chat/GameChatRenderCtrl.h"
#include "client/Model/Chat/ChatConsts.h"

namespace client {

struct ChatEntry {
  ChatLine line;
  int pindao = 0;
  bool isPlayer = false;
  // Made when the entry is first to be drawn; its widgets arrive later.
  std::unique_ptr<GameChatRenderCtrl> render = nullptr;
  bool isInit = false;       // the bubble is loaded and filled
  bool isInLoading = false;  // and stays so when its asset is broken
};

class ChatHistory {
 public:
  static constexpr std::size_t HISTORY_CHAT_MAX = 30;

  // `textStyle` also marks the top left of the stack.
  ChatHistory(host::ScrollView view, host::Label textStyle, const ChatChannelGroup& group);

  // The group of the selected tab.
  const ChatChannelGroup& curChannelObj() const { return *curChannelObj_; }

  // Only keeps the entry; the oldest may make way for it.
  void Add(ChatEntry entry);
  // A reader at the bottom follows the new bubbles; one who has scrolled up stays where he is.
  void DrawNewEntries() { RefreshLabelPos(Scroll::Follow); }
  void MoveToBottom();
  void SelectGroup(const ChatChannelGroup& group);

 private:
  enum class Scroll { Follow, Stay };

  void RefreshLabelPos(Scroll onLoad);
  void LoadChatRender(ChatEntry& entry, Scroll onLoad);
  void OnRenderLoaded(ChatEntry& entry, Scroll scroll);

  host::ScrollView view_;
  host::Label textStyle_;
  const ChatChannelGroup* curChannelObj_;
  std::deque<ChatEntry> txtObjs_;  // oldest first
  double curContentH_ = 0;         // of the bubbles of the selected tab
  // The room of bubbles that are gone, kept free so that the rest do not jump under the reader's eyes.
  double trimmedHeight_ = 0;
};

}  // namespace client
