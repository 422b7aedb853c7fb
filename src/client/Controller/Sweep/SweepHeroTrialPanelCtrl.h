// Sweeps every type of the hero trial at its highest beaten difficulty.
#pragma once

#include "client/Controller/Sweep/SweepScreen.h"
#include "client/Logic/PendingRequests.h"
#include "client/View/UI/SweepHeroTrialPanel.h"
#include "proto/trial.pb.h"

namespace client {

class SweepHeroTrialPanelCtrl final : public SweepScreen<SweepHeroTrialPanel> {
 public:
  SweepHeroTrialPanelCtrl() : SweepScreen(SweepModel::TYPE_HERO_TRIAL) {}

 private:
  using Self = SweepHeroTrialPanelCtrl;

  // A question for one type's difficulties: which counting asked it, for the type at which index.
  struct NodeQuestion {
    int counting = 0;
    std::size_t index = 0;
    int64_t typeId = 0;
  };

  void InitMode() override { InitHeroTrial(); }
  void DisposeMode() override { DisposeHeroTrial(); }
  void AskForCounts() override;
  void InitHeroTrial();
  void DisposeHeroTrial();

  void GetTrialInfoCpl(const proto::HeroPracticeInfoRes& info);
  void GetNextTrialNodeInfo();
  void TiralEnterNodeCpl(const proto::HeroPracticeEnterNodeRes* node);
  std::optional<NodeQuestion> TakeAnsweredQuestion(const proto::HeroPracticeEnterNodeRes* node);
  std::optional<NodeQuestion> ResumeCounting(const proto::HeroPracticeEnterNodeRes* node);
  void TrialNodeFailed(const NodeQuestion& asked, const RequestFailure& failure);
  void CountTrial(const proto::HeroPracticeType& trial, int difficulty);
  void BreakOffCounting();

  void SweepHeroTrial();
  void DoSweepHeroTrial();
  void SweepTiralCpl(const proto::HeroPracticeSaoDangRes& result);

  // An answer counts only if it answers the question that the current counting asked last.
  bool isCurrent(const std::optional<NodeQuestion>& question) const {
    return question && question->counting == counting_ && question->index == trialInfoIndex_;
  }

  Listeners listeners_;
  // Counting again on a later info answer leaves the questions of the earlier counting on their way.
  PendingRequests<NodeQuestion> nodeQuestions_{
      CMD::HERO_PRACTICE_ENTER_NODE, *this,
      [this](const NodeQuestion& asked, const RequestFailure& failure) { TrialNodeFailed(asked, failure); }};
  // The question at which a status that could not be read broke the counting off, whose answer may still
  // come, and what had been counted before it.
  std::optional<NodeQuestion> brokenOff_;
  std::vector<WealthVo> brokenOffRewards_;
  int counting_ = 0;  // one more on every info answer that starts the counting
  std::vector<proto::HeroPracticeType> trialInfos_;
  std::size_t trialInfoIndex_ = 1;  // from 1: the type whose difficulties are asked next
  std::vector<proto::HeroPracticeSaoDangReq> trialCanSweepIds_;
  std::size_t trialSweepIndex_ = 1;  // from 1: the entry swept next
};

}  // namespace client
