/*
 * Checks that the clock of seconds since the level loaded follows waiting and returns to zero on a
 * restart.
 */
#include "client/Common/define.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using Boot = rig::ClientTest;

TEST_F(Boot, TheTimeSinceTheSceneLoadedStartsAgainWithEachClient) {
  Wait(2s);
  EXPECT_EQ(timeSinceLevelLoad(), 2s);
  Restart();
  EXPECT_EQ(timeSinceLevelLoad(), 0s);
}

}  // namespace
}  // namespace client
