/*
 * Turns a reward's condition, the player's stored progress and the goods owned into what a detail
 * panel shows: a row's status and count, the most exchanges possible, and bar lengths. The state
 * is read through ActivityModel and nothing is stored, so a result must be derived again once the
 * state changes. cumulativeBarValue works on the boxes alone.
 */
#include "client/Model/Activity/ActivityProgress.h"

#include "client/Common/Saturating.h"
#include "client/Model/Activity/ActivityUtil.h"

namespace client {

using namespace ActivityConsts;
using namespace ActivityUtil;

namespace {

// A request's count has 32 bits.
int asClaimCount(int64_t count) {
  return static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int32_t>::max()));
}

// The result is not clamped; 15 on the way from 10 to 30 gives 0.25, and 40 would give 1.5.
double shareOfTheWay(int64_t amount, int64_t from, int64_t to) {
  if (to <= from) return 0;
  return static_cast<double>(saturating::subtract(amount, from)) /
         static_cast<double>(saturating::subtract(to, from));
}

}  // namespace

RowState deriveRowState(const ActivityInfoVo& vo, const std::vector<WealthVo>& costs) {
  const Reward& reward = vo.staticActivityReward;
  const proto::ActivityReward& state = ActivityModel::get().getReward(vo);
  if (state.progress().empty()) return {.status = state.status()};
  const proto::ActivityFunction& condition = firstCondition(reward);
  const proto::ActivityProgress& progress = firstProgress(state);

  const bool isOpen = checkExChangeEventCondition(vo, state);
  const bool isAffordable = std::ranges::all_of(costs, isCovered);
  const auto claimableIf = [&](bool met) {
    // A claimed reward stays claimed while its exchange is closed. An open one is judged afresh,
    // so a VIP or charge exchange with turns left becomes claimable again.
    if (!isOpen && state.status() == STATUS_CPL) return STATUS_CPL;
    return met ? STATUS_CAN_REWARD : STATUS_CAN_NOT_REWARD;
  };

  if (isCheckPara2CheckEvent(progress.kind()))
    return {claimableIf(progress.para2() >= condition.para2()),
            RowState::Count{std::min(progress.para2(), condition.para2()), condition.para2()}};
  if (reward.kind() == kExchangeKind) {
    const int64_t need = condition.para1();
    // A need of 0 means that no amount is asked. With a need of 100, progress 40 gives the count
    // 40/100 and is not claimable; 250 gives 100/100, claimable if the costs are covered.
    const bool isCounted = need != 0 && !isAmong(progress.kind(), notShowProgressExchangeArr);
    RowState row{.status = claimableIf((need == 0 || progress.para1() >= need) && isAffordable)};
    if (isCounted) row.count = {std::min(progress.para1(), need), need};
    return row;
  }
  return {.status = isOpen ? claimableIf(isAffordable) : state.status()};
}

int mostExchanges(const ActivityInfoVo& vo, const std::vector<WealthVo>& costs) {
  const Reward& reward = vo.staticActivityReward;
  const proto::ActivityReward& state = ActivityModel::get().getReward(vo);
  const proto::ActivityProgress& progress = firstProgress(state);
  // For the kinds in exchangeArr, para1 counts the exchanges made against the limit; others use
  // swaptimes. With 10 allowed, 4 made, and 50 owned of a good that costs 20, the result is min(6,
  // 2) = 2.
  int64_t most = isAmong(progress.kind(), exchangeArr)
                     ? saturating::subtract(firstCondition(reward).para1(), progress.para1())
                     : int64_t{reward.swaptimes()} - state.swaptimes();
  for (const WealthVo& cost : costs) {
    if (cost.showCount() > 0) most = std::min(most, cost.hadCount() / cost.showCount());
  }
  return asClaimCount(most);
}

RecurringRecharge RecurringRecharge::of(const ActivityInfoVo& vo) {
  const proto::ActivityFunction& condition = firstCondition(vo.staticActivityReward);
  const proto::ActivityProgress& progress = firstProgress(ActivityModel::get().getReward(vo));
  return {.base = condition.para1(),
          .recharged = progress.para1(),
          .limit = condition.para2(),
          .taken = progress.para2()};
}

int RecurringRecharge::due() const {
  // With base 100, 350 recharged, limit 5 and 1 taken, min(3, 5) - 1 leaves 2 claims.
  return base > 0 ? asClaimCount(saturating::subtract(std::min(recharged / base, limit), taken)) : 0;
}

int64_t RecurringRecharge::towardsNext() const {
  // Taking 1 off first keeps a full step full: with base 100, 200 gives 100, 201 gives 1 and 250
  // gives 50.
  return base > 0 && recharged > 0 ? (recharged - 1) % base + 1 : 0;
}

double RecurringRecharge::barValue() const { return shareOfTheWay(towardsNext(), 0, base); }

double cumulativeBarValue(std::span<const Milestone> boxes) {
  const auto isReached = [](const Milestone& box) {
    return box.status == STATUS_CAN_REWARD || box.status == STATUS_CPL;
  };
  // Must come before the search: without boxes rbegin equals rend, and the test below would return
  // a full bar.
  if (boxes.empty()) return 0;
  const auto count = static_cast<double>(boxes.size());
  const auto lastReached = std::ranges::find_if(boxes.rbegin(), boxes.rend(), isReached);
  if (lastReached == boxes.rbegin()) return 1;

  // Nothing reached yet: the way to the first box that the amount has not passed.
  if (lastReached == boxes.rend()) {
    const auto towards =
        std::ranges::find_if(boxes, [](const Milestone& box) { return box.progress < box.threshold; });
    const Milestone& box = towards == boxes.end() ? boxes.back() : *towards;
    return std::clamp(shareOfTheWay(box.progress, 0, box.threshold), 0.0, 1.0) / count;
  }
  // Past the last box reached, on the way to the next; every box counts the one amount.
  const Milestone& reached = *lastReached;
  // base() of a reverse iterator is the element after it, which exists here because the last box
  // is not reached. With boxes at 100, 200, 300 and 400, the second reached and an amount of 250,
  // the bar is (2 + 0.5) / 4 = 0.625.
  const Milestone& next = *lastReached.base();
  const double share = std::clamp(shareOfTheWay(next.progress, reached.threshold, next.threshold), 0.0, 1.0);
  return (static_cast<double>(boxes.rend() - lastReached) + share) / count;
}

}  // namespace client
