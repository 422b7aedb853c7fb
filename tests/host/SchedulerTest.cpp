/*
 * Drives a Scheduler with a clock that moves only when a test calls Pass, which first adds the
 * time and then runs what is due, so no test has to wait.
 */
#include <gmock/gmock.h>

#include "rig/Fakes.h"

namespace host {
namespace {

using namespace std::chrono_literals;

class Timers : public testing::Test {
 protected:
  void Pass(Duration time) {
    clock.passed += time;
    scheduler.runDue();
  }

  // Declared before the scheduler, which is built with a reference to it.
  rig::FakeClock clock;
  Scheduler scheduler{clock};
};

TEST_F(Timers, RunInOrderAndNeverAfterTheirOwnerLetGo) {
  std::string ran;
  const Subscription late = scheduler.after(2s, [&] { ran += 'c'; });
  Subscription dropped = scheduler.after(1s, [&] { ran += 'x'; });
  // At 0.5 s this cancels both itself and the timer due at 1 s. So one Pass over 3 s runs a at
  // once, b a single time, and c at 2 s.
  Subscription repeating = scheduler.every(500ms, [&] {
    ran += 'b';
    dropped.cancel();
    repeating.cancel();
  });
  const Subscription posted = scheduler.post([&] { ran += 'a'; });
  EXPECT_EQ(ran, "");
  Pass(3s);
  EXPECT_EQ(ran, "abc");
  EXPECT_FALSE(late.pending());
  EXPECT_EQ(scheduler.nextDue(), std::nullopt);
}

TEST_F(Timers, TheTickMakesUpForSlowFramesButNotForAStall) {
  int ticks = 0;
  const Subscription tick = scheduler.onTick([&] { ++ticks; });
  // Ten frames of 100 ms make one second, at six ticks a frame.
  for (int frame = 0; frame < 10; ++frame) Pass(100ms);
  EXPECT_EQ(ticks, 60);
  Pass(1h);
  // An hour would hold 216,000 ticks; fewer than 60 are made up for.
  EXPECT_LT(ticks, 120);
}

}  // namespace
}  // namespace host
