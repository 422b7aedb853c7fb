// The timed events that run in the sandbox: one of every sort.
#pragma once

#include "proto/activity.pb.h"

namespace sandbox {

class Game;

// In the sandbox's language, and running around today.
proto::StaticActivitysRes eventCatalogue(const Game& game);

}  // namespace sandbox
