// Makes heroes and their gear out of whatever the tables offer.
#pragma once

#include "sandbox/game/Character.h"

namespace sandbox {

// A hero without gear, on the bench.
proto::HeroInfo& addHero(Character& character, int64_t npcId, int level);

// The lead hero and as many companions as the character's level has earned, geared to that level.
void addTeam(Character& character);

}  // namespace sandbox
