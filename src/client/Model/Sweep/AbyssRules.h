// What the abyss sweep buys and opens, and where it stops.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "proto/abyss.pb.h"

namespace client {

// The player sets these in the game; the server keeps them as a JSON object.
struct AbyssSetting {
  static constexpr int kSettingId = 51;

  // The defaults stand in for a text that is no object. What an object lacks is off, 0 or empty.
  static AbyssSetting parse(const std::optional<std::string>& text);

  bool isNeedBuyBuffId(int offerId) const;

  bool needOpenBox = false;
  int openMysteryBoxCnt = 0;  // on each chest floor
  bool needGetRankReward = true;
  std::vector<int> buyBuffArr;  // empty for every offer
};

namespace AbyssRules {

enum class FloorType { Unknown = 0, Monster = 1, Buff = 2, Chest = 3 };

FloorType floorType(int floor);
// Past the last floor the server offers nothing at all.
bool isTopLayer(const proto::GetShenYuanInfoRes& floor);
int64_t floorsLeft(const proto::GetShenYuanInfoRes& floor);

using Offers = google::protobuf::RepeatedPtrField<proto::ShenYuanBuff>;

// The index of the dearest wanted offer that is still to be had for the player's stars.
std::optional<int> offerToBuy(const Offers& offers, int64_t stars, const AbyssSetting& setting);
// All that the setting still asks for, or 0 when the diamonds do not pay for all of them.
int mysteryBoxesToOpen(const AbyssSetting& setting, int opened, int64_t diamonds);

}  // namespace AbyssRules
}  // namespace client
