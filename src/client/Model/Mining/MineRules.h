// The Resource War's hours and areas, and what a hill has to offer.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/Stc/Records.h"
#include "proto/mine.pb.h"

namespace client::MineRules {

// The kinds count from 1, the richest. All but the free point are taken by a fight.
inline constexpr int kFreeKind = 6;
inline constexpr int kKinds = 6;

// By the server's clock.
bool isInWindow();
int64_t secondsUntilWindowEnds();

// Nothing below the level of the first area.
std::optional<int64_t> areaAt(int playerLevel);
std::optional<StcMinePublicVo> rowOf(int64_t area, int kind);

struct HillOffer {
  std::map<int, std::vector<int64_t>> restPoints;  // by kind; a kind without a point has no entry
  std::optional<int> heldKind;                     // of the player's own point
};

// A free point has room for everyone. A point without a table row is left out.
HillOffer offerOf(const proto::MineHillInfoRes& hill, int64_t playerId);

}  // namespace client::MineRules
