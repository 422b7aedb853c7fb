/*
 * Works out the daily opening hours from the server's clock, finds the area for a player's level
 * in the static table, and sorts a hill's points into what is on offer and what the player holds.
 */
#include "client/Model/Mining/MineRules.h"

#include <algorithm>

#include "client/Common/MinePointId.h"
#include "client/Model/Player/ServerTimer.h"
#include "client/Stc/StcMgr.h"

namespace client::MineRules {
namespace {

constexpr int kOpeningHour = 12;
constexpr int kClosingHour = 21;

constexpr int kRichestKind = 1;
constexpr int kVacant = 0;
constexpr int kHeld = 1;

}  // namespace

bool isInWindow() {
  const int hour = ServerTimer::GetDate().hour;
  // Open from 12:00:00 to 20:59:59.
  return hour >= kOpeningHour && hour < kClosingHour;
}

int64_t secondsUntilWindowEnds() {
  // At 20:00 this gives 3600; after closing it turns negative, -3600 at 22:00.
  return ServerTimer::curtimeZero() + kClosingHour * kSecondsPerHour - ServerTimer::second();
}

std::optional<int64_t> areaAt(int playerLevel) {
  auto rows = StcMgr::getVoArrByColumnValue<StcMinePublicVo>("kind", kRichestKind);
  std::erase_if(rows, [=](const StcMinePublicVo& row) { return row.level > playerLevel; });
  if (rows.empty()) return std::nullopt;
  // Of the rows within the player's level the highest id wins, not the highest level.
  return std::ranges::max(rows, {}, &StcMinePublicVo::id).area;
}

std::optional<StcMinePublicVo> rowOf(int64_t area, int kind) {
  auto row = StcMgr::getVoByMultiColumnValue<StcMinePublicVo>({{"area", area}, {"kind", kind}});
  if (!row) logWarn("static_mine_public: area ", area, " has no point of kind ", kind);
  return row;
}

HillOffer offerOf(const proto::MineHillInfoRes& hill, int64_t playerId) {
  HillOffer offer;
  for (const proto::MinePoint& point : hill.info()) {
    const auto row = StcMgr::getMinePublicVo(MinePointId{point.id()}.row());
    if (!row) continue;
    const int kind = static_cast<int>(row->kind);
    // The free point is listed whatever its state, so one that the player holds can appear here
    // and as heldKind too.
    if (point.state() == kVacant || kind == kFreeKind) offer.restPoints[kind].push_back(point.id());
    if (point.state() == kHeld && point.player().id() == playerId) offer.heldKind = kind;
  }
  return offer;
}

}  // namespace client::MineRules
