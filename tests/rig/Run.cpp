#include "rig/Run.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <csignal>
#include <stdexcept>
#include <string>

#include "qt/Program.h"

namespace rig {

OwnDisplay::OwnDisplay() {
#ifdef MESA_DRIVER
  // Mesa's driver is unloaded when Qt lets go of OpenGL at the end, and LeakSanitizer then takes what the
  // driver still held for leaks of ours. Kept loaded, it holds them as before.
  dlopen(MESA_DRIVER, RTLD_NOW | RTLD_NODELETE);
#endif
  // Xvfb picks a free display itself and writes its number to this pipe.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for Xvfb");
  xvfb_ = fork();
  if (xvfb_ == 0) {
    // Ends with this program even when a test crashes it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(pipeEnds[0]);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    const std::string displayFd = std::to_string(pipeEnds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", "1280x1200x24", "-nolisten",
           "tcp", nullptr);
    _exit(127);
  }
  close(pipeEnds[1]);

  std::string number;
  char digit;
  while (xvfb_ > 0 && read(pipeEnds[0], &digit, 1) == 1 && digit != '\n') number += digit;
  close(pipeEnds[0]);
  if (number.empty()) {
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      waitpid(xvfb_, nullptr, 0);
    }
    xvfb_ = -1;
    throw std::runtime_error("Xvfb did not start: it comes with the package xvfb");
  }

  static const QTemporaryDir runtimeDir;
  qputenv("DISPLAY", QByteArray(":") + number.c_str());
  qputenv("QT_QPA_PLATFORM", "xcb");
  qunsetenv("QT_QUICK_BACKEND");
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

OwnDisplay::~OwnDisplay() {
  if (xvfb_ < 0) return;
  kill(xvfb_, SIGTERM);
  waitpid(xvfb_, nullptr, 0);
}

int runTests(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const QGuiApplication application(argc, argv);
  qthost::logQtMessages();
  return RUN_ALL_TESTS();
}

}  // namespace rig
