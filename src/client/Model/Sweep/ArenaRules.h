// Which opponent the arena sweep challenges.
#pragma once

#include "proto/arena.pb.h"

namespace client::ArenaRules {

using ArenaPlayers = google::protobuf::RepeatedPtrField<proto::ArenaPlayer>;

// The opponent of the lowest standing; never the champion. Null when there is none.
const proto::ArenaPlayer* weakestOpponent(const ArenaPlayers& opponents);

}  // namespace client::ArenaRules
