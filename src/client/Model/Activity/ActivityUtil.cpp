/*
 * Judges a reward by its conditions and the player's stored state: which sort it is, whether it is
 * open, payable or used up, and how its progress reads as text. ActivityModel calls these rules
 * for its red points and claims, and they read the state back from it. They write one thing there:
 * isExChangeEvent enters new exchanges in newExchangeArr. isNewExChangeEvent, isComplete and
 * getProgressStr depend on that entry, so isExChangeEvent has to be asked before them.
 */
#include "client/Model/Activity/ActivityUtil.h"

#include "client/Common/LabelUtils.h"
#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/Saturating.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Activity.h"
#include "client/Common/TimeUtils.h"
#include "client/Model/Player/PlayerModel.h"

namespace client::ActivityUtil {

using namespace ActivityConsts;

namespace {

constexpr int kEitherSex = 0;

const proto::ActivityReward& stateOf(const ActivityInfoVo& vo) { return ActivityModel::get().getReward(vo); }

const proto::ActivityFunction& conditionAt(const Reward& reward, int index) {
  // An index past the end gives protobuf's shared default message, so callers need no check of
  // their own for a reward without conditions.
  return index < reward.function_size() ? reward.function(index)
                                        : proto::ActivityFunction::default_instance();
}

std::string timeText(int64_t time, int openEndText) {
  return time == 0 ? LocaleMgr::getStr(openEndText) : TimeUtils::getFullTimeStr(time, {.seconds = false});
}

std::string abbreviated(int64_t number, int decimals = 0) {
  return LocaleConsts::getNumberAbbr3(static_cast<double>(number), decimals);
}

std::string exchangeCount(int64_t done, int64_t limit) {
  // The figure stops at the limit, so 12 of 10 is shown as 10 of 10, while the colour is chosen
  // from the uncapped count.
  return strings::colorText(concat(abbreviated(std::min(done, limit)), "/", abbreviated(limit)),
                            LabelUtils::getExchangeAvailColor(done, limit));
}

// Exchanges remain, and the amount that opens them is reached.
std::optional<bool> isAvailableBy(int checkPointId, const ActivityInfoVo& vo) {
  // The entry is found by kind, not by position. Without one there is no answer, and the caller
  // decides what that means.
  const auto& entries = stateOf(vo).progress();
  const auto progress = std::ranges::find(entries, checkPointId, &proto::ActivityProgress::kind);
  if (progress == entries.end()) return std::nullopt;
  const proto::ActivityFunction& condition = firstCondition(vo.staticActivityReward);
  // para1 holds the exchanges made against the limit, para2 the amount that opens them. With a
  // limit of 3 and an amount of 500, a progress of 2 and 600 passes; 3 and 600, or 2 and 400, does
  // not.
  return progress->para1() < condition.para1() && condition.para2() <= progress->para2();
}

// No answer for a reward that has neither condition.
std::optional<bool> meetsVipOrCharge(const ActivityInfoVo& vo) {
  if (isExChangeEventWithVipCondition(vo.staticActivityReward)) return isVipExChangeEventAvail(vo);
  if (isExChangeEventWithChargeCondition(vo.staticActivityReward)) return isChargeExChangeEventAvail(vo);
  return std::nullopt;
}

bool hasOpeningAmount(const Reward& reward, const proto::ActivityProgress& progress) {
  if (isCheckPara2CheckEvent(progress.kind())) return progress.para2() >= firstCondition(reward).para2();
  // An exchange whose reward is not of kExchangeKind counts exchanges made in para1, so there is
  // no opening amount to hold it against.
  return reward.kind() != kExchangeKind || progress.para1() >= firstCondition(reward).para1();
}

}  // namespace

const proto::ActivityFunction& firstCondition(const Reward& reward) { return conditionAt(reward, 0); }

const proto::ActivityProgress& firstProgress(const proto::ActivityReward& state) {
  return state.progress().empty() ? proto::ActivityProgress::default_instance() : state.progress(0);
}

const std::string& optionOf(const Reward& reward, int pos) {
  // Any position other than 2 or 3 gives the first option.
  return pos == 2 ? reward.reward2() : pos == 3 ? reward.reward3() : reward.reward();
}

std::vector<WealthVo> wealthOf(std::string_view cost, GlobalPrice rule) {
  std::vector<WealthVo> wealth = WealthUtil::costStrToArr(cost, rule);
  std::erase_if(wealth, [](const WealthVo& entry) { return entry.kind == WealthConsts::NONE; });
  return wealth;
}

std::vector<WealthVo> multiplied(std::vector<WealthVo> wealth, int64_t factor) {
  for (WealthVo& entry : wealth) entry.count = saturating::multiply(entry.count, factor);
  return wealth;
}

bool isCovered(const WealthVo& cost) { return cost.hadCount() >= cost.showCount(); }

bool mayPay(const Reward& reward, CheckDiamond checkDiamond) {
  // Each cost has to be covered by itself, and an empty list passes. Diamonds under
  // CheckDiamond::No fail even when the player has enough.
  return std::ranges::all_of(wealthOf(reward.pay()), [&](const WealthVo& cost) {
    const bool isDiamonds = cost.kind == WealthConsts::DIAMOND || cost.kind == WealthConsts::DIAMOND_BIND;
    return isCovered(cost) && (!isDiamonds || checkDiamond == CheckDiamond::Yes);
  });
}

std::string getStartTimeStr(int64_t time) { return timeText(time, Text::SinceServerOpening) + "—"; }

std::string getEndTimeStr(int64_t time) { return timeText(time, Text::NoEndDate); }

bool isProgressType(const Reward& reward) { return isAmong(firstCondition(reward).id(), progressInfoArr); }

bool isRepeatExChangeEvent(const Reward& reward) {
  return isAmong(firstCondition(reward).id(), repeatExchangeArr);
}

bool isGenderInfoEvent(const Reward& reward) { return isAmong(firstCondition(reward).id(), genderInfoArr); }

bool isRightGender(const Reward& reward) {
  // para2 means a sex only for the conditions in genderInfoArr and something else elsewhere, so
  // isGenderInfoEvent has to be asked first, as getRewardVos does.
  const int64_t sex = firstCondition(reward).para2();
  return sex == kEitherSex || sex == PlayerModel::get().sex;
}

bool isOldExChangeEvent(const Reward& reward) { return isAmong(firstCondition(reward).id(), exchangeArr); }

// Reward ids are unique only within their event, so the reward's own kind is asked as well: a plain reward
// that shares its id with another event's exchange stays plain.
bool isNewExChangeEvent(const Reward& reward) {
  return reward.kind() == kExchangeKind && !isOldExChangeEvent(reward) &&
         ActivityModel::get().newExchangeArr.contains(reward.id());
}

bool isExChangeEvent(const Reward& reward) {
  // The id is entered before the return because isNewExChangeEvent looks it up; a new exchange
  // would otherwise get false the first time. Entering it again changes nothing.
  if (reward.kind() == kExchangeKind && !isOldExChangeEvent(reward))
    ActivityModel::get().newExchangeArr.insert(reward.id());
  return isOldExChangeEvent(reward) || isNewExChangeEvent(reward);
}

bool isCheckPara2CheckEvent(int checkPointId) { return isAmong(checkPointId, checkPara2ExchangeArr); }

bool isExChangeEventWithVipCondition(const Reward& reward) {
  return isAmong(firstCondition(reward).id(), exchangeArrWithVip);
}

bool isExChangeEventWithChargeCondition(const Reward& reward) {
  return isAmong(firstCondition(reward).id(), exchangeArrWithCharge);
}

std::optional<bool> isVipExChangeEventAvail(const ActivityInfoVo& vo) {
  // Here para2 is the VIP level. A player below it is refused even if the progress entry is
  // missing; otherwise isAvailableBy decides and may give no answer.
  if (PlayerModel::get().vipNum < firstCondition(vo.staticActivityReward).para2()) return false;
  return isAvailableBy(EVENT_EXCHANGE_VIP, vo);
}

std::optional<bool> isChargeExChangeEventAvail(const ActivityInfoVo& vo) {
  return isAvailableBy(EVENT_EXCHANGE_CHARGE, vo);
}

bool checkExChangeEventCondition(const ActivityInfoVo& vo, const proto::ActivityReward& state) {
  const Reward& reward = vo.staticActivityReward;
  // For these two sorts the stored status is not asked, and a missing progress entry counts as
  // closed. A new exchange with neither condition gets false from the last line, and
  // deriveRowState judges it by its own kind.
  if (isExChangeEventWithVipCondition(reward) || isExChangeEventWithChargeCondition(reward))
    return meetsVipOrCharge(vo).value_or(false);
  return isOldExChangeEvent(reward) && state.status() != STATUS_CPL;
}

bool exchangeRedPointCheck(const ActivityInfoVo& vo, CheckDiamond checkDiamond) {
  const Reward& reward = vo.staticActivityReward;
  const proto::ActivityReward& state = stateOf(vo);
  // Asked before anything else can fail, since asking is what registers a new exchange.
  if (state.status() == STATUS_CPL || !isExChangeEvent(reward) || state.progress().empty()) return false;
  // No answer passes here, unlike in checkExChangeEventCondition: an exchange with neither
  // condition is left to its opening amount and its cost.
  return meetsVipOrCharge(vo).value_or(true) && hasOpeningAmount(reward, firstProgress(state)) &&
         mayPay(reward, checkDiamond);
}

bool exchangeArrRedPointCheck(const std::vector<ActivityInfoVo>& vos, CheckDiamond checkDiamond) {
  return std::ranges::any_of(
      vos, [&](const ActivityInfoVo& vo) { return exchangeRedPointCheck(vo, checkDiamond); });
}

bool isComplete(const ActivityInfoVo& vo) {
  const Reward& reward = vo.staticActivityReward;
  // One full entry is enough, and a reward without progress is not complete.
  return std::ranges::any_of(stateOf(vo).progress(), [&](const proto::ActivityProgress& progress) {
    if (isAmong(progress.kind(), notShowProgressArr)) return false;
    if (isAmong(progress.kind(), showParam2Arr)) return progress.para2() == firstCondition(reward).para2();
    // For a new exchange para1 is the opening amount, so reaching it opens the exchange and does
    // not use it up. For others 3 of 3 is complete and 2 of 3 is not.
    return !isNewExChangeEvent(reward) && progress.para1() == firstCondition(reward).para1();
  });
}

std::string getProgressStr(const ActivityInfoVo& vo) {
  const Reward& reward = vo.staticActivityReward;
  const proto::ActivityReward& state = stateOf(vo);
  std::string text;
  for (int index = 0; index < state.progress_size(); ++index) {
    const proto::ActivityProgress& progress = state.progress(index);
    const proto::ActivityFunction& condition = conditionAt(reward, index);
    // The server may count more than the reward lists; such a count has nothing to be held against.
    const bool hasCondition = index < reward.function_size();
    if (isAmong(progress.kind(), exchangeArr)) {
      if (hasCondition) text += exchangeCount(progress.para1(), condition.para1());
    } else if (isNewExChangeEvent(reward)) {
      // This counts the reward's own swaptimes, so it needs no condition and comes before that
      // test. A new exchange not yet entered in newExchangeArr falls through to the branches
      // below.
      text += exchangeCount(state.swaptimes(), reward.swaptimes());
    } else if (!hasCondition || isAmong(progress.kind(), notShowProgressArr)) {
      continue;
    } else if (isAmong(progress.kind(), showParam2Arr)) {
      text += countLine(progress.para2(), condition.para2());
    } else {
      text += countLine(progress.para1(), condition.para1());
    }
  }
  return text;
}

std::string countLine(int64_t now, int64_t need) {
  // An amount past the need is capped, so 700 of 500 is shown as 500 of 500, with the colour
  // chosen from 700. The line break added in front lets getProgressStr append one count after
  // another.
  const std::string count = concat("(", abbreviated(std::min(now, need), 3), "/", abbreviated(need, 2), ")");
  return "\n" + strings::colorText(LocaleMgr::getStr(Text::ConditionProgress) + count,
                                   LabelUtils::getCountNeedColor(now, need));
}

}  // namespace client::ActivityUtil
