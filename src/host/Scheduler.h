// Timers, the 60 Hz tick and work put off until the current handler has returned.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

#include "host/Subscription.h"

namespace host {

using Duration = std::chrono::microseconds;

inline constexpr int kTicksPerSecond = 60;
inline constexpr Duration kTickInterval{1'000'000 / kTicksPerSecond};

class Clock {
 public:
  virtual ~Clock() = default;
  // Since an arbitrary start; never runs backwards.
  virtual Duration elapsed() const = 0;
  // The device clock, in whole seconds since 1970.
  virtual std::int64_t unixTime() const = 0;
};

class Scheduler {
 public:
  using Task = std::function<void()>;

  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  const Clock& clock() const { return clock_; }

  Subscription post(Task task) { return after(Duration::zero(), std::move(task)); }
  Subscription after(Duration delay, Task task);
  Subscription every(Duration interval, Task task);
  // Hold the tick only while something moves: without any, the program sleeps.
  Subscription onTick(Task task);

  // For the event loop: runs what is due, says when to come back, and is told when that changes.
  void runDue();
  std::optional<Duration> nextDue();
  void onRescheduled(Task wake) { wake_ = std::move(wake); }

 private:
  struct Entry {
    Callback<> callback;
    Duration interval;  // zero for a task that runs once
  };

  Subscription add(Duration due, Duration interval, Task task);

  const Clock& clock_;
  std::multimap<Duration, Entry> queue_;
  Task wake_;
};

}  // namespace host
