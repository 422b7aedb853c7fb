// Sweeps every type of the hero trial at its highest beaten difficulty.
#pragma once

#include "client/Controller/Sweep/SweepScreen.h"
#include "client/View/UI/SweepHeroTrialPanel.h"
#include "proto/trial.pb.h"

namespace client {

class SweepHeroTrialPanelCtrl final : public SweepScreen<SweepHeroTrialPanel> {
 public:
  SweepHeroTrialPanelCtrl() : SweepScreen(SweepModel::TYPE_HERO_TRIAL) {}

 private:
  using Self = SweepHeroTrialPanelCtrl;

  void InitMode() override { InitHeroTrial(); }
  void DisposeMode() override { DisposeHeroTrial(); }
  void AskForCounts() override;
  void StepRefused(int command) override;
  void InitHeroTrial();
  void DisposeHeroTrial();

  void GetTrialInfoCpl(const proto::HeroPracticeInfoRes& info);
  void GetNextTrialNodeInfo();
  void TiralEnterNodeCpl(const proto::HeroPracticeEnterNodeRes* node);
  void CountTrial(const proto::HeroPracticeType& trial, int difficulty);
  void BreakOffCounting();

  void SweepHeroTrial();
  void DoSweepHeroTrial();
  void SweepTiralCpl(const proto::HeroPracticeSaoDangRes& result);

  Listeners listeners_;
  std::vector<proto::HeroPracticeType> trialInfos_;
  std::size_t trialInfoIndex_ = 1;  // from 1: the type whose difficulties are asked next
  std::vector<proto::HeroPracticeSaoDangReq> trialCanSweepIds_;
  std::size_t trialSweepIndex_ = 1;  // from 1: the entry swept next
};

}  // namespace client
