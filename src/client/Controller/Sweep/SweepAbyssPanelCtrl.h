// Climbs the abyss (`ShenYuan`) or the dark abyss floor by floor, for as long as floors can be cleared at
// once.
#pragma once

#include "client/Controller/Sweep/SweepScreen.h"
#include "client/Model/Sweep/AbyssRules.h"
#include "client/View/UI/SweepAbyssPanel.h"
#include "wire/AbyssCommands.h"

namespace client {

class SweepAbyssPanelCtrl final : public SweepScreen<SweepAbyssPanel> {
 public:
  SweepAbyssPanelCtrl() : SweepScreen(SweepModel::TYPE_ABYSS) {}

 private:
  using Self = SweepAbyssPanelCtrl;

  // The server moves on from a cleared floor by itself, and from any other only when told to.
  enum class Leave { Cleared, ByRequest };
  // The reply that the chain waits for; the purchase of a buff has its own mark.
  enum class Step { None, Clear, Chest, MysteryBoxes };

  void InitMode() override { InitAbyss(); }
  void DisposeMode() override { DisposeAbyss(); }
  void InitAbyss();
  void DisposeAbyss();
  const wire::AbyssCommands& commands() const { return isOld_ ? wire::kAbyss : wire::kDarkAbyss; }
  void AddOldEvent();
  void RemoveOldEvent();
  void AddNewEvent();
  void RemoveNewEvent();
  void ListenTo(const wire::AbyssCommands& kind, Listeners& listeners);

  void InitTabs();
  void UpdateAbyssRadioBtn();
  void SelectOldAbyss();
  void SelectNewAbyss();
  void SelectAbyss(bool isOld);
  void InitAbyssSetting();
  void InitAbyssData();
  void GetShenYuanInfoCpl(const proto::GetShenYuanInfoRes& info);

  void SweepAbyss();
  void DoSweepAbyss();
  void GetAbyssRankRewardCpl(const proto::ShenYuanRankRewardRes& result);
  void AbyssOnStep();
  void EndSweep(std::string_view reason);

  void PassMonster();
  void AbyssTongGuanCpl(const proto::ShenYuanTongGuanRes& result);
  void BuyBuff();
  void AbyssBuyBuffCpl(const proto::ShenYuanBuyBuffRes& result);
  void OpenChest();
  void AbyssReceiveBoxCpl(const proto::ShenYuanReceiveBoxRes& result);
  void OpenMysteryBox();
  void AbyssMysteriBoxCpl(const proto::ShenYuanGetMysteriBoxRes& result);
  bool TakeAwaited(Step step);
  void ShowFloorRewards();
  void DelayCal(Leave how);
  // Goes out even when the screen has closed meanwhile, so it knows nothing of the screen.
  static void RequestAbyssData(decltype(wire::kAbyss.info) info, Leave how, const Asker& asker);

  bool isOld_ = true;  // false for the dark abyss
  Listeners oldListeners_;
  Listeners newListeners_;
  AbyssSetting setting_;
  bool hasInfo_ = false;
  // The floor as last told.
  int crtFloor_ = 0;
  int64_t crtStarCnt_ = 0;  // with the purchases made since
  AbyssRules::Offers buffToBuyArr_;
  bool isNormalReward_ = false;  // the chest is still to be taken
  bool canPass_ = false;         // the monsters can be cleared at once
  int boxOpenNum_ = 0;
  AbyssRules::FloorType currFloorType_ = AbyssRules::FloorType::Unknown;
  std::optional<int> _lastBuyBuff;  // the index of the offer whose purchase is under way
  Step awaitedStep_ = Step::None;
};

}  // namespace client
