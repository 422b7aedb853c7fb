// The player's heroes and the five slots of the team.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "client/Stc/Records.h"
#include "host/Single.h"
#include "proto/player.pb.h"

namespace client {

struct TeamSlot {
  int index = 0;  // from 1
  std::optional<proto::PanelBaseInfo> heroData;
};

class HeroModel : public Single<HeroModel> {
 public:
  static constexpr int kTeamSize = 5;
  using Team = std::array<TeamSlot, kTeamSize>;

  // Replaces the list of heroes with the lead hero and those of the panel.
  void resetTeam(const proto::HeroInfo& leadHero, const proto::PanelViewRes& panel);
  // Keeps a hero's full record, unless one is held already.
  void onChangeOne(const proto::HeroInfo& hero);
  // Lists the heroes that a push adds. Their full records come only with the next login.
  void onDataChange(const proto::PlayerDataNotify& data);

  // Every hero, the lead hero first; empty before the login.
  const std::vector<proto::PanelBaseInfo>& panelBaseInfoList() const { return panelBaseInfoList_; }
  // Builds the five slots anew, and keeps them as teamHeroArr.
  const Team& getTeamHeroArr();
  const Team& teamHeroArr() const { return teamHeroArr_; }
  int GetHeroCount(int64_t npcId) const;
  // Null when no full record is held. The next login invalidates the pointer.
  const proto::HeroInfo* getHeroInfo(int64_t heroId) const;

  // Null when the table has no such row.
  const StcNpcVo* getNpcStcVo(int64_t npcId);
  // What all the rows of one hero share; 0 without a row.
  int64_t getHeroNodeId(int64_t npcId);
  // Whether the row is a lead hero's, of either sex.
  bool isCurPlayerHeroByStcNpcId(int64_t npcId);

 private:
  // Set by the login's fill. A push before it would add heroes to a list that the fill then replaces.
  bool isFilled_ = false;
  std::vector<proto::PanelBaseInfo> panelBaseInfoList_;
  std::map<int64_t, proto::HeroInfo> heroInfoDic_;  // without the lead hero, whom PlayerModel holds
  std::map<int64_t, StcNpcVo> stcNpcVoDic_;
  Team teamHeroArr_;
};

}  // namespace client
