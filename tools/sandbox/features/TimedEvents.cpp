// How far a character has come in the timed events, and claiming their rewards.
#include <algorithm>

#include "client/Model/Activity/ActivityConsts.h"
#include "sandbox/features/EventCatalogue.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using namespace client::ActivityConsts;
using Reward = proto::StaticActivityReward;

// Nobody recharges or fights here, so a character's past follows from what it is.
constexpr int kRechargedPerVipLevel = 250;
// A character of level 42 counts as having fought 42 / 4 = 10 times.
constexpr int kLevelsPerArenaFight = 4;

// Kept by the game and not by a session, so all sessions read one catalogue and see the same
// events.
struct Running {
  static Running initial(Game& game) { return {eventCatalogue(game)}; }

  proto::StaticActivitysRes events;
};

struct Claims {
  // The key needs the event as well, because a reward's id is looked up only within its event. A
  // pair that is not there yet reads as 0.
  std::map<std::pair<int64_t, int64_t>, int> taken;  // by event and reward
};

const proto::StaticActivitysRes& runningEvents(Session& session) {
  return session.game().state<Running>().events;
}

// Computed afresh from the character, so progress rises as soon as its level does. VIP 3 counts as
// 3 * 250 = 750 recharged. A check point not listed gives 0, which still meets a condition that
// asks for 0.
int64_t achieved(const Character& character, int checkPoint) {
  switch (checkPoint) {
    case EVENT_PLAYER_LEVELUP: return character.level;
    case EVENT_ARENA_FIGHT: return character.level / kLevelsPerArenaFight;
    case EVENT_EXCHANGE_VIP: return character.vip;
    case EVENT_ACCU_RECHARGE:
    case EVENT_EXCHANGE_CHARGE:
    case EVENT_REPEAT_CHARGE: return character.vip * kRechargedPerVipLevel;
    default: return 0;
  }
}

// The earned part is at most the limit: all of it, none of it, or a capped number for recurring
// recharges.
struct Allowance {
  int64_t limit;   // claims in all
  int64_t earned;  // those of them that the character has a right to
};

Allowance allowanceOf(const Character& character, const Reward& reward) {
  // Only the first condition of a reward is looked at, and there must be one.
  const proto::ActivityFunction& condition = reward.function(0);
  const int64_t amount = achieved(character, condition.id());
  // Here para1 is the recharge per claim and para2 the highest number of claims. With 750
  // recharged, 200 per claim and at most 5, the character has earned 3. A para1 of 0 would divide
  // by zero.
  if (condition.id() == EVENT_REPEAT_CHARGE)
    return {condition.para2(), std::min(amount / condition.para1(), condition.para2())};
  // These conditions have their parameters the other way round: para1 is the number of claims and
  // para2 the threshold, or, for the gender conditions, the sex that may claim, where 0 admits
  // both.
  if (isAmong(condition.id(), exchangeArr)) {
    const bool isOpen = isAmong(condition.id(), genderInfoArr)
                            ? condition.para2() == 0 || condition.para2() == character.sex
                            : amount >= condition.para2();
    return {condition.para1(), isOpen ? condition.para1() : 0};
  }
  // Other rewards can be had once, unless they are exchanges. An unmet condition keeps the limit,
  // so the reward shows as out of reach and not as completed.
  const int64_t limit = reward.kind() == kExchangeKind ? reward.swaptimes() : 1;
  return {limit, amount >= condition.para1() ? limit : 0};
}

