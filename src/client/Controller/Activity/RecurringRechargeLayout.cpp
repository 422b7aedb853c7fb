// The detail panel's layout for a recurring recharge: every full base amount earns one more claim.
#include "client/Common/LocaleMgr.h"
#include "client/Common/Saturating.h"
#include "client/Common/Texts/Activity.h"
#include "client/Controller/Activity/ActivityProgressPanelCtrl.h"
#include "client/Model/Activity/ActivityProgress.h"
#include "client/Model/Activity/ActivityUtil.h"

namespace client {

using namespace ActivityConsts;
using namespace ActivityUtil;

namespace {

// Nothing once a new login has taken the event away.
std::optional<ActivityInfoVo> firstRewardOf(const proto::StaticActivity& activity) {
  // Only the first reward describes the event here. Both the display and the claim go through this
  // lookup, so they use the same one.
  const auto vos = ActivityModel::get().getRewardVos(activity.id());
  return vos.empty() ? std::nullopt : std::optional(vos.front());
}

}  // namespace

void ActivityProgressPanelCtrl::SetRepeatType() {
  UpdateRepeatType();
  // Connected once here, as UpdateRepeatType runs again with every reward event.
  OnTap(Button_GetRepeatReward, &Self::OnGetRepeatReward);
}

void ActivityProgressPanelCtrl::UpdateRepeatType() const {
  const auto vo = firstRewardOf(*mainInfo_);
  // Without a reward the labels keep what they last showed.
  if (!vo) return;
  const auto recharge = RecurringRecharge::of(*vo);
  // With a limit of 10 and 3 taken this reads 7/10.
  const std::string left = concat(saturating::subtract(recharge.limit, recharge.taken), "/", recharge.limit);
  Label_Basic.setText(LocaleMgr::getStr(Text::RewardForEvery, {recharge.base}));
  Label_MyRechage.setText(LocaleMgr::getStr(Text::RechargedSoFar, {recharge.recharged}));
  Label_RewardCount.setText(LocaleMgr::getStr(Text::ClaimsLeft, {left}));
  Label_CurRewardCount.setText(LocaleMgr::getStr(Text::ClaimsDue, {recharge.due()}));
  Slider_ProgressRepeat.setValue(recharge.barValue());
  Label_ProgressRepeat.setText(concat(recharge.towardsNext(), "/", recharge.base));
  // Shows what one tap would bring: with 3 claims due, a reward of 50 appears as 150. With none
  // due the factor is still 1, so the player sees the reward of a single claim instead of zero.
  UpdateProgressWVo(multiplied(wealthOf(vo->staticActivityReward.reward()), std::max(recharge.due(), 1)),
                    Grid_RepeatReward);
  RefreshBtn(Button_GetRepeatReward, Label_GetRepeatReward, ActivityModel::get().getReward(*vo).status());
}

void ActivityProgressPanelCtrl::OnGetRepeatReward() const {
  // Looked up again at the tap instead of kept from the last drawing. All due claims go into one
  // request, so 3 due are sent as a count of 3.
  if (const auto vo = firstRewardOf(*mainInfo_))
    ActivityModel::get().getServerReward(*vo, RecurringRecharge::of(*vo).due(), kFirstOption);
}

}  // namespace client
