/*
 * Sweeps the abyss floor by floor, as a chain of requests in which each answer starts the next
 * step. The info answer sets the floor's state, and AbyssOnStep then clears the monsters, buys
 * buffs or opens the chest according to the floor type. When a floor is done, DelayCal waits and
 * asks for the info again, which brings the next round. The chain ends at the top or on a monster
 * floor that cannot be cleared at once. The old and the dark abyss share all of this and differ in
 * their commands and listeners.
 */
#include "client/Controller/Sweep/SweepAbyssPanelCtrl.h"

#include "client/Common/ColorLib.h"
#include "client/Logic/Network.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Player/SettingModel.h"

namespace client {
namespace {

using AbyssRules::FloorType;

constexpr std::chrono::milliseconds kPauseBetweenFloors{500};

// The choice is open only until a sweep starts; DoSweepAbyss then sets the status, which fixes the
// kind.
bool mayChooseAbyss() { return PlayerModel::get().babelStatus == BabelStatus::SHENYUAN_TYPE_DEFAULT; }

void SetAbyssTabBtnState(const host::Toggle& tab, const host::Label& name, bool isSelected) {
  // The selected tab stays enabled even when the choice is closed; only the other one turns gray.
  const bool isEnabled = isSelected || mayChooseAbyss();
  tab.setValue(isSelected);
  tab.setEnabled(isEnabled);
  name.setColor(isEnabled ? ColorLib::C_WHITE : ColorLib::C_GRAY);
}

}  // namespace

void SweepAbyssPanelCtrl::InitAbyss() {
  Label_Help.setText(LocaleMgr::getStr(Text::AbyssHelp));
  // A player who has not chosen yet starts on the old abyss, and under isCN() the status is not
  // considered at all.
  isOld_ = AppConst::isCN() || PlayerModel::get().babelStatus != BabelStatus::SHENYUAN_TYPE_NEW;
  isInSweep_ = false;
  InitTabs();
  InitAbyssSetting();
  InitAbyssData();
  OnTap(Button_OK, &Self::SweepAbyss);
}

void SweepAbyssPanelCtrl::DisposeAbyss() {
  if (isOld_) return RemoveOldEvent();
  RemoveNewEvent();
}

void SweepAbyssPanelCtrl::AddOldEvent() { ListenTo(wire::kAbyss, oldListeners_); }
void SweepAbyssPanelCtrl::RemoveOldEvent() { oldListeners_.clear(); }
void SweepAbyssPanelCtrl::AddNewEvent() { ListenTo(wire::kDarkAbyss, newListeners_); }
void SweepAbyssPanelCtrl::RemoveNewEvent() { newListeners_.clear(); }

// Both kinds use the same handlers, so only the selected kind may be listened to at a time;
// SelectAbyss therefore disposes the old listeners before InitAbyssData adds new ones.
void SweepAbyssPanelCtrl::ListenTo(const wire::AbyssCommands& kind, Listeners& listeners) {
  ListenIn(listeners, kind.info, &Self::GetShenYuanInfoCpl);
  ListenIn(listeners, kind.rankReward, &Self::GetAbyssRankRewardCpl);
  ListenIn(listeners, kind.clear, &Self::AbyssTongGuanCpl);
  ListenIn(listeners, kind.buyBuff, &Self::AbyssBuyBuffCpl);
  ListenIn(listeners, kind.chest, &Self::AbyssReceiveBoxCpl);
  ListenIn(listeners, kind.mysteryBoxes, &Self::AbyssMysteriBoxCpl);
}

void SweepAbyssPanelCtrl::InitTabs() {
  Trans_AbyssTabs.setActive(!AppConst::isCN());
  Label_TabName1.setText(LocaleMgr::getStr(Text::AbyssTab));
  Label_TabName2.setText(LocaleMgr::getStr(Text::DarkAbyssTab));
  OnTap(Sprite_Tab1, &Self::SelectOldAbyss);
  OnTap(Sprite_Tab2, &Self::SelectNewAbyss);
  UpdateAbyssRadioBtn();
}

void SweepAbyssPanelCtrl::UpdateAbyssRadioBtn() {
  SetAbyssTabBtnState(Sprite_Tab1, Label_TabName1, isOld_);
  SetAbyssTabBtnState(Sprite_Tab2, Label_TabName2, !isOld_);
}

void SweepAbyssPanelCtrl::SelectOldAbyss() { SelectAbyss(true); }

void SweepAbyssPanelCtrl::SelectNewAbyss() { SelectAbyss(false); }

// A reply for the kind left behind may still be on its way; it then finds no listener.
void SweepAbyssPanelCtrl::SelectAbyss(bool isOld) {
  if (isOld != isOld_ && mayChooseAbyss()) {
    DisposeAbyss();
    isOld_ = isOld;
    InitAbyssData();
  }
  // Redrawn for a refused tap too, so that the tabs show isOld_ again.
  UpdateAbyssRadioBtn();
}

void SweepAbyssPanelCtrl::InitAbyssSetting() {
  setting_ = AbyssSetting::parse(SettingModel::get().getValue(AbyssSetting::kSettingId));
}

void SweepAbyssPanelCtrl::InitAbyssData() {
  // What was known belongs to the kind left behind, so floor and rewards are cleared before the
  // new kind is asked about.
  hasInfo_ = false;
  currFloorType_ = FloorType::Unknown;
  Label_Content.setText("");
  DropRewards();
  if (isOld_) {
    AddOldEvent();
  } else {
    AddNewEvent();
  }
  // Asked last, when the listeners that take the answer are in place.
  Ask(commands().info);
}

void SweepAbyssPanelCtrl::GetShenYuanInfoCpl(const proto::GetShenYuanInfoRes& info) {
  hasInfo_ = true;
  crtFloor_ = info.currentlayer();
  crtStarCnt_ = info.nowstar();
  buffToBuyArr_ = info.buff();
  isNormalReward_ = info.box();
  canPass_ = info.tongguan();
  boxOpenNum_ = info.num();
  // This is an index into the former buff list and must not outlive it.
  _lastBuyBuff.reset();
  currFloorType_ = AbyssRules::floorType(info.currentlayer());
  totalSweepTimes_ = info.canreachlayer();
  restSweepTimes_ = AbyssRules::floorsLeft(info);
  UpdateLabel();
  // Outside a sweep the answer only refreshes what is shown.
  if (!isInSweep_) return;
  if (AbyssRules::isTopLayer(info)) {
    // From here on AbyssOnStep does nothing, even if it is called again.
    isSweepEnd_ = true;
    return EndSweep("the top is reached");
  }
  AbyssOnStep();
}

// A tap before the floor is known is accepted too; the first step then follows the floor's arrival.
void SweepAbyssPanelCtrl::SweepAbyss() {
  if (AcceptSweepTap(!hasInfo_ || restSweepTimes_ != 0)) DoSweepAbyss();
}

void SweepAbyssPanelCtrl::DoSweepAbyss() {
  // The chain does not wait for this answer; the ranking reward gets its own block whenever it
  // arrives.
  if (setting_.needGetRankReward) Ask(commands().rankReward);
  if (mayChooseAbyss()) {
    // Set locally without waiting for the server, which locks the other tab from the first step
    // on.
    PlayerModel::get().babelStatus = isOld_ ? BabelStatus::SHENYUAN_TYPE_OLD : BabelStatus::SHENYUAN_TYPE_NEW;
    UpdateAbyssRadioBtn();
  }
  AbyssOnStep();
}

void SweepAbyssPanelCtrl::GetAbyssRankRewardCpl(const proto::ShenYuanRankRewardRes& result) {
  if (result.reward().empty()) return;
  AddRewards(result.reward());
  AddNewRewardsItem(LocaleMgr::getStr(Text::AbyssRankingReward));
}

void SweepAbyssPanelCtrl::AbyssOnStep() {
  if (isSweepEnd_) return;
  Label_Help.setActive(false);
  switch (currFloorType_) {
    case FloorType::Monster: return PassMonster();
    case FloorType::Buff: return BuyBuff();
    case FloorType::Chest: return OpenChest();
    // The floor is not known yet; GetShenYuanInfoCpl takes the step once it is.
    case FloorType::Unknown: return;
  }
}

void SweepAbyssPanelCtrl::EndSweep(std::string_view reason) {
  log("Abyss sweep ends on floor ", crtFloor_, ": ", reason);
  isInSweep_ = false;
  ShowSweepDone();
}

void SweepAbyssPanelCtrl::PassMonster() {
  if (!canPass_) return EndSweep("it cannot be cleared at once");
  // Set before the request, since TakeAwaited drops an answer that no step is waiting for.
  awaitedStep_ = Step::Clear;
  Ask(commands().clear, {});
}

void SweepAbyssPanelCtrl::AbyssTongGuanCpl(const proto::ShenYuanTongGuanRes& result) {
  if (!TakeAwaited(Step::Clear)) return;
  AddRewards(result.reward());
  ShowFloorRewards();
  DelayCal(Leave::Cleared);
}

// Buys one offer per round: each answer comes back here with the new star count, until offerToBuy
// finds nothing more and the floor is left. _lastBuyBuff does the work of awaitedStep_ here, and
// being empty after the last round it turns away a late answer.
void SweepAbyssPanelCtrl::BuyBuff() {
  _lastBuyBuff = AbyssRules::offerToBuy(buffToBuyArr_, crtStarCnt_, setting_);
  if (!_lastBuyBuff) return DelayCal(Leave::ByRequest);
  const proto::ShenYuanBuff& offer = buffToBuyArr_[*_lastBuyBuff];
  proto::ShenYuanBuyBuffReq request;
  request.set_id(offer.id());
  request.set_param(offer.param());
  Ask(commands().buyBuff, request);
}

void SweepAbyssPanelCtrl::AbyssBuyBuffCpl(const proto::ShenYuanBuyBuffRes& result) {
  if (!_lastBuyBuff) return;
  // Mark and star count must both be updated before the next choice, which is made from them.
  buffToBuyArr_.Mutable(*_lastBuyBuff)->set_buy(true);
  crtStarCnt_ = result.nowstar();
  BuyBuff();
}

// Where the chest is already taken, the number of boxes alone decides; `needOpenBox` is not asked.
void SweepAbyssPanelCtrl::OpenChest() {
  if (!isNormalReward_) return OpenMysteryBox();
  awaitedStep_ = Step::Chest;
  Ask(commands().chest);
}

void SweepAbyssPanelCtrl::AbyssReceiveBoxCpl(const proto::ShenYuanReceiveBoxRes& result) {
  if (!TakeAwaited(Step::Chest)) return;
  AddRewards(result.reward());
  // The chest's rewards are not shown yet on this path; they share one block with those of the
  // mystery boxes.
  if (setting_.needOpenBox && setting_.openMysteryBoxCnt > 0) return OpenMysteryBox();
  ShowFloorRewards();
  DelayCal(Leave::ByRequest);
}

// When none is opened, the chest's rewards join the next floor's block.
void SweepAbyssPanelCtrl::OpenMysteryBox() {
  const int64_t diamonds = PlayerModel::get().GetWealthValue(WealthConsts::DIAMOND);
  // The settings, the number already opened and the diamonds held together decide how many to
  // open.
  const int boxes = AbyssRules::mysteryBoxesToOpen(setting_, boxOpenNum_, diamonds);
  if (boxes == 0) return DelayCal(Leave::ByRequest);
  proto::ShenYuanGetMysteriBoxRes request;
  request.set_num(boxes);
  awaitedStep_ = Step::MysteryBoxes;
  Ask(commands().mysteryBoxes, request);
}

void SweepAbyssPanelCtrl::AbyssMysteriBoxCpl(const proto::ShenYuanGetMysteriBoxRes& result) {
  if (!TakeAwaited(Step::MysteryBoxes)) return;
  AddRewards(result.reward());
  ShowFloorRewards();
  DelayCal(Leave::ByRequest);
}

// A reply that the chain is not waiting for takes it nowhere.
bool SweepAbyssPanelCtrl::TakeAwaited(Step step) {
  // Clearing the step on a match lets each answer count once, so a doubled one cannot start a
  // second chain.
  if (awaitedStep_ != step) return false;
  awaitedStep_ = Step::None;
  return true;
}

void SweepAbyssPanelCtrl::ShowFloorRewards() {
  AddNewRewardsItem(LocaleMgr::getStr(Text::AbyssFloor, {crtFloor_}));
}

// The request goes out even when the screen closes during the pause, so that the floor is left.
void SweepAbyssPanelCtrl::DelayCal(Leave how) {
  // The command and the asker are taken now and copied, so the delayed call depends neither on
  // this object nor on the kind selected by then.
  SweepModel::get().RunAfter(kPauseBetweenFloors, [info = commands().info, how, asker = asker()] {
    RequestAbyssData(info, how, asker);
  });
}

// The answer is the screen's if it is still open, and nobody's if not.
void SweepAbyssPanelCtrl::RequestAbyssData(decltype(wire::kAbyss.info) info, Leave how, const Asker& asker) {
  // After a clear the plain info request is enough; the other floors are left by asking to
  // continue. Either answer arrives in GetShenYuanInfoCpl.
  if (how == Leave::Cleared) return Network::Send(info, asker);
  proto::GetShenYuanInfoReq request;
  request.set_contichanllge(true);
  Network::Send(info, request, asker);
}

}  // namespace client
