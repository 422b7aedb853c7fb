/*
 * Picks text colours by quality, and derives a player's quality from the rank table and the
 * starting hero's row.
 */
#include "client/Common/ColorLib.h"

#include <algorithm>

#include "client/Stc/StcMgr.h"

namespace client::ColorLib {
namespace {

constexpr int kStartingHero = 100;
constexpr int kRankRaisesQuality = 2;
constexpr Rgb kUnranked = quality1;

}  // namespace

std::optional<Rgb> qualityColor(std::int64_t quality) {
  if (quality < 0 || quality >= std::ssize(qualityArr)) return std::nullopt;
  return qualityArr[quality];
}

std::optional<Rgb> getMilitaryColor(std::int64_t rankId) {
  if (rankId == 0) return kUnranked;
  const auto rank = StcMgr::getMilitaryrankVo(rankId);
  if (!rank) return kUnranked;

  const auto hero = StcMgr::getNpcVo(kStartingHero);
  std::int64_t quality = hero ? hero->quality : 0;
  // Takes the maximum, so row order does not matter. With a hero of quality 2, a rank of `seq` 5
  // and steps giving 3 at `seq` 4 and 4 at `seq` 6, the result is 3, blue.
  for (const auto& step : StcMgr::getVoArrByColumnValue<StcMilitaryrankVo>("kind", kRankRaisesQuality)) {
    if (step.seq <= rank->seq) quality = std::max(quality, step.prop.number());
  }
  return qualityColor(quality);
}

}  // namespace client::ColorLib
