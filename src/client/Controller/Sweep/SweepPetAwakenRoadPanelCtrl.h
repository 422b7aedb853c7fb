// Sweeps the last beaten stage of the pet awakening road (`Saodang` is a sweep) until no sweep is left.
#pragma once

#include "client/Controller/Sweep/SweepScreen.h"
#include "client/View/UI/SweepPetAwakenRoadPanel.h"
#include "proto/pet.pb.h"

namespace client {

class SweepPetAwakenRoadPanelCtrl final : public SweepScreen<SweepPetAwakenRoadPanel> {
 public:
  SweepPetAwakenRoadPanelCtrl() : SweepScreen(SweepModel::TYPE_PET_AWAKE_ROAD) {}

 private:
  using Self = SweepPetAwakenRoadPanelCtrl;

  void InitMode() override;
  void DisposeMode() override { DisposePetAwakeRoad(); }
  void AskForCounts() override;
  void InitPetAwakeRoad();
  void DisposePetAwakeRoad();
  void UpdateCoins();

  void PetWakeupPlayInfoCpl(const proto::GetPetWakeupPlayRes& info);
  void PetWakeupPlayEvaluateCpl(const proto::PetWakeupPlayEvaluateRes& evaluation);
  void PetWakeupSetCurStage(int stageId);

  void SweepPetAwakeRoad();
  void DoSweepPetAwakeRoad();
  void PetWakeupPlaySaodangCpl();

  Listeners listeners_;
  const WealthVo rewardWVo_ = WealthUtil::createWealthVo(WealthConsts::PET_AWAKEN_COIN, 0, 1);
  std::optional<StcPetWakeupPlayStageVo> saodangStageVo_;
};

}  // namespace client
