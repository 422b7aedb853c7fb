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
    if (!isOpen && state.status() == STATUS_CPL) return STATUS_CPL;
    return met ? STATUS_CAN_REWARD : STATUS_CAN_NOT_REWARD;
  };

  if (isCheckPara2CheckEvent(progress.kind()))
    return {claimableIf(progress.para2() >= condition.para2()),
            RowState::Count{std::min(progress.para2(), condition.para2()), condition.para2()}};
  if (reward.kind() == kExchangeKind) {
    const int64_t need = condition.para1();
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
  return base > 0 ? asClaimCount(saturating::subtract(std::min(recharged / base, limit), taken)) : 0;
}

int64_t RecurringRecharge::towardsNext() const {
  return base > 0 && recharged > 0 ? (recharged - 1) % base + 1 : 0;
}

double RecurringRecharge::barValue() const { return shareOfTheWay(towardsNext(), 0, base); }

double cumulativeBarValue(std::span<const Milestone> boxes) {
  if (boxes.empty()) return 0;
  size_t reached = 0;
  // The last claimable box; without one, the first that is not reached.
  std::optional<size_t> current;
  for (size_t index = 0; index < boxes.size(); ++index) {
    const Milestone& box = boxes[index];
    if (box.status == STATUS_CAN_REWARD || box.status == STATUS_CPL) ++reached;
    if (box.status == STATUS_CAN_REWARD || (!current && box.progress < box.threshold)) current = index;
  }
  if (reached == boxes.size()) return 1;

  const size_t at = current.value_or(boxes.size() - 1);
  const size_t next = boxes[at].status == STATUS_CAN_REWARD ? at + 1 : at;
  const int64_t from = reached > 0 && next > 0 ? boxes[next - 1].threshold : 0;
  const double share =
      next < boxes.size() ? shareOfTheWay(boxes[at].progress, from, boxes[next].threshold) : 0;
  return std::clamp((static_cast<double>(reached) + share) / static_cast<double>(boxes.size()), 0.0, 1.0);
}

}  // namespace client
