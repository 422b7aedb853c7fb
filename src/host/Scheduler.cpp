#include "host/Scheduler.h"

#include <algorithm>

namespace host {
namespace {

// A repeating task makes up for the turns that a slow frame cost it, but not for a long stall.
constexpr int kMostTurnsBehind = 30;

}  // namespace

Subscription Scheduler::after(Duration delay, Task task) {
  return add(clock_.elapsed() + delay, Duration::zero(), std::move(task));
}

Subscription Scheduler::every(Duration interval, Task task) {
  return add(clock_.elapsed() + interval, interval, std::move(task));
}

Subscription Scheduler::onTick(Task task) {
  // All ticks share one beat, so that they cost one wake-up and one redraw.
  const auto nextBeat = (clock_.elapsed() / kTickInterval + 1) * kTickInterval;
  return add(nextBeat, kTickInterval, std::move(task));
}

Subscription Scheduler::add(Duration due, Duration interval, Task task) {
  const auto added = queue_.emplace(due, Entry{{}, interval});
  Subscription subscription = added->second.callback.subscribe(std::move(task));
  if (added == queue_.begin() && wake_) wake_();
  return subscription;
}

void Scheduler::runDue() {
  const Duration now = clock_.elapsed();
  while (!queue_.empty() && queue_.begin()->first <= now) {
    const auto [due, entry] = *queue_.begin();
    queue_.erase(queue_.begin());
    if (entry.interval == Duration::zero()) {
      entry.callback.finish();
    } else if (entry.callback.wanted()) {
      const auto turnsDropped = std::max<Duration::rep>((now - due) / entry.interval - kMostTurnsBehind, 0);
      queue_.emplace(due + (1 + turnsDropped) * entry.interval, entry);
      entry.callback();
    }
  }
}

std::optional<Duration> Scheduler::nextDue() {
  while (!queue_.empty() && !queue_.begin()->second.callback.wanted()) queue_.erase(queue_.begin());
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first;
}

}  // namespace host
