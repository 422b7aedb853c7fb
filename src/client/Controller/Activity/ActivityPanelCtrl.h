// The events page: an accordion of the running events, of which at most one is open.
#pragma once

#include <deque>

#include "client/Controller/Activity/ActivityProgressPanelCtrl.h"
#include "client/EventTypes.h"
#include "client/View/UI/ActivityPanel.h"

namespace client {

class ActivityPanelCtrl final : public ActivityPanel {
 public:
  // Two frames after it is shown, the page can open its first entry by itself, without the tween.
  void ShowFirstActivityLater();
  // Fills the pool with what detail panels take, through a panel that nobody sees.
  void PreloadPool();

 private:
  using Self = ActivityPanelCtrl;

  struct Entry {
    Item_Render item;
    StaticActivityPtr dataSource;
    size_t index = 0;
    std::unique_ptr<ActivityProgressPanelCtrl> showPanel;  // from the tap until it has folded
  };

  void OnShow() override;
  void OnClose() override;

  void AddActivityRender(const StaticActivityPtr& activity);
  void OnRedPointChange(const RedPointChange& change);
  void UpdateRedPoints() const;
  static void CheckRedPoint(const Entry& entry);

  void OnActivityRenderClick(Entry& entry, bool isTween = true);
  void OnHideCurPanel();
  void Fold(Entry& entry);
  void DropForAnother(Entry& open, const Entry& next);
  void AddProgressContent(Entry& entry, bool isTween);
  void Expand(Entry& entry, bool isTween);
  // Taps are ignored until it has ended.
  void PlayTween(const Entry& entry, host::TweenDirection direction, std::function<void()> finished);
  void OnShowTweenCpl();
  void OnHideTweenCpl(Entry& entry, bool clear);
  void ReleaseRoom();
  static void RemovePanel(Entry& entry);

  std::deque<Entry> activityList_;
  Entry* curShowItem_ = nullptr;
  // The room of the panel that went for the open one, and how far the list moves down once it is released.
  struct HeldRoom {
    Entry* entry = nullptr;
    double shift = 0;
  };
  std::optional<HeldRoom> heldRoom_;
  bool isInTween_ = false;
  int framesToFirstEntry_ = 0;
  Subscription firstEntry_;
  std::unique_ptr<ActivityProgressPanelCtrl> preloadPanel_;
};

}  // namespace client
