#include "client/Controller/Mining/MinedPanelCtrl.h"

#include <algorithm>

#include "client/Common/ColorLib.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Common/TimeUtils.h"
#include "client/Controller/Popup/WealthIcon.h"
#include "client/Logic/Alert.h"
#include "client/Logic/Network.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Player/ServerTimer.h"

namespace client {
namespace Text {
constexpr int MiningTitle = 9050800;
constexpr int Hill = 33001015;
constexpr int TimeLeft = 999000444;
constexpr int MiningHours = 33001021;
constexpr int LevelTooLow = 11700021;
constexpr int MineKindBase = 33001008;  // add the kind
constexpr int FreeMine = 33001039;
constexpr int Hour = 999000568;
constexpr int Locked = 41210135;
constexpr int NotOpenYet = 300004300;
constexpr int NotOpen = 999901304;
constexpr int Abandon = 999901305;
constexpr int Occupy = 999901306;
constexpr int Full = 999901307;
constexpr int FightWon = 999901308;
constexpr int FightLost = 999901309;
constexpr int NoGrabsLeft = 33001093;
constexpr int Abandoned = 33002029;
}  // namespace Text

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
  return player ? player->id() : 0;
}

std::string perHour(int64_t amount) { return concat(amount, '/', LocaleMgr::getStr(Text::Hour)); }

std::string countdownText() {
  const std::string time = TimeUtils::hisColonAddZero2(MineRules::secondsUntilWindowEnds());
  return strings::colorText(concat(LocaleMgr::getStr(Text::TimeLeft), ' ', time), ColorLib::GREEN);
}

std::string redText(int textId) { return strings::colorText(LocaleMgr::getStr(textId), ColorLib::RED); }

}  // namespace

void MinedPanelCtrl::OnShow() {
  OnTap(Button_Close, &Self::Close);
  OnTap(Button_Right, [this] { TurnPage(1); });
  OnTap(Button_Left, [this] { TurnPage(-1); });
  Listen(CMD::MINE_AREA_INFO, &Self::GetMineAreaInfoCpl);
  Listen(CMD::MINE_HILL_INFO, &Self::GetMineHillInfoCpl);
  Listen(CMD::MINE_FIGHT, &Self::MineFightCpl);
  Listen(CMD::MINE_SPECIAL, &Self::MineSpecialCpl);
  Listen(CMD::MINE_ABANDON, &Self::MineAbandonCpl);
  Listen(CMD::MINE_TIMES, [this](const proto::MineTimesRes& times) { myGrabTime_ = times.grab(); });
  Hold(scheduler().onTick([this] { UpdateTime(); }));

  isInActivity_ = MineRules::isInWindow();
  area_ = MineRules::areaAt(PlayerModel::get().level);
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
  Network::Send(CMD::MINE_AREA_INFO, request);
  Network::Send(CMD::MINE_TIMES);
}

void MinedPanelCtrl::InitItemRenders() {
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
      card.Label_StartMined.setText(LocaleMgr::getStr(Text::Locked));
      continue;
    }
    if (!isInActivity_) card.Label_StartMined.setText(LocaleMgr::getStr(Text::NotOpenYet));
    ShowYields(card, kind);
  }
}

void MinedPanelCtrl::ShowYields(const Item_MinedRender& card, int kind) {
  const auto row = MineRules::rowOf(*area_, kind);
  if (!row) return;
  card.Label_Reward1.setText(perHour(row->earning));
  const WealthVo extra = WealthUtil::parseCostStr(row->extra_item);
  if (extra.kind != WealthConsts::NONE) return card.Label_Reward2.setText(perHour(extra.showCount()));
  card.Sprite_RewardIcon2.setActive(false);
  card.Label_Reward2.setText("");
  card.Trans_Rewards.setY(kLoneYieldY);
}

void MinedPanelCtrl::UpdateCurrencies() {
  Label_RCount1.setText(concat(wvo1_.hadCount()));
  Label_RCount2.setText(concat(wvo2_.hadCount()));
}

void MinedPanelCtrl::UpdateTime() {
  const bool wasInActivity = std::exchange(isInActivity_, MineRules::isInWindow());
  if (wasInActivity && !isInActivity_) UpdateRenders();
  if (!wasInActivity && isInActivity_) Network::Send(CMD::MINE_AREA_INFO);
  if (wasInActivity != isInActivity_ || shownSecond_ != ServerTimer::second()) UpdateTitleName();
}

void MinedPanelCtrl::UpdateTitleName() {
  shownSecond_ = ServerTimer::second();
  if (!area_) return Label_MinedTitle.setText(redText(Text::LevelTooLow));
  Sprite_Top.setSpriteName(concat("hill_", curShowIndex_ % kHillPictures + 1));
  Label_MinedTitle.setText(LocaleMgr::getStr(Text::Hill, {curShowIndex_ + 1}));
  Label_MinedTime.setText(isInActivity_ ? countdownText() : redText(Text::MiningHours));
}

void MinedPanelCtrl::UpdateRenders() {
  for (int kind = 1; const Item_MinedRender& card : itemRenders_) UpdateRender(card, kind++);
}

