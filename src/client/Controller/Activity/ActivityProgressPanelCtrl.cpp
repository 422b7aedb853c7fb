// The header, the choice of layout and the reward rows. The other two layouts have files of their own:
// RecurringRechargeLayout.cpp and CumulativeLayout.cpp.
#include "client/Controller/Activity/ActivityProgressPanelCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Activity.h"
#include "client/Controller/Activity/ActivityExchangePopCtrl.h"
#include "client/Controller/Activity/CostText.h"
#include "client/Controller/Popup/WealthIcon.h"
#include "client/Logic/UIManager.h"
#include "client/Model/Activity/ActivityPool.h"
#include "client/Model/Activity/ActivityProgress.h"

namespace client {

using namespace ActivityConsts;
using namespace ActivityUtil;

namespace {

// Taken off once, so it covers both sides together.
constexpr double kSideMargins = 20;
constexpr double kRulesMargins = 20;
constexpr double kBottomMargin = 60;
constexpr double kGapAfterArrow = 30;

std::string timeRange(int captionText, int64_t start, int64_t end) {
  // Joined without separators, so any spacing has to come from the three strings themselves.
  return LocaleMgr::getStr(captionText) + getStartTimeStr(start) + getEndTimeStr(end);
}

// Unlike the other layouts, rows and their exchanges take an amount of diamonds as it stands.
std::vector<WealthVo> plainWealthOf(const std::string& cost) { return wealthOf(cost, GlobalPrice::Off); }

}  // namespace

// Handed to the pool with every item taken or preloaded, so it must be set before either happens.
void ActivityProgressPanelCtrl::Init() { gameObject_ = GetSelfGameObj(); }

void ActivityProgressPanelCtrl::OnShow() {
  // The event's payload is ignored, as the refresh reads its state from ActivityModel. The
  // subscription is kept so that ClearEventListener can end it.
  infoUpdateHandler_ = Event::AddListener(std::string(EVT_REWARD_CPL.text),
                                          Bind([this](const void*) { OnEventInfoUpdate(); }));
  OnTap(Button_Close, &Self::OnCloseClickHandler);
}

// The list folds the entry, as a tap on it would.
void ActivityProgressPanelCtrl::OnCloseClickHandler() { Event::Broadcast(HIDE_ACTIVITY_NORMAL_PANEL); }

// The caller passes a width with the list's scale already multiplied in. The background's own x
// scale is therefore reset to 1, or it would be scaled a second time. A list background 600 wide
// at scale 1.5 gives 900, and the panel becomes 880 wide.
void ActivityProgressPanelCtrl::SetWidth(double width) const {
  const host::Vec3 scale = Sprite_Bg.scale();
  Sprite_Bg.setScale({.x = 1, .y = scale.y, .z = scale.z});
  Sprite_Bg.setWidth(width - kSideMargins);
}

// Call it once per panel, since the layouts append their rows and boxes to the lists. The header
// comes first because it moves Trans_Content, whose position SetNormalType uses for the panel's
// height. Layout::None leaves only the header.
void ActivityProgressPanelCtrl::SetDataSource(const StaticActivityPtr& activity) {
  mainInfo_ = activity;
  ActivityModel::get().nowShowActivity = activity;
  UpdateTopInfo();
  type_ = ChooseLayout();
  Trans_Normal.setActive(type_ == Layout::Normal);
  Trans_Repeat.setActive(type_ == Layout::Repeat);
  Trans_Progress.setActive(type_ == Layout::Progress);
  switch (type_) {
    case Layout::None: return;
    case Layout::Normal: return SetNormalType();
    case Layout::Repeat: return SetRepeatType();
    case Layout::Progress: return SetProgressType();
  }
}

// Refreshes what the layout has already built, without adding rows or boxes. Until SetDataSource
// has chosen a layout, type_ is None and an event changes nothing.
void ActivityProgressPanelCtrl::OnEventInfoUpdate() {
  switch (type_) {
    case Layout::None: return;
    case Layout::Normal: return UpdateNormalType();
    case Layout::Repeat: return UpdateRepeatType();
    case Layout::Progress: return UpdateProgressType();
  }
}

// Clears the model's current event whichever panel set it. When another entry takes over, the old
// panel must therefore be disposed of before the new event is stored, as ActivityPanelCtrl does.
// On a fold this runs twice: when the tween starts and again from Dispose.
void ActivityProgressPanelCtrl::ClearEventListener() {
  ActivityModel::get().nowShowActivity = nullptr;
  infoUpdateHandler_.cancel();
}

void ActivityProgressPanelCtrl::Dispose() {
  ClearEventListener();
  // The list is emptied as it is taken, so no row can be returned to the pool twice. Rows and
  // their icons go back before Destroy ends the panel they hang in.
  for (const Row& row : std::exchange(progressRenders_, {})) {
    ActivityPool::get().RemoveItem(name(), Item_Render::kName, row.item.m_OPLogicBase);
    ReturnIcons(row.item.Grid_Left);
    ReturnIcons(row.item.Grid_Right);
  }
  Destroy();
}

void ActivityProgressPanelCtrl::PreloadActivityPool() const {
  constexpr int kRows = 10;
  constexpr int kIcons = 30;
  // The name and item types must match those used by AddProgressRender and UpdateProgressWVo,
  // which take their items from this stock.
  ActivityPool::get().PreloadItem<Item_Render>(name(), gameObject_, kRows);
  ActivityPool::get().PreloadItem<Item_WealthRender>(name(), gameObject_, kIcons);
}

void ActivityProgressPanelCtrl::UpdateTopInfo() const {
  Label_StartTm.setText(timeRange(Text::EventRunTime, mainInfo_->starttm(), mainInfo_->endtm()));
  Label_EndTm.setText(timeRange(Text::EventClaimTime, mainInfo_->award_starttm(), mainInfo_->award_endtm()));
  // The box grows with the text, so its old height is kept and the content is moved by the
  // difference. From 100 to a text of 150 plus 20, the content's y changes by 100 - 170 = -70,
  // which is downwards. The label's height is read only after its text is set.
  const double heightBefore = Sprite_RuleBg.height();
  Label_Rule.setText(LocaleMgr::getStr(Text::EventRules) + mainInfo_->notice());
  Sprite_RuleBg.setHeight(Label_Rule.height() + kRulesMargins);
  Trans_Content.setY(Trans_Content.y() + heightBefore - Sprite_RuleBg.height());
}

// The order decides: a jump event gets no layout, and Progress is tested before Repeat. Only the
// first reward is examined, and Progress also requires it to have a second option. An event
// without rewards ends up as Normal with no rows.
ActivityProgressPanelCtrl::Layout ActivityProgressPanelCtrl::ChooseLayout() const {
  if (ActivityModel::isJumpActivity(*mainInfo_)) return Layout::None;
  const auto& rewards = mainInfo_->ar();
  if (!rewards.empty() && isProgressType(rewards[0]) && !rewards[0].reward2().empty())
    return Layout::Progress;
  const auto vos = ActivityModel::get().getRewardVos(mainInfo_->id());
  return !vos.empty() && isRepeatExChangeEvent(vos[0].staticActivityReward) ? Layout::Repeat : Layout::Normal;
}

void ActivityProgressPanelCtrl::UpdateProgressWVo(const std::vector<WealthVo>& wealth, const host::Grid& grid,
                                                  Amounts amounts) const {
  // Old icons go back first, otherwise each refresh would add another set to the grid.
  ReturnIcons(grid);
  for (const WealthVo& entry : wealth) {
    const auto icon = ActivityPool::get().CreateItem<Item_WealthRender>(name(), gameObject_);
    UpdateWealthRender(icon, entry, amounts);
    icon.m_OPLogicBase.setParent(grid);
    icon.SetVisible(true);
  }
}

void ActivityProgressPanelCtrl::UpdateWealthRender(const Item_WealthRender& render, const WealthVo& wvo,
                                                   Amounts showHadCount) {
  ShowWealthIconWithTip(render.Sprite_Icon, wvo);
  // With 200 owned and a price of 50 this reads 200/50, or just 50 when the amount stands alone.
  render.Label_Count.setText(showHadCount == Amounts::WithOwned ? costText(wvo) : concat(wvo.showCount()));
}

void ActivityProgressPanelCtrl::ReturnIcons(const host::Grid& grid) const {
  ActivityPool::get().RemoveAllChildItem(name(), Item_WealthRender::kName, grid);
}

void ActivityProgressPanelCtrl::RefreshBtn(const host::Button& button, const host::Label& caption, int status,
                                           bool isExchange) {
  // An unknown status leaves the caption, colour and enabled state as they were.
  if (!isKnownStatus(status)) return;
  const bool isClaimable = status == STATUS_CAN_REWARD;
  const int claimText = isExchange ? Text::ActivityExchange : Text::RewardClaim;
  // Only used when nothing can be claimed: the reward is either already taken or not yet reached.
  const int idleText = status == STATUS_CPL ? Text::RewardDone : Text::RewardNotYet;
  caption.setText(LocaleMgr::getStr(isClaimable ? claimText : idleText));
  caption.setColor(isClaimable ? ColorLib::C_WHITE : ColorLib::C_GRAY);
  button.setEnabled(isClaimable);
}

void ActivityProgressPanelCtrl::SetNormalType() {
  for (const ActivityInfoVo& vo : ActivityModel::get().getRewardVos(mainInfo_->id())) AddProgressRender(vo);
  UpdateNormalType();

  // Measured after the rows are filled, with padding above and below each. Three rows of 100 with
  // padding 5 make 330; with the content at y -200, the background becomes 330 + 200 + 60 = 590
  // high.
  double rowsHeight = 0;
  for (const Row& row : progressRenders_)
    rowsHeight += row.item.Sprite_Bg.height() + 2 * Trans_Normal.padding();
  Sprite_Bg.setHeight(rowsHeight - Trans_Content.y() + kBottomMargin);
}

void ActivityProgressPanelCtrl::AddProgressRender(const ActivityInfoVo& vo) {
  const auto item = ActivityPool::get().CreateItem<Item_Render>(name(), gameObject_);
  item.m_OPLogicBase.setParent(Trans_Normal);
  item.SetVisible(true);
  // Captures vo by value, because the tap comes long after this reference has ended.
  OnTap(item.Button_GetReward, [this, vo] { OnBtnFunc(vo); });
  progressRenders_.push_back({item, vo});
}

// The rows keep their order, so that none moves away under the finger.
void ActivityProgressPanelCtrl::UpdateNormalType() {
  for (const Row& row : progressRenders_) UpdateProgressItemInfo(row);
}

void ActivityProgressPanelCtrl::UpdateProgressItemInfo(const Row& row) const {
  const auto& [item, vo] = row;
  const proto::StaticActivityReward& reward = vo.staticActivityReward;
  const bool isExchange = isExChangeEvent(reward);
  // Stays empty for a plain reward, and is passed to deriveRowState like that.
  std::vector<WealthVo> costs;
  item.Sprite_Arrow.setActive(isExchange);
  if (isExchange) {
    costs = plainWealthOf(reward.pay());
    std::ranges::stable_sort(costs, {}, &WealthVo::sid);
    ShowExchange(item, costs, plainWealthOf(reward.reward()));
  } else {
    UpdateProgressWVo(plainWealthOf(reward.reward()), item.Grid_Left);
  }

  const RowState state = deriveRowState(vo, costs);
  // The derived status is stored in the model, so that other readers of this reward's status agree
  // with the button drawn below.
  ActivityModel::get().setStatus(vo.activityId, reward.id(), state.status);
  const std::string progress = getProgressStr(vo);
  const std::string count = state.count ? countLine(state.count->now, state.count->need) : "";
  // A plain reward shows its progress behind the condition; an exchange shows it in a label of its
  // own. The count line is added in both cases if the state has one.
  item.Label_Cond.setText(concat(reward.reward_condition(), isExchange ? "" : progress, count));
  item.Label_Progress.setText(isExchange ? progress : "");
  RefreshBtn(item.Button_GetReward, item.Label_GetReward, state.status, isExchange);
}

void ActivityProgressPanelCtrl::ShowExchange(const Item_Render& item, const std::vector<WealthVo>& costs,
                                             const std::vector<WealthVo>& rewards) const {
  UpdateProgressWVo(rewards, item.Grid_Right);
  UpdateProgressWVo(costs, item.Grid_Left, Amounts::WithOwned);
  // The arrow follows the last cost cell, so its place depends on how many costs there are. With
  // the left grid at 10 and two cells of 80, the arrow is at 170; if it is 40 wide, the rewards
  // start at 170 + 40 + 30 = 240.
  const double arrowX = item.Grid_Left.x() + static_cast<double>(costs.size()) * item.Grid_Left.cellWidth();
  item.Sprite_Arrow.setX(arrowX);
  item.Grid_Right.setX(arrowX + item.Sprite_Arrow.width() + kGapAfterArrow);
}

void ActivityProgressPanelCtrl::OnBtnFunc(const ActivityInfoVo& vo) {
  const proto::StaticActivityReward& reward = vo.staticActivityReward;
  // A plain reward is claimed at once, without a popup.
  if (!isExChangeEvent(reward)) return ActivityModel::get().getServerReward(vo, 1, kFirstOption);

  const std::vector<WealthVo> costs = plainWealthOf(reward.pay());
  // The limit is worked out at the tap. At zero no popup opens, so its starting count of 1 is
  // always within buyMax. The braces follow the field order of ExchangeParams, and vo travels
  // along to come back as the callback's params.
  if (const int most = mostExchanges(vo, costs); most > 0)
    UIManager::ShowUI(CtrlNames::ActivityExchangePop,
                      {costs, plainWealthOf(reward.reward()), most, Bind(&Self::SelExchangeCountCpl), vo});
}

// The exchange popup's answer: how many times to make the exchange of `params`.
void ActivityProgressPanelCtrl::SelExchangeCountCpl(int count, const ActivityInfoVo& params) {
  ActivityModel::get().getServerReward(params, count, kFirstOption);
}

}  // namespace client
