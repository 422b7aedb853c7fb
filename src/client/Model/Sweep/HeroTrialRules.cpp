#include "client/Model/Sweep/HeroTrialRules.h"

namespace client::HeroTrialRules {
namespace {

constexpr int kSweepableState = 1;

}  // namespace

std::optional<int> trialDifficulty(const proto::HeroPracticeEnterNodeRes& node) {
  std::optional<int> highest;
  for (const proto::HeroPracticeNandu& difficulty : node.nanduinfos()) {
    if (difficulty.state() == kSweepableState && highest < difficulty.id()) highest = difficulty.id();
  }
  return highest;
}

}  // namespace client::HeroTrialRules