void MinedPanelCtrl::UpdateRender(const Item_MinedRender& card, int kind) {
  const bool canAbandon = isInActivity_ && isOnMyHill() && myMine_->kind == kind;
  const bool canOccupy = isInActivity_ && !myMine_ && offer_.restPoints.contains(kind);
  const auto caption = [&]() -> std::string {
    if (!isInActivity_) return LocaleMgr::getStr(Text::NotOpen);
    if (myMine_) return canAbandon ? LocaleMgr::getStr(Text::Abandon) : "";
    return LocaleMgr::getStr(canOccupy ? Text::Occupy : Text::Full);
  };
  card.Label_StartMined.setText(caption());
  card.Button_StartMined.setActive(canAbandon || canOccupy);
  card.Button_StartMined.setEnabled(canAbandon || canOccupy);
  card.Sprite_Held.setActive(canAbandon);
}

void MinedPanelCtrl::GetMineAreaInfoCpl(const proto::MineAreaInfoRes& area) {
  if (area.info().empty()) return logWarn("Resource War: the area has no hills");
  const bool isFirstReply = !std::exchange(hasInit_, true);
  areaInfos_.assign(area.info().begin(), area.info().end());
  std::ranges::sort(areaInfos_, {}, &proto::MineHill::id);
  for (std::size_t index = 0; index < areaInfos_.size(); ++index) {
    if (areaInfos_[index].my() <= 0) continue;
    myMine_ = {.hill = areaInfos_[index].id(), .kind = myMine_ ? myMine_->kind : 0};
    curShowIndex_ = index;
  }
  if (isInActivity_) return ShowHill(isFirstReply ? curShowIndex_ : 0);
  UpdateTitleName();
}

void MinedPanelCtrl::TurnPage(int step) {
  if (areaInfos_.empty()) return;
  ShowHill((curShowIndex_ + areaInfos_.size() + step) % areaInfos_.size());
}

void MinedPanelCtrl::ShowHill(std::size_t index) {
  curShowIndex_ = index;
  curShowHillNO_ = areaInfos_[index].id();
  isOfferOfShownHill_ = false;
  UpdateTitleName();
  proto::MineHillInfoReq request;
  request.set_id(curShowHillNO_);
  Network::Send(CMD::MINE_HILL_INFO, request);
}

void MinedPanelCtrl::GetMineHillInfoCpl(const proto::MineHillInfoRes& hill) {
  offer_ = isInActivity_ ? MineRules::offerOf(hill, ownId()) : MineRules::HillOffer();
  isOfferOfShownHill_ = true;
  // The many holders of a free point are not listed, so a holding that the hill does not show is that one.
  if (myMine_) myMine_->kind = offer_.heldKind.value_or(myMine_->kind != 0 ? myMine_->kind : kFreeKind);
  UpdateRenders();
}

void MinedPanelCtrl::StartMined(int kind) {
  if (!isInActivity_) return;
  if (isOnMyHill()) return Abandon();
  // Right after paging the cards still show the points of the hill before.
  if (myMine_ || !isOfferOfShownHill_ || !offer_.restPoints.contains(kind)) return;
  if (kind == kFreeKind) return TakeFreePoint();
  Fight(kind);
}

void MinedPanelCtrl::TakeFreePoint() {
  proto::MineSpecialReq request;
  request.set_id(offer_.restPoints.at(kFreeKind).front());
  freePoints_.add({curShowHillNO_, kFreeKind});
  Network::Send(CMD::MINE_SPECIAL, request);
}

void MinedPanelCtrl::Fight(int kind) {
  if (myGrabTime_ <= 0) return Alert::Float(LocaleMgr::getStr(Text::NoGrabsLeft));
  const std::vector<int64_t>& points = offer_.restPoints.at(kind);
  proto::MineFightReq request;
  request.set_id(points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random_)]);
  request.set_uid(ownId());
  request.set_kind(kFightKind);
  request.set_auto_(kAutomaticFight);
  fights_.add({curShowHillNO_, kind});
  Network::Send(CMD::MINE_FIGHT, request);
}

void MinedPanelCtrl::Abandon() {
  proto::MineAbandonReq request;
  request.set_uid(ownId());
  Network::Send(CMD::MINE_ABANDON, request);
}

void MinedPanelCtrl::MineFightCpl(const proto::MineFightRes* fight) {
  const auto foughtFor = fights_.takeOldest();
  if (!fight) return logWarn("Resource War: a fight was answered without its result");
  const bool isWon = fight->result() == kWon;
  Alert::Float(LocaleMgr::getStr(isWon ? Text::FightWon : Text::FightLost));
  if (isWon && foughtFor) myMine_ = foughtFor;
  UpdateRenders();
  Network::Send(CMD::MINE_TIMES);
}

void MinedPanelCtrl::MineSpecialCpl() {
  const auto taken = freePoints_.takeOldest();
  if (!taken) return;
  myMine_ = taken;
  UpdateRenders();
}

void MinedPanelCtrl::MineAbandonCpl() {
  myMine_.reset();
  UpdateRenders();
  Alert::Float(LocaleMgr::getStr(Text::Abandoned));
  UpdateCurrencies();
}

}  // namespace client
