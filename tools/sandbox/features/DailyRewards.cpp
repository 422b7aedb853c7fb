// The daily sign-in, and buying back the rewards of features that were missed.
#include <algorithm>
#include <cmath>

#include "client/Common/FeatureIds.h"
#include "client/Stc/StcMgr.h"
#include "proto/sign.pb.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using client::StcMgr;
using client::StcSigninRewardVo;

// The start of the day of the last sign-in, or 0 before the first. Comparing it with the clock's
// dayStart opens the sign-in again when the day changes, with no reset needed.
struct SignIns {
  int64_t lastDayStart = 0;
};

bool servesLevel(const StcSigninRewardVo& row, int level) {
  const std::string band = row.levelPara.text();
  // A band such as "10:50" includes both ends. The first stoi stops at the colon; without a colon
  // the second reads the same text, so the band is that one level.
  return std::stoi(band) <= level && level <= std::stoi(band.substr(band.find(':') + 1));
}

// The China edition's cycles run with the months here.
proto::GetSignInInfoRes calendarOf(Session& session) {
  const Clock& clock = session.game().clock();
  const std::chrono::year_month_day today = clock.date();
  // The calendar fields convert to unsigned only when asked explicitly, hence the two casts.
  const auto number = [](auto field) { return static_cast<int>(static_cast<unsigned>(field)); };
  proto::GetSignInInfoRes info;
  // Only one of turn and month is set, and rewardOfToday tells from that which column to search
  // and whether level bands apply.
  if (session.game().options().isCN) {
    info.set_turn(number(today.month()));
  } else {
    info.set_month(number(today.month()));
  }
  info.set_noworder(number(today.day()));
  // The last day of the month is also its length, so February gives 29 in a leap year.
  info.set_days(number((today.year() / today.month() / std::chrono::last).day()));
  info.set_signin(session.state<SignIns>().lastDayStart == clock.dayStart());
  return info;
}

std::optional<StcSigninRewardVo> rewardOfToday(const proto::GetSignInInfoRes& info, int level) {
  auto rows = info.has_turn() ? StcMgr::getVoArrByColumnValue<StcSigninRewardVo>("turn", info.turn())
                              : StcMgr::getVoArrByColumnValue<StcSigninRewardVo>("month", info.month());
  if (!info.has_turn()) std::erase_if(rows, [&](const auto& row) { return !servesLevel(row, level); });
  std::ranges::stable_sort(rows, {}, &StcSigninRewardVo::order);
  // A table with 30 rows has nothing for day 31. Days count from 1 and rows from 0, hence the step
  // down by one.
  if (info.noworder() > std::ssize(rows)) return std::nullopt;
  return rows[info.noworder() - 1];
}

void signIn(Session& session) {
  const Character& character = session.character();
  if (!character.hasOpened(client::Feature::SignIn)) return session.refuse(EC::FUNCTION_NOT_OPEN);
  const proto::GetSignInInfoRes info = calendarOf(session);
  const auto today = rewardOfToday(info, character.level);
  proto::SignInRes result;
  // A second try on the same day, or a day without a reward, is answered with success false and
  // not refused.
  result.set_success(today && !info.signin());
  if (result.success()) {
    session.state<SignIns>().lastDayStart = session.game().clock().dayStart();
    // If viplimit is 3 and vipmulti is 2, a reward of 100 becomes 200 from VIP 3 upwards and stays
    // 100 below.
    session.grant(
        multiplied(parseCost(today->reward), character.vip >= today->viplimit ? today->vipmulti : 1));
  }
  session.reply(result);
}

// As the id in a request, this asks for all features that are not yet retrieved.
constexpr int kEveryFeature = 0;
constexpr int kWithGold = 1;
constexpr int kWithDiamonds = 2;

// The rewards are those of a single missed run. listMissed shows them as they stand, and retrieve
// multiplies them by the count.
struct Missed {
  int featureId;
  int count;
  std::string_view rewards;
  bool retrieved = false;
};

