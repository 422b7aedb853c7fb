#include "sandbox/features/Features.h"

namespace sandbox {

void addLogin(Game& game);
void addPlayer(Game& game);
void addFashion(Game& game);
void addChat(Game& game);
void addDailyRewards(Game& game);
void addNotices(Game& game);

void addFeatures(Game& game) {
  addLogin(game);
  addPlayer(game);
  addFashion(game);
  addChat(game);
  addDailyRewards(game);
  addNotices(game);
}

}  // namespace sandbox
