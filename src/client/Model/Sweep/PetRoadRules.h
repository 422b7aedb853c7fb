// Which stage of the pet awakening road the sweep takes.
#pragma once

#include <cstdint>
#include <optional>

#include "client/Stc/Records.h"

namespace client::PetRoadRules {

// The stage that comes before this one, in its chapter or in the one before.
std::optional<StcPetWakeupPlayStageVo> petStageBefore(int64_t stageId);

}  // namespace client::PetRoadRules
