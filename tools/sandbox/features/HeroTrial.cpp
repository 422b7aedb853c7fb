// The hero trial: a few challenges of each type, all of which one sweep spends.
#include "client/Stc/StcMgr.h"
#include "proto/trial.pb.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using client::StcHeropracticeNanduVo;
using client::StcMgr;

constexpr int kFeature = 41400;
constexpr int kChallenges = 3;
constexpr int kChallengesInChina = 2;
constexpr int kLocked = 0;
constexpr int kBeaten = 1;

struct Trials {
  // Each type in the difficulty table gets the full count. Several difficulties share a type and
  // write the same number again, which changes nothing.
  static Trials initial(Session& session) {
    Trials trials;
    for (const StcHeropracticeNanduVo& difficulty : StcMgr::getHeropracticeNanduTable())
      trials.challengesLeft[difficulty.type1] =
          session.game().options().isCN ? kChallengesInChina : kChallenges;
    return trials;
  }

  // A swept type stays in the map with 0, so sendTypes still lists it.
  std::map<int64_t, int> challengesLeft;  // by type
};

// No fight is recorded: the level alone decides, and reaching the lock level exactly is enough.
bool hasBeaten(const Character& character, const StcHeropracticeNanduVo& difficulty) {
  return difficulty.locklevel <= character.level;
}

void sendTypes(Session& session) {
  if (!session.character().hasOpened(kFeature)) return session.refuse(EC::FUNCTION_NOT_OPEN);
  proto::HeroPracticeInfoRes reply;
  for (const auto& [type, left] : session.state<Trials>().challengesLeft) {
    proto::HeroPracticeType& info = *reply.add_infos();
    info.set_typeid_(type);
    info.set_challengetimes(left);
  }
  session.reply(reply);
}

void sendDifficulties(Session& session, const proto::HeroPracticeEnterNodeReq& request) {
  proto::HeroPracticeEnterNodeRes reply;
  for (const auto& row : StcMgr::getVoArrByColumnValue<StcHeropracticeNanduVo>("type1", request.nodeid())) {
    proto::HeroPracticeNandu& difficulty = *reply.add_nanduinfos();
    difficulty.set_id(row.id);
    difficulty.set_state(hasBeaten(session.character(), row) ? kBeaten : kLocked);
  }
  // A type without rows in the table leaves the list empty, which is how an unknown type is
  // noticed.
  if (reply.nanduinfos().empty()) return session.refuse(EC::PARAM_ERROR);
  session.reply(reply);
}

void sweep(Session& session, const proto::HeroPracticeSaoDangReq& request) {
  const auto difficulty = StcMgr::getHeropracticeNanduVo(request.nanduid());
  // The request names both the difficulty and its type, and the two must agree with the table.
  if (!difficulty || difficulty->type1 != request.typeid_()) return session.refuse(EC::PARAM_ERROR);
  if (!hasBeaten(session.character(), *difficulty)) return session.refuse(EC::PLAYER_LEVEL_LIMIT);
  // The exchange takes all that is left and stores 0 in one step. It has to follow the checks
  // above, or a refused sweep would cost the day's challenges. A count that was already 0 stays 0.
  const int times = std::exchange(session.state<Trials>().challengesLeft[difficulty->type1], 0);
  if (times == 0) return session.refuse(EC::SOURCE_NOT_ENOUGH);

  // With 3 challenges left, a reward of 100 becomes 300. The same list is granted and shown in the
  // reply, so the two cannot differ.
  const Amounts rewards = multiplied(parseCost(difficulty->winreward), times);
  session.grant(rewards);
  proto::HeroPracticeSaoDangRes reply;
  addRewards(*reply.mutable_rewards(), rewards);
  reply.set_totaltimes(times);
  session.reply(reply);
}

}  // namespace

void addHeroTrial(Game& game) {
  game.On(CMD::HERO_PRACTICE_INFO, sendTypes);
  game.On(CMD::HERO_PRACTICE_ENTER_NODE, sendDifficulties);
  game.On(CMD::HERO_PRACTICE_SAO_DANG, sweep);
}

}  // namespace sandbox
