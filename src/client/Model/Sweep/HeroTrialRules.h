// Which difficulty of a hero trial type the sweep takes, and which type an answer lists.
#pragma once

#include <optional>

#include "proto/trial.pb.h"

namespace client::HeroTrialRules {

// The highest difficulty that can be swept.
std::optional<int> trialDifficulty(const proto::HeroPracticeEnterNodeRes& node);

// The trial type whose difficulties the answer lists, by their rows; nothing when no row is known.
std::optional<int> typeOf(const proto::HeroPracticeEnterNodeRes& node);

}  // namespace client::HeroTrialRules
