/*
 * Shows the hills of the player's Resource War area page by page, one card for each kind of mine,
 * and lets the player occupy or abandon a point while the activity window is open. Requests go out
 * on opening, on paging and from the card buttons; their replies fill the hill list, the shown
 * hill's offer and the player's holding, from which UpdateRenders draws the cards. Some replies do
 * not say what they answer, so hills_, fights_ and freePoints_ queue what was asked. A tick
 * handler follows the window and the countdown.
 */
#include "client/Controller/Mining/MinedPanelCtrl.h"

#include <algorithm>

#include "client/Common/ColorLib.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/MinePointId.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Mining.h"
#include "client/Common/Texts/Shared.h"
#include "client/Common/TimeUtils.h"
#include "client/Controller/Popup/WealthIcon.h"
#include "client/Logic/Alert.h"
#include "client/Logic/Network.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Player/ServerTimer.h"

namespace client {
namespace {

using MineRules::kFreeKind;

constexpr int kOwnArea = 0;
constexpr int kFightKind = 1;
constexpr int kAutomaticFight = 1;
constexpr int kWon = 1;

constexpr double kLoneYieldY = -33;
constexpr std::size_t kHillPictures = 4;

int64_t ownId() {
  const auto& player = PlayerModel::get().playerinfo;
  // Gives 0 while there is no player info.
  return player ? player->id() : 0;
}

std::string perHour(int64_t amount) { return concat(amount, '/', LocaleMgr::getStr(Text::MiningPerHour)); }

std::string countdownText() {
  const std::string time = TimeUtils::hisColonAddZero2(MineRules::secondsUntilWindowEnds());
  return strings::colorText(concat(LocaleMgr::getStr(Text::MiningTimeLeft), ' ', time), ColorLib::GREEN);
}

std::string redText(int textId) { return strings::colorText(LocaleMgr::getStr(textId), ColorLib::RED); }

}  // namespace

void MinedPanelCtrl::OnShow() {
  OnTap(Button_Close, &Self::Close);
  OnTap(Button_Right, &Self::GotoRight);
  OnTap(Button_Left, &Self::GotoLeft);
  // Only the answers to this opening's own questions: one to an earlier opening's passes by.
  OnAnswer(CMD::MINE_AREA_INFO, &Self::GetMineAreaInfoCpl);
  // A hill's answer names its hill, and goes to that hill's page whoever asked.
  Listen(CMD::MINE_HILL_INFO, &Self::GetMineHillInfoCpl);
  OnAnswer(CMD::MINE_FIGHT, &Self::MineFightCpl);
  OnAnswer(CMD::MINE_SPECIAL, &Self::MineSpecialCpl);
  OnAnswer(CMD::MINE_ABANDON, &Self::MineAbandonCpl);
  OnAnswer(CMD::MINE_TIMES, &Self::MineTimesCpl);
  Hold(scheduler().onTick([this] { UpdateTime(); }));

  isInActivity_ = MineRules::isInWindow();
  // Both this and isInActivity_ must be set before InitItemRenders reads them. An empty area_
  // means that the level opens no area: the cards are then built locked, and the title says that
  // the level is too low.
  area_ = MineRules::areaAt(PlayerModel::get().level);
  if (area_) areaName_ = LocaleMgr::getStr(Text::MineAreaBase + *area_);
  Label_PanelTitle.setText(LocaleMgr::getStr(Text::MiningTitle));
  ShowWealthIcon(Sprite_RIcon1, wvo1_);
  ShowWealthIcon(Sprite_RIcon2, wvo2_);
  Sprite_RIcon2.setActive(!AppConst::isCN());
  Label_RCount2.setActive(!AppConst::isCN());
  UpdateCurrencies();
  UpdateTitleName();
  InitItemRenders();

  proto::MineAreaInfoReq request;
  request.set_kind(kOwnArea);
  Network::Send(CMD::MINE_AREA_INFO, request, *this);
  Network::Send(CMD::MINE_TIMES, *this);
}

void MinedPanelCtrl::InitItemRenders() {
  // Cards are added in the order of their kinds, kind 1 first, and UpdateRenders counts on that
  // order to number them.
  for (int kind = 1; kind <= MineRules::kKinds; ++kind) {
    const auto& card = itemRenders_.emplace_back(CreateItem<Item_MinedRender>());
    card.Sprite_Mine.setSpriteName(concat("mine_", kind));
    card.Label_MinedTitle.setText(
        LocaleMgr::getStr(kind == kFreeKind ? Text::FreeMine : Text::MineKindBase + kind));
    ShowWealthIcon(card.Sprite_RewardIcon1, wvo1_);
    ShowWealthIcon(card.Sprite_RewardIcon2, wvo2_);
    card.Button_StartMined.setActive(false);
    OnTap(card.Button_StartMined, [this, kind] { StartMined(kind); });
    if (!area_) {
      card.Label_StartMined.setText(LocaleMgr::getStr(Text::MiningLocked));
      // While this is set, ShowHill leaves the locked captions alone; UpdateRenders clears it.
      showsLocked_ = true;
      continue;
    }
    if (!isInActivity_) card.Label_StartMined.setText(LocaleMgr::getStr(Text::MiningNotOpenYet));
    ShowYields(card, kind);
  }
}

// Needs area_ to be set, which the caller's early continue ensures. A mine without a second yield
// hides that icon and moves the remaining row to kLoneYieldY.
void MinedPanelCtrl::ShowYields(const Item_MinedRender& card, int kind) {
  const auto row = MineRules::rowOf(*area_, kind);
  if (!row) return;
  card.Label_Reward1.setText(perHour(row->earning));
  const WealthVo extra = WealthUtil::parseCostStr(row->extra_item.text());
  if (extra.kind != WealthConsts::NONE) return card.Label_Reward2.setText(perHour(extra.showCount()));
  card.Sprite_RewardIcon2.setActive(false);
  card.Label_Reward2.setText("");
  card.Trans_Rewards.setY(kLoneYieldY);
}

void MinedPanelCtrl::UpdateCurrencies() {
  Label_RCount1.setText(concat(wvo1_.hadCount()));
  if (!AppConst::isCN()) Label_RCount2.setText(concat(wvo2_.hadCount()));
}

// Acts on changes, not on every tick. When the window closes the cards are redrawn, and when it
// opens the area is asked for again, whose reply then shows a hill. The title is redrawn when the
// server's second or the window's state has changed.
void MinedPanelCtrl::UpdateTime() {
  const bool wasInActivity = std::exchange(isInActivity_, MineRules::isInWindow());
  if (wasInActivity && !isInActivity_) UpdateRenders();
  if (!wasInActivity && isInActivity_) Network::Send(CMD::MINE_AREA_INFO, *this);
  if (wasInActivity != isInActivity_ || shownSecond_ != ServerTimer::second()) UpdateTitleName();
}

void MinedPanelCtrl::UpdateTitleName() {
  shownSecond_ = ServerTimer::second();
  if (!areaName_) return Label_MinedTitle.setText(redText(Text::MiningLevelTooLow));
  // The four pictures repeat: page 5 gives (5 - 1) % 4 + 1 = 1, the first picture again.
  Sprite_Top.setSpriteName(concat("hill_", (curShowIndex_ - 1) % kHillPictures + 1));
  Label_MinedTitle.setText(LocaleMgr::getStr(Text::MineHill, {curShowIndex_}));
  Label_MinedTime.setText(isInActivity_ ? countdownText() : redText(Text::MiningHours));
}

void MinedPanelCtrl::UpdateRenders() {
  showsLocked_ = false;
  for (int kind = 1; const Item_MinedRender& card : itemRenders_) UpdateRender(card, kind++);
}

// Until the shown hill's own reply is in, what it offers is unknown: Occupy stands greyed on every card.
void MinedPanelCtrl::UpdateRender(const Item_MinedRender& card, int kind) {
  // In the window, a player who holds a point on another hill sees no button and an empty caption
  // on every card, because nothing more can be occupied until that point is abandoned.
  const bool isAwaited = isInActivity_ && !isHolding() && !isOfferOfShownHill_;
  const bool canAbandon = isInActivity_ && isOnMyHill() && myMineType_ == kind;
  const bool canOccupy =
      isInActivity_ && !isHolding() && isOfferOfShownHill_ && offer_.restPoints.contains(kind);
  const auto caption = [&]() -> std::string {
    if (!isInActivity_) return LocaleMgr::getStr(Text::MineNotOpen);
    if (isHolding()) return canAbandon ? LocaleMgr::getStr(Text::MineAbandon) : "";
    return LocaleMgr::getStr(canOccupy || isAwaited ? Text::MineOccupy : Text::MineFull);
  };
  card.Label_StartMined.setText(caption());
  card.Button_StartMined.setActive(canAbandon || canOccupy || isAwaited);
  card.Button_StartMined.setEnabled(canAbandon || canOccupy);
  card.Sprite_Held.setActive(canAbandon);
}

void MinedPanelCtrl::GetMineAreaInfoCpl(const proto::MineAreaInfoRes& area) {
  // Returns before hasInit_ is set, so the next reply still counts as the first.
  if (area.info().empty()) return logWarn("Resource War: the area has no hills");
  const bool isFirstReply = !std::exchange(hasInit_, true);
  areaInfos_.assign(area.info().begin(), area.info().end());
  // Page numbers follow the sorted ids and do not depend on the order of the reply.
  std::ranges::sort(areaInfos_, {}, &proto::MineHill::id);
  for (std::size_t index = 0; index < areaInfos_.size(); ++index) {
    if (areaInfos_[index].my() <= 0) continue;
    myMineHillNO_ = areaInfos_[index].id();
    curShowIndex_ = index + 1;
  }
  // The first reply opens on the player's own hill: if that is third in the list, curShowIndex_ is
  // 3 and index 2 is shown. Later replies start from the first page.
  if (isInActivity_) return ShowHill(isFirstReply ? curShowIndex_ - 1 : 0);
  UpdateTitleName();
}

void MinedPanelCtrl::GotoRight() { TurnPage(1); }

void MinedPanelCtrl::GotoLeft() { TurnPage(-1); }

void MinedPanelCtrl::TurnPage(int step) {
  if (areaInfos_.empty()) return;
  // Adding the size keeps a step back from falling below zero. With 5 hills, going left from page
  // 1 gives (0 + 5 - 1) % 5 = 4, the last hill, and going right from page 5 gives index 0.
  ShowHill((curShowIndex_ - 1 + areaInfos_.size() + step) % areaInfos_.size());
}

// The index counts from 0 and must lie inside areaInfos_, while curShowIndex_ is the page number
// from 1.
void MinedPanelCtrl::ShowHill(std::size_t index) {
  curShowIndex_ = index + 1;
  curShowHillNO_ = areaInfos_[index].id();
  // Cleared before the cards are redrawn, since offer_ still belongs to the hill shown before.
  isOfferOfShownHill_ = false;
  UpdateTitleName();
  if (!showsLocked_) UpdateRenders();
  proto::MineHillInfoReq request;
  request.set_id(curShowHillNO_);
  // hills_ gets one entry for each question, and an answer takes it out again. askedHills_ keeps
  // the hill beyond that, so that a late answer can still be recognised.
  hills_.add(curShowHillNO_);
  askedHills_.insert(curShowHillNO_);
  Network::Send(CMD::MINE_HILL_INFO, request, *this);
}

// The player may have paged on since the question, so the answer goes to the page of its own hill.
void MinedPanelCtrl::GetMineHillInfoCpl(const proto::MineHillInfoRes* hill) {
  // The wait is settled before any early return; otherwise a bad answer would leave its entry
  // behind, and a later answer without points would be matched to the wrong hill.
  const auto askedFor = TakeAnsweredHill(hill);
  if (!hill) return logWarn("Resource War: hill ", askedFor.value_or(0), " was answered without its points");
  if (!askedFor) return log("Resource War: a hill was listed that nobody asked for");
  if (askedFor != curShowHillNO_) return;
  // Outside the window an empty offer is stored, so no card can be occupied from it.
  offer_ = isInActivity_ ? MineRules::offerOf(*hill, ownId()) : MineRules::HillOffer();
  isOfferOfShownHill_ = true;
  // The many holders of a free point are not listed, so a holding that the hill does not show is that one.
  if (isHolding()) myMineType_ = offer_.heldKind.value_or(myMineType_ != 0 ? myMineType_ : kFreeKind);
  UpdateRenders();
}

// The answer does not say which hill it lists, but its points do. One without points is the oldest
// question's, since the server answers in order. A status that could not be read ends every wait, yet
// the answers after it still name their hills: one that this opening asked for is drawn on its page.
std::optional<int> MinedPanelCtrl::TakeAnsweredHill(const proto::MineHillInfoRes* hill) {
  if (!hill || hill->info().empty()) {
    // The listener also hears answers to other askers. With no point to name the hill, this check
    // keeps such an answer from using up this panel's oldest wait.
    if (!RequestOwners::answers(asker(), CMD::MINE_HILL_INFO.number)) return std::nullopt;
    return hills_.takeOldest();
  }
  for (const proto::MinePoint& point : hill->info()) {
    const auto named = MinePointId{point.id()}.hill();
    if (auto asked = hills_.takeFirst([named](int awaited) { return awaited == named; })) return asked;
  }
  for (const proto::MinePoint& point : hill->info()) {
    if (const int named = MinePointId{point.id()}.hill(); askedHills_.contains(named)) return named;
  }
  return std::nullopt;
}

void MinedPanelCtrl::StartMined(int kind) {
  if (!isInActivity_) return;
  // The kind needs no check here, since on the player's own hill only the held card shows its
  // button.
  if (isOnMyHill()) return Abandon();
  // Right after paging the cards still show the points of the hill before.
  if (isHolding() || !isOfferOfShownHill_ || !offer_.restPoints.contains(kind)) return;
  if (kind == kFreeKind) return TakeFreePoint();
  Fight(kind);
}

void MinedPanelCtrl::TakeFreePoint() {
  proto::MineSpecialReq request;
  // Relies on StartMined having found this kind in restPoints, and on its list not being empty.
  request.set_id(offer_.restPoints.at(kFreeKind).front());
  curFightHillType_ = kFreeKind;
  // The answer's handler receives no data, so the claim is queued with the hill as it is now; the
  // player may have paged on before the answer comes.
  freePoints_.add({curShowHillNO_, curFightHillType_});
  Network::Send(CMD::MINE_SPECIAL, request, *this);
}

void MinedPanelCtrl::Fight(int kind) {
  if (myGrabTime_ <= 0) return Alert::Float(LocaleMgr::getStr(Text::NoGrabsLeft));
  const std::vector<int64_t>& points = offer_.restPoints.at(kind);
  proto::MineFightReq request;
  // The distribution includes its upper bound, hence size() - 1: three points give an index from 0
  // to 2. The list must not be empty, or the bound would wrap around.
  request.set_id(points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random_)]);
  request.set_uid(ownId());
  request.set_kind(kFightKind);
  request.set_auto_(kAutomaticFight);
  curFightHillType_ = kind;
  fights_.add({curShowHillNO_, curFightHillType_});
  Network::Send(CMD::MINE_FIGHT, request, *this);
}

