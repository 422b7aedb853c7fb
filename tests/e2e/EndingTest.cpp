#include <csignal>

#include "drive/Waiting.h"
#include "e2e/EndToEnd.h"

namespace e2e {
namespace {

// What the terminal, or the script that started it, sends when it is done with the program.
class Ending : public EndToEnd, public testing::WithParamInterface<int> {};

TEST_P(Ending, TheCompanionEndsOnASignalAsWhenItsWindowCloses) {
  Process& companion = NewCompanion();
  const auto isReady = [&] { return companion.log().find("Companion is ready") != std::string::npos; };
  ASSERT_TRUE(drive::waitUntil(isReady, std::chrono::minutes(1))) << companion.log();
  companion.signal(GetParam());
  EXPECT_TRUE(companion.endsWell()) << companion.log();
}

// The driver, asked to end while it waits for a command, ends as when its input closes.
TEST_P(Ending, TheDriverEndsOnASignalAsWhenItsInputCloses) {
  Player& player = LogIn();
  player.process().signal(GetParam());
  EXPECT_TRUE(player.process().endsWell()) << player.process().log();
}

INSTANTIATE_TEST_SUITE_P(Signals, Ending, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& number) { return std::string(sigabbrev_np(number.param)); });

}  // namespace
}  // namespace e2e
