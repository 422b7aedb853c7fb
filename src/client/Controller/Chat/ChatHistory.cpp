#include "client/Controller/Chat/ChatHistory.h"

namespace client {
namespace {

// A reader nearer to the end than this counts as being there.
constexpr double kNearTheEnd = 10;

}  // namespace

ChatHistory::ChatHistory(host::ScrollView view, host::Label textStyle, const ChatChannelGroup& group)
    : view_(std::move(view)), textStyle_(std::move(textStyle)), group_(&group) {}

void ChatHistory::Add(ChatEntry entry) {
  txtObjs_.push_back(std::move(entry));
  if (txtObjs_.size() <= HISTORY_CHAT_MAX) return;
  if (const auto& oldest = txtObjs_.front().render; oldest && oldest->IsShow())
    trimmedHeight_ += oldest->GetHeight();
  txtObjs_.pop_front();
}

void ChatHistory::MoveToBottom() {
  trimmedHeight_ = 0;
  RefreshLabelPos(Scroll::Follow);
  view_.scrollToEnd();
}

void ChatHistory::SelectGroup(const ChatChannelGroup& group) {
  group_ = &group;
  RefreshLabelPos(Scroll::Stay);
}

void ChatHistory::RefreshLabelPos(Scroll onLoad) {
  host::Vec3 place = textStyle_.position();
  place.y -= trimmedHeight_;
  for (ChatEntry& entry : txtObjs_) {
    const bool isShown = group_->channelArr.contains(entry.pindao);
    if (isShown && !entry.render) LoadChatRender(entry, onLoad);
    if (!entry.render || !entry.render->GetSelfGameObj()) continue;
    const host::Widget& bubble = entry.render->GetSelfGameObj();
    bubble.setActive(isShown);
    if (!isShown) continue;
    bubble.setPosition(place);
    place.y -= entry.render->GetHeight();
  }
}

void ChatHistory::LoadChatRender(ChatEntry& entry, Scroll onLoad) {
  entry.render = std::make_unique<GameChatRenderCtrl>();
  // The load ends with the entry, so the reference cannot dangle.
  entry.render->LoadUI([this, &entry, onLoad] { OnRenderLoaded(entry, onLoad); });
}

void ChatHistory::OnRenderLoaded(const ChatEntry& entry, Scroll scroll) {
  const bool mayFollow = scroll == Scroll::Follow || &entry == &txtObjs_.back();
  const bool follows = mayFollow && view_.distanceToEnd() < kNearTheEnd;
  entry.render->SetNameAndContent(entry.isPlayer, entry.line, textStyle_);
  entry.render->GetSelfGameObj().setParent(view_);
  if (follows) {
    MoveToBottom();
  } else {
    RefreshLabelPos(scroll);
  }
}

}  // namespace client
