/*
 * Finds the opponent in a single pass and returns a pointer into the caller's list, which must
 * outlive it.
 */
#include "client/Model/Sweep/ArenaRules.h"

namespace client::ArenaRules {
namespace {

constexpr int kChampionRank = 1;

}  // namespace

const proto::ArenaPlayer* weakestOpponent(const ArenaPlayers& opponents) {
  const proto::ArenaPlayer* weakest = nullptr;
  for (const proto::ArenaPlayer& opponent : opponents) {
    // A larger rank is a lower standing. Starting at the champion's rank leaves that one out: of
    // 1, 5 and 9, 9 wins.
    if (opponent.rank() > (weakest ? weakest->rank() : kChampionRank)) weakest = &opponent;
  }
  return weakest;
}

}  // namespace client::ArenaRules
