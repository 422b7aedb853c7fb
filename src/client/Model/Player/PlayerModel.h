// The player's profile and wealth totals, filled at login and kept current by the server's pushes.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "client/Common/Subscriber.h"
#include "client/Model/Wealth/WealthConsts.h"
#include "proto/player.pb.h"

namespace client {

struct WealthVo;

// Which of the two abysses (`ShenYuan`) the player may climb.
enum class BabelStatus {
  SHENYUAN_TYPE_DEFAULT = 0,  // either
  SHENYUAN_TYPE_OLD = 1,      // has chosen the abyss
  SHENYUAN_TYPE_NEW = 2,      // has chosen the dark abyss
  SHENYUAN_TYPE_STAR = 3,     // too few stars for the dark abyss
  SHENYUAN_TYPE_LAYER = 4,    // too few floors for it
};

class PlayerModel : public Single<PlayerModel>, public Subscriber {
 public:
  PlayerModel();

  void parsePlayerInfo(const proto::OnlinePlayer& playerInfo);
  // Null before the login.
  const proto::HeroInfo* leadHero() const { return playerinfo ? &playerinfo->playerhero() : nullptr; }
  // Before the login every id counts as the player's.
  bool isCurPlayer(int64_t playerId) const { return !playerinfo || playerinfo->id() == playerId; }

  // Sets a total and broadcasts EventTypes::WealthChangeEvent, even when the total is the same.
  void ChangeWealth(int kind, int64_t total);
  int64_t GetWealthValue(int kind) const;
  // Diamonds and bound diamonds together.
  int64_t GetDiamond() const;
  // Counts items in the bag, heroes in the list, and bound diamonds as diamonds.
  int64_t getCountByWealthVo(const WealthVo& wealth) const;

  // Nothing when static_level lacks the player's level.
  std::optional<int64_t> staminaMax() const;
  std::optional<int64_t> expNeed() const;

  std::optional<proto::PlayerInfo> playerinfo;
  std::string name;  // as the player typed it: host::escapeMarkup it for a label
  std::string id;    // the digits of playerinfo's id
  int sex = 1;       // 1 male, 2 female
  int level = 0;
  int64_t exp = 0;  // within the level
  int vip = 0;      // the VIP level as the server sent it
  int vipNum = 0;   // the VIP level
  int64_t totalFightValue = 0;
  BabelStatus babelStatus = BabelStatus::SHENYUAN_TYPE_DEFAULT;
  // Always 0: the diamond totals are those of WealthConsts::DIAMOND and DIAMOND_BIND.
  int64_t diamond = 0;
  int64_t diamond_bind = 0;
  int64_t diamond_all = 0;

 private:
  void onDataChange(const proto::PlayerDataNotify& data);
  // The hero push needs nothing from the player; the heroes come with the player data.
  void onHeroInfoNotify() {}

  // The totals that the header and the role screen show are there from the start.
  std::map<int, int64_t> wealthMap_{{WealthConsts::PLAYER_EXP, 0}, {WealthConsts::GOLD, 0},
                                    {WealthConsts::DIAMOND, 0},    {WealthConsts::DIAMOND_BIND, 0},
                                    {WealthConsts::STAMINA, 0},    {WealthConsts::GUAJI_ENERGY, 0}};
};

}  // namespace client
