// The arena: challenges against the rivals earn a score, and the score earns rewards.
#include <algorithm>
#include <set>

#include "client/Stc/StcMgr.h"
#include "proto/arena.pb.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using client::StcMgr;
using client::StcSwapActionVo;

constexpr int kFeature = 50200;
constexpr int kChallenges = 10;
constexpr size_t kOpponents = 4;
constexpr int kRanksBetweenRivals = 25;
constexpr int kReputation = 5;  // the wealth kind
constexpr int kReputationPerPoint = 10;
constexpr int kPointsForWin = 2;
constexpr int kPointsForLoss = 1;

// One character's standing. The opponents point into the roster, so the roster's rivals must stay
// where they are in memory while this is in use.
struct Standing {
  int challengesLeft = kChallenges;
  int score = 0;
  std::vector<const Character*> opponents;
  std::set<int64_t> claimed;  // by the score that they need, so that a new level bracket gives none twice
};

// A condition such as "1|23:0:2;2|12" asks for a score of 2 and level 12.
int64_t scoreNeeded(const StcSwapActionVo& action) {
  // Takes the part before the first semicolon, "1|23:0:2", and reads what follows its last colon,
  // the 2. Without a semicolon the whole text is searched.
  const std::string condition = action.condition.text();
  const std::string first = condition.substr(0, condition.find(';'));
  return client::Cell(first.substr(first.rfind(':') + 1)).number();
}

// Reads what follows the last bar, which is the 12 of the example above.
int64_t levelNeeded(const StcSwapActionVo& action) {
  const std::string condition = action.condition.text();
  return client::Cell(condition.substr(condition.rfind('|') + 1)).number();
}

// Serves both the flag in the arena info and the claim itself, so the client is not shown a reward
// that a claim would then pass over.
bool canClaim(Session& session, const StcSwapActionVo& action) {
  const Standing& standing = session.state<Standing>();
  return levelNeeded(action) <= session.character().level && scoreNeeded(action) <= standing.score &&
         !standing.claimed.contains(scoreNeeded(action));
}

int rankOf(const Game& game, const Character& rival) {
  // The rank comes from the rival's position in the roster, so the reference must be to an element
  // of rivals() and not to a copy. The first rival has rank 1, the second 26, the third 51.
  return 1 + kRanksBetweenRivals * static_cast<int>(&rival - game.roster().rivals().data());
}

void drawOpponents(Session& session, google::protobuf::RepeatedPtrField<proto::ArenaPlayer>& listed) {
  // Replaces the list that challenge checks against. Only pointers are shuffled, so the roster
  // keeps its order and each rival its rank.
  std::vector<const Character*>& opponents = session.state<Standing>().opponents;
  opponents.clear();
  for (const Character& rival : session.game().roster().rivals()) opponents.push_back(&rival);
  std::ranges::shuffle(opponents, session.game().random());
  // The roster must have at least this many rivals, because a shorter list would be filled up with
  // null pointers.
  opponents.resize(kOpponents);
  for (const Character* rival : opponents) {
    proto::ArenaPlayer& opponent = *listed.Add();
    opponent.set_rank(rankOf(session.game(), *rival));
    *opponent.mutable_playerinfo() = rival->playerInfo();
  }
}

void sendStanding(Session& session) {
  if (!session.character().hasOpened(kFeature)) return session.refuse(EC::FUNCTION_NOT_OPEN);
  proto::ArenaInfoRes reply;
  reply.set_residualtimes(session.state<Standing>().challengesLeft);
  // Every look at the arena draws anew, so an opponent from an earlier list may no longer be open
  // to challenge.
  drawOpponents(session, *reply.mutable_arenaplayers());
  reply.set_cangetscorereward(
      std::ranges::any_of(StcMgr::getSwapActionTable(),
                          [&](const StcSwapActionVo& action) { return canClaim(session, action); }));
  session.reply(reply);
}

void changeOpponents(Session& session) {
  if (!session.character().hasOpened(kFeature)) return session.refuse(EC::FUNCTION_NOT_OPEN);
  proto::ArenaChangeEnemyRes reply;
  drawOpponents(session, *reply.mutable_arenaplayers());
  session.reply(reply);
}

void challenge(Session& session, const proto::ArenaChallengeReq& request) {
  Standing& standing = session.state<Standing>();
  // The list is filled only after sendStanding or changeOpponents has checked the feature, so this
  // search also turns away a character that has not opened the arena. The rank must be the one
  // that was listed with the rival.
  const auto opponent = std::ranges::find(standing.opponents, request.id(), &Character::id);
  if (opponent == standing.opponents.end() || rankOf(session.game(), **opponent) != request.rank())
    return session.refuse(EC::PARAM_ERROR);
  if (standing.challengesLeft == 0) return session.refuse(EC::SOURCE_NOT_ENOUGH);

  // No fight is played out: the higher ability wins, and a tie goes to the player. A win gives 2
  // points and 20 reputation, a loss 1 point and 10.
  const int points = session.character().ability() >= (*opponent)->ability() ? kPointsForWin : kPointsForLoss;
  const Amounts drops = {{kReputation, 0, points * kReputationPerPoint}};
  standing.score += points;
  session.grant(drops);
  proto::ArenaChallengeRes reply;
  reply.set_residualtimes(--standing.challengesLeft);
  addRewards(*reply.mutable_drops(), drops);
  session.reply(reply);
}

// Clients ask for a whole bracket; what is not earned, or already claimed, is passed over.
void claimScoreRewards(Session& session, const proto::SwapActionsInBatchReq& request) {
  proto::SwapActionsInBatchRes reply;
  for (const int id : request.ids()) {
    const auto action = StcMgr::getSwapActionVo(id);
    if (!action || !canClaim(session, *action)) continue;
    // Noted before the next id is looked at, so an id repeated in the batch, or another row that
    // needs the same score, is passed over.
    session.state<Standing>().claimed.insert(scoreNeeded(*action));
    session.grant(rollDrop(action->drop_id, session.game().random()));
    proto::SwapActionCount& claim = *reply.add_info();
    claim.set_id(id);
    claim.set_count(1);
  }
  // A batch in which nothing could be claimed is refused; one claim is enough for a reply, which
  // lists only the ids that went through.
  if (reply.info().empty()) return session.refuse(EC::SOURCE_NOT_ENOUGH);
  session.reply(reply);
}

}  // namespace

void addArena(Game& game) {
  game.On(CMD::ARENA_INFO, sendStanding);
  game.On(CMD::ARENA_CHANGE_ENEMY, changeOpponents);
  game.On(CMD::ARENA_CHALLENGE, challenge);
  game.On(CMD::SWAP_ACTIONS_IN_BATCH, claimScoreRewards);
}

}  // namespace sandbox
