/*
 * Reads the difficulties that a hero trial answer lists, once for the best one to sweep and once
 * for the type they belong to.
 */
#include "client/Model/Sweep/HeroTrialRules.h"

#include "client/Stc/StcMgr.h"

namespace client::HeroTrialRules {
namespace {

constexpr int kSweepableState = 1;

}  // namespace

std::optional<int> trialDifficulty(const proto::HeroPracticeEnterNodeRes& node) {
  std::optional<int> highest;
  for (const proto::HeroPracticeNandu& difficulty : node.nanduinfos()) {
    // An empty optional compares less than any number, so the first sweepable difficulty always
    // passes. The list need not be sorted.
    if (difficulty.state() == kSweepableState && highest < difficulty.id()) highest = difficulty.id();
  }
  return highest;
}

// The first difficulty with a row decides for the whole answer; ids that the table lacks are
// skipped.
std::optional<int> typeOf(const proto::HeroPracticeEnterNodeRes& node) {
  for (const proto::HeroPracticeNandu& difficulty : node.nanduinfos()) {
    if (const auto row = StcMgr::getHeropracticeNanduVo(difficulty.id())) return static_cast<int>(row->type1);
  }
  return std::nullopt;
}

}  // namespace client::HeroTrialRules
