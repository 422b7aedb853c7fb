// Spends the arena's challenges on the weakest opponents, then claims the score rewards. It shows neither
// progress nor rewards, and every tap takes a step from wherever things stand.
#pragma once

#include "client/Controller/Sweep/SweepScreen.h"
#include "client/Model/Sweep/ArenaRules.h"
#include "client/View/UI/SweepArenaPanel.h"
#include "proto/arena.pb.h"

namespace client {

class SweepArenaPanelCtrl final : public SweepScreen<SweepArenaPanel> {
 public:
  SweepArenaPanelCtrl() : SweepScreen(SweepModel::TYPE_ARNEA) {}

 private:
  using Self = SweepArenaPanelCtrl;

  void InitMode() override { InitArena(); }
  void DisposeMode() override { DisposeArena(); }
  void AskForCounts() override;
  void InitArena();
  void DisposeArena();
  void GetArenaInfoCpl(const proto::ArenaInfoRes& info);
  void SweepArena();
  void ChallengeWeakest();
  void ClaimScoreRewards();
  void ArenaChallengeCpl(const proto::ArenaChallengeRes& result);
  void ChangeEnemyCpl(const proto::ArenaChangeEnemyRes& offer);
  void SwapActionsInBatchCpl();

  Listeners listeners_;
  ArenaRules::ArenaPlayers arenaPlayers_;
  bool canGetScoreReward_ = false;
  std::vector<int64_t> swapIds_;
};

}  // namespace client
