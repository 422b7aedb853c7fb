// Sweeps the last beaten stage of the pet awakening road (`Saodang` is a sweep) until no sweep is left.
#pragma once

#include "client/Controller/Sweep/SweepScreen.h"
#include "client/View/UI/SweepPetAwakenRoadPanel.h"

namespace client {

class SweepPetAwakenRoadPanelCtrl final : public SweepScreen<SweepPetAwakenRoadPanel> {
 public:
  SweepPetAwakenRoadPanelCtrl() : SweepScreen(SweepModel::TYPE_PET_AWAKE_ROAD) {}

 private:
  using Self = SweepPetAwakenRoadPanelCtrl;

  void InitMode() override;
  void UpdateCoins();

  void PetWakeupPlayInfoCpl(const proto::GetPetWakeupPlayRes& info);
  void PetWakeupPlayEvaluateCpl(const proto::PetWakeupPlayEvaluateRes& evaluation);
  void PetWakeupSetCurStage(int stageId);

  void SweepPetAwakeRoad();
  void DoSweepPetAwakeRoad();
  void PetWakeupPlaySaodangCpl();

  const WealthVo rewardWVo_ = WealthUtil::createWealthVo(WealthConsts::PET_AWAKEN_COIN, 0, 1);
  bool isStageSettled_ = false;  // also when it turned out that there is none to sweep
  std::optional<StcPetWakeupPlayStageVo> saodangStageVo_;
};

}  // namespace client
