// Which difficulty of a hero trial type the sweep takes.
#pragma once

#include <optional>

#include "proto/trial.pb.h"

namespace client::HeroTrialRules {

// The highest difficulty that can be swept.
std::optional<int> trialDifficulty(const proto::HeroPracticeEnterNodeRes& node);

}  // namespace client::HeroTrialRules
