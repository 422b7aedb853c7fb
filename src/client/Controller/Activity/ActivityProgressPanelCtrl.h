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
  // Fills the pool ahead of the panels to come.
  void PreloadActivityPool() const;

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

  void Init() override;
  void OnShow() override;
  void OnCloseClickHandler();
  void OnEventInfoUpdate();
  void UpdateTopInfo() const;
  Layout ChooseLayout() const;

  // What the layouts share
  void UpdateProgressWVo(const std::vector<WealthVo>& wealth, const host::Grid& grid,
                         Amounts amounts = Amounts::Alone) const;
  static void UpdateWealthRender(const Item_WealthRender& render, const WealthVo& wvo, Amounts showHadCount);
  void ReturnIcons(const host::Grid& grid) const;
  static void RefreshBtn(const host::Button& button, const host::Label& caption, int status,
                         bool isExchange = false);

  // Reward rows
  void SetNormalType();
  void AddProgressRender(const ActivityInfoVo& vo);
  void UpdateNormalType();
  void UpdateProgressItemInfo(const Row& row) const;
  void ShowExchange(const Item_Render& item, const std::vector<WealthVo>& costs,
                    const std::vector<WealthVo>& rewards) const;
  void OnBtnFunc(const ActivityInfoVo& vo);
  void SelExchangeCountCpl(int count, const ActivityInfoVo& params);

  // Recurring recharge
  void SetRepeatType();
  void UpdateRepeatType() const;
  void OnGetRepeatReward() const;

  // Cumulative progress
  void SetProgressType();
  void UpdateProgressType();
  static bool sortFunctionPara(const proto::StaticActivityReward& a, const proto::StaticActivityReward& b);
  static void UpdateTreasureBox(const TreasureBox& box);
  void OnSelTreasureBox(size_t index);
  void UpdateSelTreasureByIndex(size_t index);
  void UpdateProgressRewardRender(const Item_ProgressReward& option, const ActivityInfoVo& vo, int pos);
  static void OnBtnGetProgressReward(const ActivityInfoVo& vo, int pos);
  void UpdateProgressSlider() const;

  StaticActivityPtr mainInfo_;
  host::Widget gameObject_;
  Subscription infoUpdateHandler_;
  Layout type_ = Layout::None;
  std::vector<Row> progressRenders_;
  std::vector<TreasureBox> treasureBoxList_;
  std::vector<Item_ProgressReward> rewardRenders_;
  size_t curSelTreasureIndex_ = 0;
};

}  // namespace client
