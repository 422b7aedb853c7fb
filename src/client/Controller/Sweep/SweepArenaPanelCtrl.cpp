/*
 * Runs the arena sweep as a chain in which the answer to one request sends the next. The first
 * info answer fills the counts, and a tap then starts a challenge. While challenges remain, new
 * opponents are fetched and SweepArena decides again; once none remain, the same method claims the
 * score rewards.
 */
#include "client/Controller/Sweep/SweepArenaPanelCtrl.h"

#include "client/Logic/Network.h"

namespace client {
namespace {

constexpr int kArenaSwapKind = 1;
constexpr int kChallengeKind = 1;

}  // namespace

void SweepArenaPanelCtrl::InitArena() {
  ListenIn(listeners_, CMD::ARENA_INFO, &Self::GetArenaInfoCpl);
  ListenIn(listeners_, CMD::ARENA_CHALLENGE, &Self::ArenaChallengeCpl);
  ListenIn(listeners_, CMD::ARENA_CHANGE_ENEMY, &Self::ChangeEnemyCpl);
  ListenIn(listeners_, CMD::SWAP_ACTIONS_IN_BATCH, &Self::SwapActionsInBatchCpl);
  OnTap(Button_OK, &Self::SweepArena);
  AskForCounts();
}

void SweepArenaPanelCtrl::DisposeArena() { listeners_.clear(); }

void SweepArenaPanelCtrl::AskForCounts() { AskFor(CMD::ARENA_INFO); }

void SweepArenaPanelCtrl::GetArenaInfoCpl(const proto::ArenaInfoRes& info) {
  CountsArrived();
  restSweepTimes_ = info.residualtimes();
  arenaPlayers_ = info.arenaplayers();
  canGetScoreReward_ = info.cangetscorereward();
  swapIds_ = SweepUtil::GetSwapIDs(kArenaSwapKind);
}

// Both taps and answers come through here. Challenges go first, so the claim is reached only at a
// count of 0.
void SweepArenaPanelCtrl::SweepArena() {
  if (!CountsAreIn()) return;
  if (restSweepTimes_ > 0) return ChallengeWeakest();
  if (canGetScoreReward_) ClaimScoreRewards();
}

void SweepArenaPanelCtrl::ChallengeWeakest() {
  const proto::ArenaPlayer* opponent = ArenaRules::weakestOpponent(arenaPlayers_);
  // With no opponent to pick, nothing is sent and the chain rests until another tap.
  if (!opponent) return;
  proto::ArenaChallengeReq request;
  request.set_id(opponent->playerinfo().id());
  request.set_rank(opponent->rank());
  request.set_kind(kChallengeKind);
  Ask(CMD::ARENA_CHALLENGE, request);
}

void SweepArenaPanelCtrl::ClaimScoreRewards() {
  proto::SwapActionsInBatchReq request;
  for (const int64_t id : swapIds_) request.add_ids(static_cast<int>(id));
  Ask(CMD::SWAP_ACTIONS_IN_BATCH, request);
}

void SweepArenaPanelCtrl::ArenaChallengeCpl(const proto::ArenaChallengeRes& result) {
  restSweepTimes_ = result.residualtimes();
  // The count is the server's, not one kept here. At 1, new opponents are asked for and
  // ChangeEnemyCpl challenges again; at 0, the flag must be set before SweepArena, which would
  // otherwise claim nothing.
  if (restSweepTimes_ > 0) return Ask(CMD::ARENA_CHANGE_ENEMY);
  canGetScoreReward_ = true;
  SweepArena();
}

void SweepArenaPanelCtrl::ChangeEnemyCpl(const proto::ArenaChangeEnemyRes& offer) {
  arenaPlayers_ = offer.arenaplayers();
  SweepArena();
}

// What was claimed is the server's to show: the screen shows no rewards.
void SweepArenaPanelCtrl::SwapActionsInBatchCpl() { log("Arena: the score rewards are claimed"); }

}  // namespace client
