#include "client/Controller/Sweep/SweepHeroTrialPanelCtrl.h"

#include "client/Logic/Network.h"
#include "client/Model/Sweep/HeroTrialRules.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace {

int challengesPerType() { return AppConst::isCN() ? 2 : 3; }

}  // namespace

void SweepHeroTrialPanelCtrl::InitHeroTrial() {
  ListenIn(listeners_, CMD::HERO_PRACTICE_INFO, &Self::GetTrialInfoCpl);
  HearIn(listeners_, CMD::HERO_PRACTICE_ENTER_NODE, &Self::TiralEnterNodeCpl);
  ListenIn(listeners_, CMD::HERO_PRACTICE_SAO_DANG, &Self::SweepTiralCpl);
  AskForCounts();
  OnTap(Button_OK, &Self::SweepHeroTrial);
  DropRewards();
}

void SweepHeroTrialPanelCtrl::DisposeHeroTrial() { listeners_.clear(); }

void SweepHeroTrialPanelCtrl::AskForCounts() { AskFor(CMD::HERO_PRACTICE_INFO); }

void SweepHeroTrialPanelCtrl::GetTrialInfoCpl(const proto::HeroPracticeInfoRes& info) {
  if (isInSweep_) return;
  CountingStarts();
  ++counting_;
  brokenOff_.reset();
  brokenOffRewards_.clear();
  trialInfos_.assign(info.infos().begin(), info.infos().end());
  trialInfoIndex_ = 1;
  trialCanSweepIds_.clear();
  trialSweepIndex_ = 1;
  restSweepTimes_ = 0;
  totalSweepTimes_ = 0;
  DropRewards();
  UpdateLabel();
  GetNextTrialNodeInfo();
}

void SweepHeroTrialPanelCtrl::GetNextTrialNodeInfo() {
  if (isSweepEnd_) return;
  if (trialInfoIndex_ > trialInfos_.size()) {
    ShowPreview(LocaleMgr::getStr(Text::TrialRewardPreview));
    return CountsArrived();
  }
  proto::HeroPracticeEnterNodeReq request;
  request.set_nodeid(trialInfos_[trialInfoIndex_ - 1].typeid_());
  nodeQuestions_.add({counting_, trialInfoIndex_, request.nodeid()});
  AskForMatched(CMD::HERO_PRACTICE_ENTER_NODE, request);
}

void SweepHeroTrialPanelCtrl::TiralEnterNodeCpl(const proto::HeroPracticeEnterNodeRes* node) {
  auto question = TakeAnsweredQuestion(node);
  if (!question) question = ResumeCounting(node);
  if (!isCurrent(question)) return;
  const proto::HeroPracticeType& trial = trialInfos_[trialInfoIndex_ - 1];
  if (!node) {
    logWarn("Hero trial ", trial.typeid_(), " was answered without its difficulties");
    return BreakOffCounting();
  }
  totalSweepTimes_ += challengesPerType();
  if (const auto difficulty = HeroTrialRules::trialDifficulty(*node)) CountTrial(trial, *difficulty);
  UpdateLabel();
  ++trialInfoIndex_;
  GetNextTrialNodeInfo();
}

// The answer does not say which question it answers, but its difficulties name their type, so one that
// comes twice is not taken for the next type's. One that names no known type is the oldest question's,
// if it answers a question of this screen at all.
std::optional<SweepHeroTrialPanelCtrl::NodeQuestion> SweepHeroTrialPanelCtrl::TakeAnsweredQuestion(
    const proto::HeroPracticeEnterNodeRes* node) {
  const auto named = node ? HeroTrialRules::typeOf(*node) : std::nullopt;
  if (!named) {
    if (!RequestOwners::answers(asker(), CMD::HERO_PRACTICE_ENTER_NODE.number)) return std::nullopt;
    return nodeQuestions_.takeOldest();
  }
  return nodeQuestions_.takeFirst([named](const NodeQuestion& asked) { return asked.typeId == *named; });
}

// A status that could not be read ended the counting at a type whose answer may yet come, naming the type:
// unless a sweep has begun, the counting goes on from there with what it had counted.
std::optional<SweepHeroTrialPanelCtrl::NodeQuestion> SweepHeroTrialPanelCtrl::ResumeCounting(
    const proto::HeroPracticeEnterNodeRes* node) {
  if (!brokenOff_ || !node || isInSweep_ || brokenOff_->counting != counting_) return std::nullopt;
  if (HeroTrialRules::typeOf(*node) != brokenOff_->typeId) return std::nullopt;
  CountingStarts();
  trialInfoIndex_ = brokenOff_->index;
  AddRewards(std::exchange(brokenOffRewards_, {}));
  return std::exchange(brokenOff_, std::nullopt);
}

void SweepHeroTrialPanelCtrl::CountTrial(const proto::HeroPracticeType& trial, int difficulty) {
  // A difficulty newer than our tables cannot be previewed, but the server can still sweep it.
  if (const auto row = StcMgr::getHeropracticeNanduVo(difficulty))
    AddRewards(WealthUtil::costStrToArr(row->winreward.text()));
  if (trial.challengetimes() <= 0) return;
  proto::HeroPracticeSaoDangReq& request = trialCanSweepIds_.emplace_back();
  request.set_nanduid(difficulty);
  request.set_typeid_(trial.typeid_());
  restSweepTimes_ += trial.challengetimes();
}

// Refused, or answered unreadably: the counting ends at that type. A status that could not be read may
// have answered another command, so the question's own answer may still come.
void SweepHeroTrialPanelCtrl::TrialNodeFailed(const NodeQuestion& asked, const RequestFailure& failure) {
  if (!isCurrent(asked)) return;
  if (failure.kind == RequestFailure::UnreadableStatus) brokenOff_ = asked;
  BreakOffCounting();
}

// What has been counted can still be swept. Its preview must not turn up among the real rewards.
void SweepHeroTrialPanelCtrl::BreakOffCounting() {
  if (trialInfoIndex_ > trialInfos_.size()) return;
  trialInfoIndex_ = trialInfos_.size() + 1;
  brokenOffRewards_ = TakeRewards();
  CountsArrived();
}

void SweepHeroTrialPanelCtrl::SweepHeroTrial() {
  if (!CountsAreIn() || !AcceptSweepTap(restSweepTimes_ != 0)) return;
  DoSweepHeroTrial();
}

void SweepHeroTrialPanelCtrl::DoSweepHeroTrial() {
  if (isSweepEnd_) return;
  RemovePreview();
  if (trialSweepIndex_ > trialCanSweepIds_.size()) return ShowSweepDone();
  Ask(CMD::HERO_PRACTICE_SAO_DANG, trialCanSweepIds_[trialSweepIndex_ - 1]);
}

void SweepHeroTrialPanelCtrl::SweepTiralCpl(const proto::HeroPracticeSaoDangRes& result) {
  if (!isInSweep_ || trialSweepIndex_ > trialCanSweepIds_.size()) return;
  AddRewards(result.rewards());
  AddNewRewardsItem(LocaleMgr::getStr(Text::SweepCompleted));
  ++trialSweepIndex_;
  restSweepTimes_ -= result.totaltimes();
  UpdateLabel();
  DoSweepHeroTrial();
}

}  // namespace client
