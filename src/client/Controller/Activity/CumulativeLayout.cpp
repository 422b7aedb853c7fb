// The detail panel's layout for the thresholds of one cumulative amount: a row of treasure boxes over a
// bar, each box with up to three reward options of which the player takes one.
#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Activity.h"
#include "client/Controller/Activity/ActivityProgressPanelCtrl.h"
#include "client/Model/Activity/ActivityProgress.h"
#include "client/Model/Activity/ActivityUtil.h"

namespace client {

using namespace ActivityConsts;
using namespace ActivityUtil;

namespace {

constexpr double kBarLeft = -280;
constexpr double kBarWidth = 570;
constexpr double kCumulativePanelHeight = 730;

// The sort, the box captions and the bar all take the threshold from here, so they cannot
// disagree.
int64_t thresholdOf(const proto::StaticActivityReward& reward) { return firstCondition(reward).para1(); }

}  // namespace

// By threshold.
bool ActivityProgressPanelCtrl::sortFunctionPara(const proto::StaticActivityReward& a,
                                                 const proto::StaticActivityReward& b) {
  // Strictly less, as the sort requires; with the stable sort, equal thresholds keep their stored
  // order.
  return thresholdOf(a) < thresholdOf(b);
}

void ActivityProgressPanelCtrl::SetProgressType() {
  // Sorted where it is stored, so that the next opening finds it in this order too.
  auto& curSortedRewardArr = *mainInfo_->mutable_ar();
  // Needs at least one reward, as do the division and back() further down. ChooseLayout picks this
  // layout only when the list is not empty.
  const bool countsRecharges = firstCondition(curSortedRewardArr[0]).id() == EVENT_ACCU_RECHARGE;
  Label_RechargeProgress.setText(
      LocaleMgr::getStr(countsRecharges ? Text::DiamondsRecharged : Text::DiamondsSpent));
  Label_RuleProgress.setText(LocaleMgr::getStr(Text::BoxRewards));

  std::ranges::stable_sort(curSortedRewardArr, sortFunctionPara);
  // The first box stands one step in from the bar's left end, so that the last one stands at its
  // right end. Five boxes are 570 / 5 = 114 apart: the first is at -280 + 114 = -166 and the fifth
  // at -166 + 4 * 114 = 290, which is -280 + 570.
  const double spacing = kBarWidth / curSortedRewardArr.size();
  Grid_TreasureBox.setX(kBarLeft + spacing);
  Grid_TreasureBox.setCellWidth(spacing);
  for (const proto::StaticActivityReward& reward : curSortedRewardArr) {
    const auto item = CreateItem<Item_TBox>();
    item.Label_ChargeCount.setText(concat(thresholdOf(reward)));
    // The size before the push is the index that this box is about to get.
    OnTap(item.Button_TBox, [this, index = treasureBoxList_.size()] { OnSelTreasureBox(index); });
    treasureBoxList_.push_back({item, {mainInfo_->id(), reward}});
  }
  treasureBoxList_.back().item.Sprite_Line.setActive(false);
  // Runs after all boxes are in the list, as it indexes the selected one. On a new panel that is
  // box 0, with the lowest threshold.
  UpdateProgressType();
  Sprite_Bg.setHeight(kCumulativePanelHeight);
}

void ActivityProgressPanelCtrl::UpdateProgressType() {
  for (const TreasureBox& box : treasureBoxList_) UpdateTreasureBox(box);
  // Draws the same selection again, so a refresh does not move the player to another box.
  UpdateSelTreasureByIndex(curSelTreasureIndex_);
  UpdateProgressSlider();
}

void ActivityProgressPanelCtrl::UpdateTreasureBox(const TreasureBox& box) {
  // The box's own data only identifies the reward; its current status comes from the model.
  const int status = ActivityModel::get().getReward(box.dataSource).status();
  if (!isKnownStatus(status)) return;
  // Three looks result: open once taken, closed and lit while claimable, closed and unlit before
  // that.
  box.item.Button_TBox.setSpriteName(status == STATUS_CPL ? "TBoxOpen" : "TBoxClose");
  box.item.Sprite_Light.setActive(status == STATUS_CAN_REWARD);
}

void ActivityProgressPanelCtrl::OnSelTreasureBox(size_t index) { UpdateSelTreasureByIndex(index); }

void ActivityProgressPanelCtrl::UpdateSelTreasureByIndex(size_t index) {
  curSelTreasureIndex_ = index;
  const ActivityInfoVo& vo = treasureBoxList_[index].dataSource;
  size_t shown = 0;
  // Empty options are skipped without leaving a gap, so the place on screen and pos can differ. If
  // the middle one of three is empty, the last option is drawn in place 1 but still claims with
  // its own pos.
  for (int pos = kFirstOption; pos <= kLastOption; ++pos) {
    if (strings::isNull(optionOf(vo.staticActivityReward, pos))) continue;
    if (shown == rewardRenders_.size()) rewardRenders_.push_back(CreateItem<Item_ProgressReward>());
    UpdateProgressRewardRender(rewardRenders_[shown++], vo, pos);
  }
  // Renders are reused between boxes. After a box with three options, one with two hides the third
  // render instead of removing it.
  for (size_t place = 0; place < rewardRenders_.size(); ++place)
    rewardRenders_[place].SetVisible(place < shown);
}

void ActivityProgressPanelCtrl::UpdateProgressRewardRender(const Item_ProgressReward& option,
                                                           const ActivityInfoVo& vo, int pos) {
  UpdateProgressWVo(wealthOf(optionOf(vo.staticActivityReward, pos)), option.Grid_PRewardList);
  RefreshBtn(option.Button_GetProgressReward, option.Label_GetProgressReward,
             ActivityModel::get().getReward(vo).status());
  // Set at each fill, since the same render may now stand for another box. vo and pos are captured
  // by value and do not depend on the list.
  OnTap(option.Button_GetProgressReward, [vo, pos] { OnBtnGetProgressReward(vo, pos); });
}

// Takes the option at `pos` of the selected box.
void ActivityProgressPanelCtrl::OnBtnGetProgressReward(const ActivityInfoVo& vo, int pos) {
  ActivityModel::get().getServerReward(vo, 1, pos);
}

void ActivityProgressPanelCtrl::UpdateProgressSlider() const {
  std::vector<Milestone> milestones;
  // The boxes were added in sorted order, so the milestones reach cumulativeBarValue with
  // ascending thresholds.
  for (const TreasureBox& box : treasureBoxList_) {
    const proto::ActivityReward& state = ActivityModel::get().getReward(box.dataSource);
    milestones.push_back(
        {thresholdOf(box.dataSource.staticActivityReward), firstProgress(state).para1(), state.status()});
  }
  Slider_Progress.setValue(cumulativeBarValue(milestones));
}

}  // namespace client
