// The server's clock, which runs on here between the server's time stamps.
#pragma once

#include <optional>

#include "client/Common/Date.h"
#include "client/Common/Subscriber.h"

namespace client {

class ServerTimer : public Single<ServerTimer>, public Subscriber {
 public:
  ServerTimer();

  // Runs from the device clock until the next time stamp arrives.
  static void init();

  // Whole seconds since 1970; 1 before the login.
  static std::int64_t second();
  static CalendarDate GetDate() { return Date::GetNewDate(second()); }
  // Today's 00:00.
  static std::int64_t curtimeZero() { return Date::startOfDay(second()); }

 private:
  void onTime(const proto::SystemTimeNotify& time);
  void runFrom(std::int64_t second);

  // Counting from a fixed point needs no timer, and loses no second while the program is busy.
  std::int64_t startSecond_ = 1;
  std::optional<host::Duration> startedAt_;
};

}  // namespace client
