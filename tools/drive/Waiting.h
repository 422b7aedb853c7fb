// Waiting while Qt's event loop, and with it the program, runs on.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace drive {

inline void letTimePass(std::chrono::milliseconds time) {
  QEventLoop loop;
  QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// False when the patience ran out first.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds patience = std::chrono::seconds(10)) {
  constexpr std::chrono::milliseconds kPollInterval{5};
  const QDeadlineTimer deadline(patience);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    letTimePass(kPollInterval);
  }
  return true;
}

}  // namespace drive
