// What the floor and the companion are both measured with.
#pragma once

#include <QEventLoop>
#include <QQuickWindow>
#include <fstream>

namespace bench {

// "VmRSS" is the memory of this process now, and "VmHWM" its peak.
inline double memoryMiB(const std::string& kind) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(kind)) return std::stod(line.substr(kind.size() + 1)) / 1024;
  }
  return 0;
}

inline void waitForFrame(QQuickWindow& window) {
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  window.update();
  loop.exec();
}

}  // namespace bench