void MinedPanelCtrl::Abandon() {
  proto::MineAbandonReq request;
  // The request names only the player, not the point to give up.
  request.set_uid(ownId());
  Network::Send(CMD::MINE_ABANDON, request, *this);
}

// A fight costs a grab attempt whatever the answer says, so the attempts are asked again after any.
void MinedPanelCtrl::MineFightCpl(const proto::MineFightRes* fight) {
  // Taken out whatever the result, so that a lost or unreadable fight does not leave its claim for
  // the next answer.
  const auto claim = fights_.takeOldest();
  if (!fight) logWarn("Resource War: a fight was answered without its result");
  const bool isWon = fight && fight->result() == kWon;
  if (fight) Alert::Float(LocaleMgr::getStr(isWon ? Text::MineFightWon : Text::MineFightLost));
  if (isWon && claim) RecordHolding(*claim);
  UpdateRenders();
  Network::Send(CMD::MINE_TIMES, *this);
}

void MinedPanelCtrl::MineSpecialCpl() {
  const auto claim = freePoints_.takeOldest();
  // Without a waiting claim there is no hill or kind to record, so the holding stays as it was.
  if (!claim) return;
  RecordHolding(*claim);
  UpdateRenders();
}

void MinedPanelCtrl::RecordHolding(const Claim& claim) {
  myMineHillNO_ = claim.hill;
  myMineType_ = claim.kind;
}

void MinedPanelCtrl::MineAbandonCpl() {
  // Zero in both fields stands for no holding, and they are cleared before the cards are drawn
  // from them.
  myMineHillNO_ = 0;
  myMineType_ = 0;
  UpdateRenders();
  Alert::Float(LocaleMgr::getStr(Text::MineAbandoned));
  UpdateCurrencies();
}

// Fight checks the count at the tap, so no card has to be redrawn here.
void MinedPanelCtrl::MineTimesCpl(const proto::MineTimesRes& times) { myGrabTime_ = times.grab(); }

}  // namespace client