proto::ActivityReward stateOf(Session& session, int64_t eventId, const Reward& reward) {
  const int taken = session.state<Claims>().taken[{eventId, reward.id()}];
  const auto [limit, earned] = allowanceOf(session.character(), reward);
  proto::ActivityReward state;
  state.set_id(reward.id());
  // The limit is tested first, so a spent reward reads as complete. With a limit of 5 and 3
  // earned, 2 taken can be claimed, 3 taken cannot, and 5 taken is complete.
  state.set_status(taken >= limit ? STATUS_CPL : taken < earned ? STATUS_CAN_REWARD : STATUS_CAN_NOT_REWARD);
  state.set_swaptimes(taken);

  const int checkPoint = reward.function(0).id();
  const int64_t amount = achieved(session.character(), checkPoint);
  const bool isOldExchange = isAmong(checkPoint, exchangeArr);
  proto::ActivityProgress& progress = *state.add_progress();
  progress.set_kind(checkPoint);
  // The two values swap places for the exchanges, to stand where their condition has the claim
  // count and the threshold.
  progress.set_para1(isOldExchange ? taken : amount);
  progress.set_para2(isOldExchange ? amount : taken);
  return state;
}

void listStates(Session& session) {
  proto::ActivityGetInfosRes reply;
  for (const proto::StaticActivity& event : runningEvents(session).acs()) {
    proto::ActivityInfo& info = *reply.add_info();
    info.set_id(event.id());
    for (const Reward& reward : event.ar()) *info.add_reward() = stateOf(session, event.id(), reward);
  }
  session.reply(reply);
}

// Null for an unknown reward, and once its claim time is over.
const Reward* findReward(Session& session, int64_t eventId, int64_t rewardId) {
  const auto& events = runningEvents(session).acs();
  const auto event = std::ranges::find(events, eventId, &proto::StaticActivity::id);
  if (event == events.end()) return nullptr;
  // An end of 0 means there is none. A claim in the very second of the end is still accepted.
  if (event->award_endtm() != 0 && session.game().clock().now() > event->award_endtm()) return nullptr;
  const auto reward = std::ranges::find(event->ar(), rewardId, &Reward::id);
  return reward == event->ar().end() ? nullptr : &*reward;
}

void claim(Session& session, const proto::ActivityRewardFinishReq& request) {
  const Reward* reward = findReward(session, request.aid(), request.rid());
  if (!reward) return session.refuse(EC::PARAM_ERROR);
  // Any position but 2 and 3 means the first choice. A choice that the reward does not offer is an
  // empty text, refused below.
  const std::string& option = request.pos() == 2   ? reward->reward2()
                              : request.pos() == 3 ? reward->reward3()
                                                   : reward->reward();
  // Looked up after findReward, so unknown ids leave no entry behind. The reference stays valid
  // through the later lookup in stateOf, as a std::map does not move its entries.
  int& taken = session.state<Claims>().taken[{request.aid(), request.rid()}];
  // With 3 earned and 1 taken, one request may claim up to 2.
  const int64_t due = allowanceOf(session.character(), *reward).earned - taken;
  // The lower bound matters as much as the upper: a negative count would turn the price and the
  // reward round.
  if (option.empty() || request.count() < 1 || request.count() > due) return session.refuse(EC::PARAM_ERROR);
  // Paid before anything is counted or granted, so a failed charge leaves the claim as it was.
  if (!session.charge(multiplied(parseCost(reward->pay(), Diamonds::Plain), request.count()))) return;
  taken += request.count();
  session.grant(multiplied(parseCost(option, Diamonds::Plain), request.count()));

  // Built after the count has been raised, so the client receives the state that follows this
  // claim.
  proto::ActivityRewardNotify change;
  change.set_aid(request.aid());
  *change.mutable_reward() = stateOf(session, request.aid(), *reward);
  // The client redraws when the claim is confirmed, so the new state goes first. It then takes a recurring
  // reward for finished, which the second push puts right.
  session.push(CMD::ACTIVITY_REWARD_NOTIFY, change);
  session.confirm();
  if (reward->function(0).id() == EVENT_REPEAT_CHARGE) session.push(CMD::ACTIVITY_REWARD_NOTIFY, change);
}

}  // namespace

void addTimedEvents(Game& game) {
  game.On(CMD::STATIC_ACTIVITYS, [](Session& session) { session.reply(runningEvents(session)); });
  game.On(CMD::ACTIVITY_GET_INFOS, listStates);
  game.On(CMD::ACTIVITY_REWARD_FINISH, claim);
}

}  // namespace sandbox
