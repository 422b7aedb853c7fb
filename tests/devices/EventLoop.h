// Runs Qt's event loop until something has come to pass.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

inline bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const QDeadlineTimer deadline(20s);
  QTimer wakeUp;
  wakeUp.start(50ms);
  while (!condition() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return condition();
}
