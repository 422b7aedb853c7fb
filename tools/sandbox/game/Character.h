// One player character, as the server keeps it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "proto/player.pb.h"
#include "sandbox/game/FeatureState.h"
#include "sandbox/game/Wallet.h"

namespace sandbox {

inline constexpr int kMale = 1;
inline constexpr int kFemale = 2;

struct Character {
  int64_t id = 0;
  int64_t serverId = 0;
  std::string name;
  int sex = kMale;
  int level = 1;
  int vip = 0;
  int militaryRank = 0;
  int suit = 0;  // the worn costume and wing as item ids; 0 for none
  int wing = 0;
  int babelStatus = 0;  // which abyss may be climbed; 0 for either

  Wallet wallet;                        // its kPlayerExp is the experience within the level
  std::vector<proto::HeroInfo> heroes;  // the lead hero first
  std::vector<proto::Item> wardrobe;    // costumes and wings
  proto::PlayerGetSaddleHorsesRes stable;
  std::map<int, std::string> settings;  // by setting id; sent at login
  FeatureState features;

  // The team's total fight value.
  int64_t ability() const;
  // The cell of this VIP level in a row of static_vip, as a number.
  int64_t vipValue(int privilegeId) const;
  // Whether the level opens a row of static_function.
  bool hasOpened(int functionId) const;

  // Experience raises the level, a hero joins the bench, and anything else goes into the wallet.
  void receive(const Amount& amount);

  proto::PlayerInfo playerInfo() const;
  proto::PlayerProgress progress() const;
};

}  // namespace sandbox
