// The Resource War: pages through the hills of the player's area, and takes, holds and abandons one point.
#pragma once

#include <random>
#include <set>

#include "client/Logic/PendingRequests.h"
#include "client/Model/Mining/MineRules.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/View/UI/MinedPanel.h"

namespace client {

class MinedPanelCtrl final : public MinedPanel {
 private:
  using Self = MinedPanelCtrl;

  void OnShow() override;
  void InitItemRenders();
  void ShowYields(const Item_MinedRender& card, int kind);
  void UpdateCurrencies();
  void UpdateTime();
  void UpdateTitleName();
  void UpdateRenders();
  void UpdateRender(const Item_MinedRender& card, int kind);

  void GetMineAreaInfoCpl(const proto::MineAreaInfoRes& area);
  void GotoRight();
  void GotoLeft();
  void TurnPage(int step);
  void ShowHill(std::size_t index);  // from 0
  void GetMineHillInfoCpl(const proto::MineHillInfoRes* hill);
  std::optional<int> TakeAnsweredHill(const proto::MineHillInfoRes* hill);

  void StartMined(int kind);
  void TakeFreePoint();
  void Fight(int kind);
  void Abandon();
  void MineFightCpl(const proto::MineFightRes* fight);
  void MineSpecialCpl();
  void MineAbandonCpl();
  void MineTimesCpl(const proto::MineTimesRes& times);

  // A point asked for: on which hill, and of which kind.
  struct Claim {
    int hill = 0;
    int kind = 0;
  };
  void RecordHolding(const Claim& claim);

  bool isHolding() const { return myMineHillNO_ > 0; }
  bool isOnMyHill() const { return isHolding() && myMineHillNO_ == curShowHillNO_; }

  const WealthVo wvo1_ = WealthUtil::createWealthVo(WealthConsts::ARTIFACT_MINED_COIN, 0, 1);
  const WealthVo wvo2_ = WealthUtil::createWealthVo(WealthConsts::ARTIFACT_MINED_SPEC_COIN, 0, 1);
  std::vector<Item_MinedRender> itemRenders_;  // by kind
  std::optional<int64_t> area_;
  std::optional<std::string> areaName_;  // only a player with a mining area has one
  bool showsLocked_ = false;  // a player without an area sees the cards locked until they are drawn
  bool isInActivity_ = false;
  int64_t shownSecond_ = 0;

  bool hasInit_ = false;
  std::vector<proto::MineHill> areaInfos_;  // by id
  std::size_t curShowIndex_ = 1;            // from 1, in areaInfos_
  int curShowHillNO_ = 0;
  MineRules::HillOffer offer_;
  bool isOfferOfShownHill_ = false;

  int myMineHillNO_ = 0;  // 0 while the player holds no point
  int myMineType_ = 0;    // 0 while only the hill is known
  int myGrabTime_ = 0;
  int curFightHillType_ = 0;  // the kind of the last point asked for
  // What each was asked for, since the player may page on, or ask again, before the answer comes.
  PendingRequests<Claim> fights_{CMD::MINE_FIGHT, *this};
  PendingRequests<Claim> freePoints_{CMD::MINE_SPECIAL, *this};
  PendingRequests<int> hills_{CMD::MINE_HILL_INFO, *this};  // by hill id
  std::set<int> askedHills_;                                // every hill that this opening asked for
  std::minstd_rand random_{std::random_device()()};
};

}  // namespace client
