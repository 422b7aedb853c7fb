/*
 * Hands one game to each feature's registration function in turn; since those functions are
 * declared right here, a new feature needs both a declaration and a call added below before its
 * commands are answered.
 */
#include "sandbox/features/Features.h"

namespace sandbox {

void addLogin(Game& game);
void addPlayer(Game& game);
void addFashion(Game& game);
void addChat(Game& game);
void addDailyRewards(Game& game);
void addHeroTrial(Game& game);
void addAbyss(Game& game);
void addPetRoad(Game& game);
void addArena(Game& game);
void addMining(Game& game);
void addTimedEvents(Game& game);
void addNotices(Game& game);

void addFeatures(Game& game) {
  addLogin(game);
  addPlayer(game);
  addFashion(game);
  addChat(game);
  addDailyRewards(game);
  addHeroTrial(game);
  addAbyss(game);
  addPetRoad(game);
  addArena(game);
  addMining(game);
  addTimedEvents(game);
  addNotices(game);
}

}  // namespace sandbox
