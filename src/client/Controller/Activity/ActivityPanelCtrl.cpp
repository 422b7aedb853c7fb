#include "client/Controller/Activity/ActivityPanelCtrl.h"

#include "client/Common/FeatureIds.h"
#include "client/Common/LocaleMgr.h"
#include "client/Model/Activity/ActivityConsts.h"
#include "client/Model/Activity/ActivityPool.h"

namespace client {
namespace Text {
constexpr int EventsTitle = 9060500;
}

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
}

void ActivityPanelCtrl::AddActivityRender(const StaticActivityPtr& activity) {
  activityList_.push_back(
      {.item = CreateItem<Item_Render>(), .dataSource = activity, .index = activityList_.size()});
  Entry& entry = activityList_.back();
  entry.item.Label_Title.setText(activity->name());
  OnTap(entry.item.Sprite_RenderBg, [this, &entry] { OnActivityRenderClick(entry); });
}

void ActivityPanelCtrl::OnRedPointChange(const RedPointChange& change) {
  if (change.moduleId == Feature::TimedEvents) UpdateRedPoints();
}

void ActivityPanelCtrl::UpdateRedPoints() const {
  for (const Entry& entry : activityList_)
    entry.item.Sprite_RedPoint.setActive(
        ActivityModel::get().hasRedPoint(entry.dataSource->id(), CheckDiamond::Yes));
}

void ActivityPanelCtrl::OnActivityRenderClick(Entry& entry) {
  const bool isLoading = curShowItem_ && !curShowItem_->showPanel->IsShow();
  if (isInTween_ || isLoading) return;
  if (curShowItem_ == &entry) return Fold(entry);
  if (curShowItem_) DropForAnother(*curShowItem_, entry);

  ActivityModel::get().nowShowActivity = entry.dataSource;
  curShowItem_ = &entry;
  entry.item.Sprite_SelectBg.setActive(true);
  AddProgressContent(entry);
}

void ActivityPanelCtrl::OnHideCurPanel() {
  if (curShowItem_) OnActivityRenderClick(*curShowItem_);
}

void ActivityPanelCtrl::Fold(Entry& entry) {
  curShowItem_ = nullptr;
  entry.showPanel->ClearEventListener();
  entry.item.Sprite_SelectBg.setActive(false);
  PlayTween(entry, host::TweenDirection::Backward, [&entry] { RemovePanel(entry); });
}

void ActivityPanelCtrl::DropForAnother(Entry& open, const Entry& next) {
  // Keeps the tapped entry under the finger. It comes first, so that the list is never too short for where
  // it is scrolled to.
  if (next.index > open.index)
    Trans_Table.setY(Trans_Table.y() - open.showPanel->GetSelfGameObj().contentHeight());
  RemovePanel(open);
  open.item.Sprite_SelectBg.setActive(false);
  open.item.Sprite_RenderBg.onTweenFinished({});
  open.item.Sprite_RenderBg.playTween(host::TweenDirection::Backward);
}

void ActivityPanelCtrl::AddProgressContent(Entry& entry) {
  entry.showPanel = std::make_unique<ActivityProgressPanelCtrl>();
  entry.showPanel->LoadUI([this, &entry] { Expand(entry); });
}

void ActivityPanelCtrl::Expand(Entry& entry) {
  ActivityProgressPanelCtrl& panel = *entry.showPanel;
  panel.Show();
  panel.SetWidth(Sprite_Bg.width() * Sprite_Bg.scale().x);
  panel.GetSelfGameObj().setParent(entry.item.Trans_Tween);
  panel.GetSelfGameObj().setPosition({.x = kPanelOffset - panel.Sprite_Bg.width()});
  panel.SetDataSource(entry.dataSource);
  PlayTween(entry, host::TweenDirection::Forward);
}

void ActivityPanelCtrl::PlayTween(const Entry& entry, host::TweenDirection direction,
                                  std::function<void()> finished) {
  isInTween_ = true;
  entry.item.Sprite_RenderBg.onTweenFinished(Bind([this, finished = std::move(finished)] {
    isInTween_ = false;
    if (finished) finished();
  }));
  entry.item.Sprite_RenderBg.playTween(direction);
}

void ActivityPanelCtrl::RemovePanel(Entry& entry) {
  if (entry.showPanel) std::exchange(entry.showPanel, nullptr)->Dispose();
}

}  // namespace client
