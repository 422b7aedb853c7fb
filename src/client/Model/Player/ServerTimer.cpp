/*
 * Derives the server's time from a start second plus what has elapsed on the scheduler's clock
 * since; each time stamp restarts that count.
 */
#include "client/Model/Player/ServerTimer.h"

#include "proto/system.pb.h"

namespace client {

ServerTimer::ServerTimer() { Listen(CMD::SYSTEM_TIME_NOTIFY, &ServerTimer::onTime); }

void ServerTimer::init() { get().runFrom(deviceTime()); }

std::int64_t ServerTimer::second() {
  const ServerTimer& self = get();
  if (!self.startedAt_) return self.startSecond_;
  // Fractions are dropped: 2.9 seconds after a start at 100 the result is 102.
  return self.startSecond_ + (scheduler().clock().elapsed() - *self.startedAt_) / std::chrono::seconds(1);
}

void ServerTimer::onTime(const proto::SystemTimeNotify& time) {
  Date::SetTimeZone(time.has_timezone() ? std::optional<int>(time.timezone()) : std::nullopt);
  Date::SetTime(time.timestamp());
  runFrom(Date::GetTime());
}

void ServerTimer::runFrom(std::int64_t second) {
  startSecond_ = second;
  startedAt_ = scheduler().clock().elapsed();
}

}  // namespace client
