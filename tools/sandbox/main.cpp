#include <sys/signalfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <csignal>
#include <iostream>

#include "sandbox/Sandbox.h"

namespace {

// Turns SIGINT and SIGTERM into a readable descriptor. Must run before any thread starts.
int watchStopSignals() {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
  return signalfd(-1, &stopSignals, SFD_CLOEXEC);
}

int serve(sandbox::Options options, int argc, char** argv) {
  const int stopDescriptor = watchStopSignals();
  QCoreApplication application(argc, argv);
  QSocketNotifier stop(stopDescriptor, QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, &application, &QCoreApplication::quit);

  const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
  options.dataDir = programFolder.parent_path() / "data";
  sandbox::Sandbox sandbox(std::move(options));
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
