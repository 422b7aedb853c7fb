/*
 * Turns the server's sign-in answer into the rewards of today and tomorrow. The answer names a
 * period, whose rows are read from the table, filtered and sorted into a calendar. The player's
 * position then picks today's row, and tomorrow's is the next row or the first one of the
 * following period. Each call to init replaces the earlier state, apart from the period field that
 * the edition does not use.
 */
#include "client/Model/Sign/SignAndRetrieveModel.h"

#include <algorithm>

#include "client/Common/LocaleConsts.h"
#include "client/Common/StringUtils.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Stc/StcMgr.h"
#include "proto/sign.pb.h"

namespace client {
namespace {

using Calendar = std::vector<StcSigninRewardVo>;

constexpr int kMonthsPerYear = 12;

// Both ends of the band count: "10:20" serves levels 10 and 20. A text with fewer than two parts
// serves nobody.
bool servesLevel(const StcSigninRewardVo& row, int level) {
  const auto band = strings::split(row.levelPara.text(), LocaleConsts::SplitColon);
  return band.size() >= 2 && Cell(band[0]).number() <= level && level <= Cell(band[1]).number();
}

// A period is a month, or in the China edition a cycle.
Calendar calendarOf(int64_t period) {
  Calendar rows =
      StcMgr::getVoArrByColumnValue<StcSigninRewardVo>(AppConst::isCN() ? "turn" : "month", period);
  // Outside China one month holds rows for several level bands. They must go before positions are
  // counted, or the rows of other bands would shift the days.
  if (!AppConst::isCN())
    std::erase_if(rows, [](const auto& row) { return !servesLevel(row, PlayerModel::get().level); });
  std::ranges::stable_sort(rows, {}, &StcSigninRewardVo::order);
  return rows;
}

// Months wrap around: 11 gives 12, and 12 gives 12 % 12 + 1 = 1. Cycles just count on.
int64_t periodAfter(int64_t period) { return AppConst::isCN() ? period + 1 : period % kMonthsPerYear + 1; }

// Position 1 is index 0. The position counts the sorted rows, whatever numbers their order column
// holds.
std::optional<StcSigninRewardVo> dayOf(const Calendar& calendar, int64_t position) {
  if (position < 1 || position > std::ssize(calendar)) return std::nullopt;
  return calendar[position - 1];
}

}  // namespace

void SignAndRetrieveModel::init(const proto::GetSignInInfoRes& info) {
  int& period = AppConst::isCN() ? turn : month;
  period = AppConst::isCN() ? info.turn() : info.month();
  nowOrder = info.noworder();
  signInState = info.signin();

  const Calendar calendar = calendarOf(period);
  todayReward = dayOf(calendar, nowOrder);
  // The server's day count can end a period before the rows do: on day 28 of 28, tomorrow is row 1
  // of the next period even if the calendar has 31 rows. Without a row for today this is never the
  // last day.
  const bool isLastDay = todayReward && (nowOrder == info.days() || nowOrder == std::ssize(calendar));
  tomorrowReward =
      isLastDay ? dayOf(calendarOf(periodAfter(period)), 1) : dayOf(calendar, int64_t{nowOrder} + 1);
}

}  // namespace client
