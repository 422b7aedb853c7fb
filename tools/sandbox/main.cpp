/*
 * Runs the sandbox in Qt's event loop until SIGINT or SIGTERM, while SIGUSR1 toggles the game
 * server's outage. Signals are read from a descriptor, so they are handled as ordinary events and
 * may call any code. Exceptions from the options or the startup reach main, which prints them and
 * exits with failure.
 */
#include <sys/signalfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <csignal>
#include <iostream>

#include "sandbox/Sandbox.h"

namespace {

// Turns the signals into a readable descriptor. Must run before any thread starts.
int watchSignals() {
  sigset_t signalSet;
  sigemptyset(&signalSet);
  for (const int number : {SIGINT, SIGTERM, SIGUSR1}) sigaddset(&signalSet, number);
  // Unblocked signals would still take their default action and end the process. Threads started
  // later inherit this mask.
  sigprocmask(SIG_BLOCK, &signalSet, nullptr);
  return signalfd(-1, &signalSet, SFD_CLOEXEC);
}

int readSignal(int descriptor) {
  signalfd_siginfo info{};
  // A failed read counts as SIGTERM and so leads to a quit.
  return read(descriptor, &info, sizeof info) > 0 ? static_cast<int>(info.ssi_signo) : SIGTERM;
}

int serve(sandbox::Options options, int argc, char** argv) {
  const int signalDescriptor = watchSignals();
  QCoreApplication application(argc, argv);
  // The path can be asked for only once the application object exists.
  const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
  options.dataDir = programFolder.parent_path() / "data";
  sandbox::Sandbox sandbox(std::move(options));

  const QSocketNotifier signalled(signalDescriptor, QSocketNotifier::Read);
  QObject::connect(&signalled, &QSocketNotifier::activated, [&] {
    if (readSignal(signalDescriptor) != SIGUSR1) return QCoreApplication::quit();
    sandbox.gameServer().toggleOutage();
  });
  // Comes after the servers and the signal handling are set up; endl flushes, so a reader on a
  // pipe sees it at once.
  std::cout << "ready" << std::endl;
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (std::ranges::count(arguments, "--help") > 0) {
    std::cout << sandbox::kUsage;
    return EXIT_SUCCESS;
  }
  try {
    return serve(sandbox::parseOptions(arguments), argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "companion-sandbox: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
