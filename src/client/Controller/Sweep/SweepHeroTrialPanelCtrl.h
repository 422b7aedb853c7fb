// Sweeps every type of the hero trial at its highest beaten difficulty.
#pragma once

#include <deque>

#include "client/Controller/Sweep/SweepScreen.h"
#include "client/View/UI/SweepHeroTrialPanel.h"

namespace client {

class SweepHeroTrialPanelCtrl final : public SweepScreen<SweepHeroTrialPanel> {
 public:
  SweepHeroTrialPanelCtrl() : SweepScreen(SweepModel::TYPE_HERO_TRIAL) {}

 private:
  using Self = SweepHeroTrialPanelCtrl;

  void InitMode() override;

  void GetTrialInfoCpl(const proto::HeroPracticeInfoRes& info);
  void GetNextTrialNodeInfo();
  void TiralEnterNodeCpl(const proto::HeroPracticeEnterNodeRes* node);
  void CountTrial(const proto::HeroPracticeType& trial, int difficulty);
  void BreakOffCounting();
  void EndCounting();

  void SweepHeroTrial();
  void DoSweepHeroTrial();
  void SweepTiralCpl(const proto::HeroPracticeSaoDangRes& result);

  // The request in hand is for the first of each queue.
  std::deque<proto::HeroPracticeType> trialInfos_;
  std::deque<proto::HeroPracticeSaoDangReq> trialCanSweepIds_;
  bool isCounted_ = false;
  bool isTapWaiting_ = false;
};

}  // namespace client