struct MissedFeatures {
  static MissedFeatures initial(Session& session) {
    // A character without the feature gets an empty list, so listMissed has nothing to show and
    // retrieve refuses.
    if (!session.character().hasOpened(client::Feature::Retrieval)) return {};
    return {{{13001, 3, "1:0:20000|20:32000:5"},
             {41700, 2, "1:0:45000"},
             {41500, 1, "12:0:1500|20:60114:20|1:0:80000"},
             {40720, 2, "20:19020:5|20:60110:10"},
             {30121, 1, "15:0:300|20:41000:15"},
             {50800, 1, "50:0:1200|70:0:40"}}};
  }

  std::vector<Missed> all;
};

void listMissed(Session& session) {
  const auto setCount = [](proto::RetrivalCount& entry, int featureId, int value) {
    entry.set_key(featureId);
    entry.set_value(value);
  };
  proto::RetrivalInfoRes info;
  for (const Missed& missed : session.state<MissedFeatures>().all) {
    proto::RetrivalRewards& entry = *info.add_res();
    entry.set_key(missed.featureId);
    addRewards(*entry.mutable_value(), parseCost(missed.rewards));
    // One retrieval takes back all runs of a feature together, so this is 0 or 1 whatever the
    // count is.
    setCount(*info.add_nownum(), missed.featureId, missed.retrieved ? 1 : 0);
    setCount(*info.add_num(), missed.featureId, missed.count);
  }
  session.reply(info);
}

// Halves go down.
Amounts shareOf(Amounts amounts, double share) {
  // Taking off 0.5 before rounding up gives the nearest whole number: 2.5 becomes 2 and 2.8
  // becomes 3.
  for (Amount& amount : amounts)
    amount.count = static_cast<int64_t>(std::ceil(static_cast<double>(amount.count) * share - 0.5));
  return amounts;
}

void retrieve(Session& session, const proto::RetrivalRewardReq& request) {
  if (request.kind() != kWithGold && request.kind() != kWithDiamonds) return session.refuse(EC::PARAM_ERROR);
  const bool withGold = request.kind() == kWithGold;
  // Points into the session's list, which does not change in size before the marks are set below.
  std::vector<Missed*> chosen;
  Amounts cost;
  Amounts rewards;
  for (Missed& missed : session.state<MissedFeatures>().all) {
    if (missed.retrieved || (request.id() != kEveryFeature && request.id() != missed.featureId)) continue;
    // Every listed feature needs a row of prices, since value() throws without one.
    const auto prices = StcMgr::getSourceRetrivalVo(missed.featureId).value();
    chosen.push_back(&missed);
    std::ranges::copy(
        multiplied(parseCost(withGold ? prices.gold_price : prices.diamond_price), missed.count),
        std::back_inserter(cost));
    // The share applies to the total of all runs and not to each run: 3 runs of 20000 at a share
    // of 0.5 give 30000.
    std::ranges::copy(shareOf(multiplied(parseCost(missed.rewards), missed.count),
                              (withGold ? prices.gold_per : prices.diamond_per).decimal()),
                      std::back_inserter(rewards));
  }
  if (chosen.empty()) return session.refuse(EC::PARAM_ERROR);
  // Payment comes before the marks and the grant, so a failed charge leaves every feature open for
  // another try.
  if (!session.charge(cost)) return;
  for (Missed* missed : chosen) missed->retrieved = true;
  session.grant(rewards);
  session.confirm();
}

}  // namespace

void addDailyRewards(Game& game) {
  game.On(CMD::GET_SIGN_IN_INFO, [](Session& session) { session.reply(calendarOf(session)); });
  game.On(CMD::SIGN_IN, signIn);
  game.On(CMD::RETRIVAL_INFO, listMissed);
  game.On(CMD::RETRIVAL_REWARD, retrieve);
}

}  // namespace sandbox
