#include "client/Controller/Sweep/SweepHeroTrialPanelCtrl.h"

#include "client/Logic/Network.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace Text {
constexpr int RewardPreview = 13376031;
}

namespace {

int challengesPerType() { return AppConst::isCN() ? 2 : 3; }

}  // namespace

void SweepHeroTrialPanelCtrl::InitMode() {
  Listen(CMD::HERO_PRACTICE_INFO, &Self::GetTrialInfoCpl);
  Listen(CMD::HERO_PRACTICE_ENTER_NODE, &Self::TiralEnterNodeCpl);
  OnRefused(CMD::HERO_PRACTICE_ENTER_NODE, [this](int) { BreakOffCounting(); });
  Listen(CMD::HERO_PRACTICE_SAO_DANG, &Self::SweepTiralCpl);
  OnTap(Button_OK, &Self::SweepHeroTrial);
  Network::Send(CMD::HERO_PRACTICE_INFO);
}

void SweepHeroTrialPanelCtrl::GetTrialInfoCpl(const proto::HeroPracticeInfoRes& info) {
  if (isInSweep_) return;
  trialInfos_.assign(info.infos().begin(), info.infos().end());
  trialCanSweepIds_.clear();
  isCounted_ = false;
  restSweepTimes_ = 0;
  totalSweepTimes_ = 0;
  DropRewards();
  UpdateLabel();
  GetNextTrialNodeInfo();
}

void SweepHeroTrialPanelCtrl::GetNextTrialNodeInfo() {
  if (trialInfos_.empty()) {
    ShowPreview(LocaleMgr::getStr(Text::RewardPreview));
    return EndCounting();
  }
  proto::HeroPracticeEnterNodeReq request;
  request.set_nodeid(trialInfos_.front().typeid_());
  Network::Send(CMD::HERO_PRACTICE_ENTER_NODE, request);
}

void SweepHeroTrialPanelCtrl::TiralEnterNodeCpl(const proto::HeroPracticeEnterNodeRes* node) {
  if (trialInfos_.empty()) return;
  if (!node) {
    logWarn("Hero trial ", trialInfos_.front().typeid_(), " was answered without its difficulties");
    return BreakOffCounting();
  }
  totalSweepTimes_ += challengesPerType();
  if (const auto difficulty = SweepUtil::trialDifficulty(*node)) CountTrial(trialInfos_.front(), *difficulty);
  UpdateLabel();
  trialInfos_.pop_front();
  GetNextTrialNodeInfo();
}

void SweepHeroTrialPanelCtrl::CountTrial(const proto::HeroPracticeType& trial, int difficulty) {
  // A difficulty newer than our tables cannot be previewed, but the server can still sweep it.
  if (const auto row = StcMgr::getHeropracticeNanduVo(difficulty))
    AddRewards(WealthUtil::costStrToArr(row->winreward));
  if (trial.challengetimes() <= 0) return;
  proto::HeroPracticeSaoDangReq& request = trialCanSweepIds_.emplace_back();
  request.set_nanduid(difficulty);
  request.set_typeid_(trial.typeid_());
  restSweepTimes_ += trial.challengetimes();
}

// What has been counted can still be swept. Its preview must not turn up among the real rewards.
void SweepHeroTrialPanelCtrl::BreakOffCounting() {
  if (trialInfos_.empty()) return;
  trialInfos_.clear();
  DropRewards();
  EndCounting();
}

void SweepHeroTrialPanelCtrl::EndCounting() {
  isCounted_ = true;
  if (std::exchange(isTapWaiting_, false)) SweepHeroTrial();
}

void SweepHeroTrialPanelCtrl::SweepHeroTrial() {
  if (!isCounted_) {
    isTapWaiting_ = true;
    return;
  }
  if (!AcceptSweepTap(restSweepTimes_ != 0)) return;
  RemovePreview();
  DoSweepHeroTrial();
}

void SweepHeroTrialPanelCtrl::DoSweepHeroTrial() {
  if (trialCanSweepIds_.empty()) return ShowSweepDone();
  Network::Send(CMD::HERO_PRACTICE_SAO_DANG, trialCanSweepIds_.front());
}

void SweepHeroTrialPanelCtrl::SweepTiralCpl(const proto::HeroPracticeSaoDangRes& result) {
  if (!isInSweep_ || trialCanSweepIds_.empty()) return;
  AddRewards(result.rewards());
  AddNewRewardsItem(LocaleMgr::getStr(Text::SweepCompleted));
  trialCanSweepIds_.pop_front();
  restSweepTimes_ -= result.totaltimes();
  UpdateLabel();
  DoSweepHeroTrial();
}

}  // namespace client
