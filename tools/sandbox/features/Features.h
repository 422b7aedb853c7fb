// The sandbox's features. Each is one file of this folder that registers its handlers with the game.
#pragma once

namespace sandbox {

class Game;

void addFeatures(Game& game);

}  // namespace sandbox
