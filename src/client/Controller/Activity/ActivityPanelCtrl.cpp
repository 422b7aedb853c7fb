#include "client/Controller/Activity/ActivityPanelCtrl.h"

#include "client/Common/FeatureIds.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Activity.h"
#include "client/Model/Activity/ActivityConsts.h"
#include "client/Model/Activity/ActivityPool.h"

namespace client {
namespace {

// A detail panel stands this far to the right in its entry, less its own width.
constexpr double kPanelOffset = 960;

}  // namespace

void ActivityPanelCtrl::OnShow() {
  ActivityPool::get().SetTempSaveUI(GetSelfGameObj());
  Label_Title.setText(LocaleMgr::getStr(Text::EventsTitle));
  for (const StaticActivityPtr& activity : ActivityModel::get().filterStaticActivities())
    AddActivityRender(activity);
  UpdateRedPoints();
  Listen(ActivityConsts::HIDE_ACTIVITY_NORMAL_PANEL, &Self::OnHideCurPanel);
  Listen(EventTypes::MSG_SWITCH_MODULE_REN_POINT, &Self::OnRedPointChange);
}

void ActivityPanelCtrl::OnClose() {
  ActivityPool::get().Dispose();
  for (Entry& entry : activityList_) RemovePanel(entry);
  curShowItem_ = nullptr;
  heldRoom_.reset();
}

void ActivityPanelCtrl::AddActivityRender(const StaticActivityPtr& activity) {
  activityList_.push_back(
      {.item = CreateItem<Item_Render>(), .dataSource = activity, .index = activityList_.size()});
  Entry& entry = activityList_.back();
  entry.item.Label_Title.setText(activity->name());
  entry.item.Sprite_SelectBg.setActive(false);
  OnTap(entry.item.Sprite_RenderBg, [this, &entry] { OnActivityRenderClick(entry); });
}

void ActivityPanelCtrl::OnRedPointChange(const RedPointChange& change) {
  if (change.moduleId == Feature::TimedEvents) UpdateRedPoints();
}

void ActivityPanelCtrl::UpdateRedPoints() const {
  for (const Entry& entry : activityList_) CheckRedPoint(entry);
}

// Also takes back the claimable status of what the player cannot pay for.
void ActivityPanelCtrl::CheckRedPoint(const Entry& entry) {
  entry.item.Sprite_RedPoint.setActive(
      ActivityModel::get().hasRedPoint(entry.dataSource->id(), CheckDiamond::Yes));
}

void ActivityPanelCtrl::OnActivityRenderClick(Entry& entry, bool isTween) {
  const bool isLoading = curShowItem_ && !curShowItem_->showPanel->IsShow();
  if (isInTween_ || isLoading) return;
  if (curShowItem_ == &entry) return Fold(entry);
  if (curShowItem_) DropForAnother(*curShowItem_, entry);

  ActivityModel::get().nowShowActivity = entry.dataSource;
  curShowItem_ = &entry;
  entry.item.Sprite_SelectBg.setActive(true);
  AddProgressContent(entry, isTween);
}

void ActivityPanelCtrl::OnHideCurPanel() {
  if (curShowItem_) OnActivityRenderClick(*curShowItem_);
}

void ActivityPanelCtrl::Fold(Entry& entry) {
  curShowItem_ = nullptr;
  entry.showPanel->ClearEventListener();
  entry.item.Sprite_SelectBg.setActive(false);
  PlayTween(entry, host::TweenDirection::Backward, [this, &entry] { OnHideTweenCpl(entry, /*clear=*/true); });
}

void ActivityPanelCtrl::DropForAnother(Entry& open, const Entry& next) {
  // The panel goes at once, but its room stays until the next one has opened: a list that is shorter
  // meanwhile than where it is scrolled to would be pulled back, and the tapped entry with it.
  const double height = open.showPanel->GetSelfGameObj().contentHeight();
  open.item.Trans_Room.setHeight(height);
  open.item.Trans_Room.setActive(true);
  heldRoom_ = HeldRoom{.entry = &open, .shift = next.index > open.index ? height : 0};
  OnHideTweenCpl(open, /*clear=*/false);
  open.item.Sprite_SelectBg.setActive(false);
  open.item.Sprite_RenderBg.onTweenFinished({});
  open.item.Sprite_RenderBg.playTween(host::TweenDirection::Backward);
}

void ActivityPanelCtrl::AddProgressContent(Entry& entry, bool isTween) {
  entry.showPanel = std::make_unique<ActivityProgressPanelCtrl>();
  entry.showPanel->LoadUI([this, &entry, isTween] { Expand(entry, isTween); });
}

void ActivityPanelCtrl::Expand(Entry& entry, bool isTween) {
  ActivityProgressPanelCtrl& panel = *entry.showPanel;
  panel.Show();
  panel.SetWidth(Sprite_Bg.width() * Sprite_Bg.scale().x);
  panel.GetSelfGameObj().setParent(entry.item.Trans_Tween);
  panel.GetSelfGameObj().setPosition({.x = kPanelOffset - panel.Sprite_Bg.width()});
  panel.SetDataSource(entry.dataSource);
  if (isTween) return PlayTween(entry, host::TweenDirection::Forward, Bind(&Self::OnShowTweenCpl));
  entry.item.Sprite_RenderBg.onTweenFinished({});
  entry.item.Sprite_RenderBg.playTween(host::TweenDirection::Forward);
  ReleaseRoom();
}

void ActivityPanelCtrl::PlayTween(const Entry& entry, host::TweenDirection direction,
                                  std::function<void()> finished) {
  isInTween_ = true;
  entry.item.Sprite_RenderBg.onTweenFinished(Bind(std::move(finished)));
  entry.item.Sprite_RenderBg.playTween(direction);
}

void ActivityPanelCtrl::OnShowTweenCpl() {
  isInTween_ = false;
  ReleaseRoom();
}

// The new panel opens from a sliver of its height, so its own room is only whole once its tween has ended.
// The list moves first, so that it is never too short for where it is scrolled to. Where less than the old
// panel's height of the list lies above the view, it cannot stay: the view then rests at the list's start.
void ActivityPanelCtrl::ReleaseRoom() {
  if (!heldRoom_) return;
  Trans_Table.setY(Trans_Table.y() - heldRoom_->shift);
  heldRoom_->entry->item.Trans_Room.setActive(false);
  heldRoom_.reset();
}

// `clear` when the fold's own tween has ended; otherwise another entry takes over at once.
void ActivityPanelCtrl::OnHideTweenCpl(Entry& entry, bool clear) {
  if (clear) isInTween_ = false;
  RemovePanel(entry);
}

void ActivityPanelCtrl::ShowFirstActivityLater() {
  framesToFirstEntry_ = 2;
  firstEntry_ = scheduler().onTick(Bind([this] {
    if (--framesToFirstEntry_ > 0) return;
    firstEntry_.cancel();
    if (!activityList_.empty() && !curShowItem_)
      OnActivityRenderClick(activityList_.front(), /*isTween=*/false);
  }));
}

void ActivityPanelCtrl::PreloadPool() {
  preloadPanel_ = std::make_unique<ActivityProgressPanelCtrl>();
  preloadPanel_->LoadUI(Bind([this] {
    preloadPanel_->PreloadActivityPool();
    preloadPanel_->Dispose();
  }));
}

void ActivityPanelCtrl::RemovePanel(Entry& entry) {
  if (entry.showPanel) std::exchange(entry.showPanel, nullptr)->Dispose();
}

}  // namespace client
