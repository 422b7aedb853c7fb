/*
 * Counts the sweeps left, previews the rewards of the stage before the current one, and after a
 * tap sweeps that stage once per answer until the count is 0. The current stage comes from the
 * info answer or, if that names none, from a second question. Both ways meet in
 * PetWakeupSetCurStage, which opens the button to taps.
 */
#include "client/Controller/Sweep/SweepPetAwakenRoadPanelCtrl.h"

#include "client/Logic/Network.h"
#include "client/Model/Player/VipModel.h"
#include "client/Model/Sweep/PetRoadRules.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace {

constexpr int kDailySweepsPrivilege = 11420;

std::string previewCaption(const StcPetWakeupPlayStageVo& stage) {
  // A chapter that is not in the tables leaves only its name out of the caption.
  const auto chapter = StcMgr::getPetWakeupPlayChapterVo(stage.chapter_id);
  return concat(LocaleMgr::getStr(Text::PetRoadBeforeChapterName),
                chapter ? LocaleMgr::getStr(chapter->name) : "", ' ',
                LocaleMgr::getStr(Text::PetRoadAfterChapterName));
}

}  // namespace

void SweepPetAwakenRoadPanelCtrl::InitMode() {
  ShowWealthIcon(Sprite_RewardIcon, rewardWVo_);
  UpdateCoins();
  InitPetAwakeRoad();
}

void SweepPetAwakenRoadPanelCtrl::InitPetAwakeRoad() {
  ListenIn(listeners_, CMD::GET_PET_WAKEUP_PLAY, &Self::PetWakeupPlayInfoCpl);
  ListenIn(listeners_, CMD::PET_WAKEUP_PLAY_EVALUATE, &Self::PetWakeupPlayEvaluateCpl);
  ListenIn(listeners_, CMD::PET_WAKEUP_PLAY_SAODANG, &Self::PetWakeupPlaySaodangCpl);
  // Rewards still waiting from an earlier opening would otherwise turn up in the preview block.
  DropRewards();
  AskForCounts();
  OnTap(Button_OK, &Self::SweepPetAwakeRoad);
}

void SweepPetAwakenRoadPanelCtrl::DisposePetAwakeRoad() { listeners_.clear(); }

void SweepPetAwakenRoadPanelCtrl::AskForCounts() { AskFor(CMD::GET_PET_WAKEUP_PLAY); }

void SweepPetAwakenRoadPanelCtrl::UpdateCoins() { Label_RewardCount.setText(concat(rewardWVo_.hadCount())); }

void SweepPetAwakenRoadPanelCtrl::PetWakeupPlayInfoCpl(const proto::GetPetWakeupPlayRes& info) {
  // A late info answer must not overwrite the count that a running sweep is counting down.
  if (isInSweep_) return;
  CountingStarts();
  restSweepTimes_ = info.restcounts();
  // This total only feeds the label, so a missing value shows as 0 and stops no sweep.
  totalSweepTimes_ = VipModel::getVipValue(kDailySweepsPrivilege).value_or(0).number();
  UpdateLabel();
  // Stage 0 means that no stage is known yet. The counts stay closed to taps until the evaluation
  // brings one.
  if (info.curstageid() == 0) return AskFor(CMD::PET_WAKEUP_PLAY_EVALUATE);
  PetWakeupSetCurStage(info.curstageid());
}

void SweepPetAwakenRoadPanelCtrl::PetWakeupPlayEvaluateCpl(
    const proto::PetWakeupPlayEvaluateRes& evaluation) {
  if (!isInSweep_) PetWakeupSetCurStage(evaluation.stageid());
}

void SweepPetAwakenRoadPanelCtrl::PetWakeupSetCurStage(int stageId) {
  CountsArrived();
  saodangStageVo_ = PetRoadRules::petStageBefore(stageId);
  if (!saodangStageVo_) return RemovePreview();
  // ShowPreview builds its block from the waiting rewards, so they have to be added first.
  AddRewards(WealthUtil::dropGroupIDToWealthVoArr(saodangStageVo_->reward));
  ShowPreview(previewCaption(*saodangStageVo_));
}

void SweepPetAwakenRoadPanelCtrl::SweepPetAwakeRoad() {
  if (!CountsAreIn() || !AcceptSweepTap(restSweepTimes_ > 0)) return;
  RemovePreview();
  DoSweepPetAwakeRoad();
}

void SweepPetAwakenRoadPanelCtrl::DoSweepPetAwakeRoad() {
  if (isSweepEnd_ || !saodangStageVo_) return;
  proto::PetWakeupPlaySaodangReq request;
  request.set_stageid(static_cast<int>(saodangStageVo_->id));
  Ask(CMD::PET_WAKEUP_PLAY_SAODANG, request);
}

void SweepPetAwakenRoadPanelCtrl::PetWakeupPlaySaodangCpl() {
  if (!isInSweep_ || !saodangStageVo_ || restSweepTimes_ <= 0) return;
  // The answer does not say what dropped, so the block lists what can.
  AddRewards(WealthUtil::dropGroupIDToWealthVoArr(saodangStageVo_->reward));
  AddNewRewardsItem(LocaleMgr::getStr(Text::SweepCompleted));
  UpdateCoins();
  // With 2 left, the first answer leaves 1 and sends the next request; the second leaves 0 and
  // ends the chain without another.
  if (--restSweepTimes_ == 0) return ShowSweepDone();
  UpdateLabel();
  DoSweepPetAwakeRoad();
}

}  // namespace client
