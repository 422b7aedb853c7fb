// Whether the player's level has opened a feature.
#pragma once

#include <cstdint>

namespace client::FunctionOpenCheckCtrl {

// Compares the level as the table holds it, without StcMgrUseNewUtil. An unknown feature is closed.
bool checkOpen(int64_t featureId);

}  // namespace client::FunctionOpenCheckCtrl
