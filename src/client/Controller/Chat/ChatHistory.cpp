/*
 * Keeps a limited queue of messages and stacks the bubbles of the selected tab from the top down.
 * RefreshLabelPos starts a load for each shown entry that has none and places those already
 * loaded; each finished load leads back to it, so the stack closes up as bubbles arrive.
 */
#include "client/Controller/Chat/ChatHistory.h"

namespace client {
namespace {

// A reader nearer to the end than this counts as being there.
constexpr double kNearTheEnd = 10;

}  // namespace

ChatHistory::ChatHistory(host::ScrollView view, host::Label textStyle, const ChatChannelGroup& group)
    : view_(std::move(view)), textStyle_(std::move(textStyle)), curChannelObj_(&group) {}

void ChatHistory::Add(ChatEntry entry) {
  txtObjs_.push_back(std::move(entry));
  if (txtObjs_.size() <= HISTORY_CHAT_MAX) return;
  const ChatEntry& oldest = txtObjs_.front();
  // Only a visible bubble takes up room in the stack, so a hidden or unloaded one adds nothing.
  if (oldest.isInit && oldest.render->IsShow()) trimmedHeight_ += oldest.render->GetHeight();
  if (oldest.render) oldest.render->Dispose();
  txtObjs_.pop_front();
}

void ChatHistory::MoveToBottom() {
  trimmedHeight_ = 0;
  RefreshLabelPos(Scroll::Follow);
  view_.scrollToEnd();
}

void ChatHistory::SelectGroup(const ChatChannelGroup& group) {
  curChannelObj_ = &group;
  RefreshLabelPos(Scroll::Stay);
}

void ChatHistory::RefreshLabelPos(Scroll onLoad) {
  const host::Vec3 top = textStyle_.position();
  host::Vec3 place = top;
  place.y -= trimmedHeight_;
  for (ChatEntry& entry : txtObjs_) {
    const bool isShown = curChannelObj_->channelArr.contains(entry.pindao);
    // A failed load leaves isInLoading set, so it is not started again on each refresh.
    if (isShown && !entry.isInit && !entry.isInLoading) LoadChatRender(entry, onLoad);
    if (!entry.isInit) continue;
    const host::Widget& bubble = entry.render->gameObject();
    bubble.setActive(isShown);
    if (!isShown) continue;
    bubble.setPosition(place);
    place.y -= entry.render->GetHeight();
  }
  curContentH_ = top.y - trimmedHeight_ - place.y;
}

void ChatHistory::LoadChatRender(ChatEntry& entry, Scroll onLoad) {
  entry.render = std::make_unique<GameChatRenderCtrl>();
  entry.isInLoading = true;
  // The load ends with the entry, so the reference cannot dangle.
  entry.render->LoadUI([this, &entry, onLoad] { OnRenderLoaded(entry, onLoad); });
}

void ChatHistory::OnRenderLoaded(ChatEntry& entry, Scroll scroll) {
  entry.isInit = true;
  entry.isInLoading = false;
  // After a change of tab only the newest entry may pull the view down. The distance is measured
  // before the bubble is filled and added, while it still tells where the reader was.
  const bool mayFollow = scroll == Scroll::Follow || &entry == &txtObjs_.back();
  const bool follows = mayFollow && view_.distanceToEnd() < kNearTheEnd;
  entry.render->SetNameAndContent(entry.isPlayer, entry.line, textStyle_);
  entry.render->gameObject().setParent(view_);
  if (follows) {
    MoveToBottom();
  } else {
    RefreshLabelPos(scroll);
  }
}

}  // namespace client
