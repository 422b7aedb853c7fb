// One event in detail, inside its entry of the events page: times and rules above one of three layouts.
#pragma once

#include "client/Model/Activity/ActivityModel.h"
#include "client/View/UI/ActivityProgressPanel.h"

namespace client {

// The events page loads and owns it; the screen manager does not know it.
class ActivityProgressPanelCtrl final : public ActivityProgressPanel {
 public:
  // Of the list that it stands in.
  void SetWidth(double width) const;
  void SetDataSource(const StaticActivityPtr& activity);
  // From here on it only shows its last state.
  void ClearEventListener();
  void Dispose();

 private:
  using Self = ActivityProgressPanelCtrl;

  enum class Layout { None, Normal, Repeat, Progress };
  enum class Amounts { Alone, WithOwned };

  struct Row {
    Item_Render item;
    ActivityInfoVo dataSource;
  };
  struct TreasureBox {
    Item_TBox item;
    ActivityInfoVo dataSource;
  };

  void OnShow() override;
  void OnEventInfoUpdate();
  void UpdateTopInfo() const;
  Layout ChooseLayout() const;

  // What the layouts share
  void UpdateProgressWVo(const std::vector<WealthVo>& wealth, const host::Grid& grid,
                         Amounts amounts = Amounts::Alone) const;
  void ReturnIcons(const host::Grid& grid) const;
  static void RefreshBtn(const host::Button& button, const host::Label& caption, int status,
                         bool isExchange = false);

  // Reward rows
  void SetNormalType();
  void UpdateNormalType();
  void UpdateProgressItemInfo(const Row& row) const;
  void ShowExchange(const Item_Render& item, const std::vector<WealthVo>& costs,
                    const std::vector<WealthVo>& rewards) const;
  void OnBtnFunc(const ActivityInfoVo& vo);

  // Recurring recharge
  void SetRepeatType();
  void UpdateRepeatType() const;
  void OnGetRepeatReward() const;

  // Cumulative progress
  void SetProgressType();
  void UpdateProgressType();
  static void UpdateTreasureBox(const TreasureBox& box);
  void UpdateSelTreasureByIndex(size_t index);
  void UpdateProgressRewardRender(const Item_ProgressReward& option, const ActivityInfoVo& vo, int pos);
  void UpdateProgressSlider() const;

  StaticActivityPtr mainInfo_;
  Layout type_ = Layout::None;
  std::vector<Row> progressRenders_;
  std::vector<TreasureBox> treasureBoxList_;
  std::vector<Item_ProgressReward> rewardRenders_;
  size_t curSelTreasureIndex_ = 0;
};

}  // namespace client
