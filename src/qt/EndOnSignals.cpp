#include "qt/EndOnSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace qthost {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, which may do little more than that: the main loop reads it and does the rest.
volatile std::sig_atomic_t writeEnd = -1;

void onSignalArrived(int number) {
  const int savedError = errno;
  const auto byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
  errno = savedError;
}

bool isIgnored(int number) {
  struct sigaction current {};
  sigaction(number, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

void setHandler(int number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(number, &action, nullptr);
}

void restoreDefaults() {
  for (const int number : kEndingSignals) {
    if (!isIgnored(number)) setHandler(number, SIG_DFL, 0);
  }
}

}  // namespace

EndOnSignals::EndOnSignals() {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
    std::perror("The program cannot watch for signals");
    return;
  }
  readEnd_ = ends[0];
  writeEnd = ends[1];
  notifier_.emplace(readEnd_, QSocketNotifier::Read);
  QObject::connect(&*notifier_, &QSocketNotifier::activated, [this] { onSignal(); });
  for (const int number : kEndingSignals) {
    // The handler is reset as it runs, so that the same signal again ends the program at once.
    if (!isIgnored(number)) setHandler(number, onSignalArrived, SA_RESTART | SA_RESETHAND);
  }
}

EndOnSignals::~EndOnSignals() {
  if (readEnd_ < 0) return;
  restoreDefaults();
  notifier_.reset();
  close(writeEnd);
  writeEnd = -1;
  close(readEnd_);
}

void EndOnSignals::onSignal() {
  char bytes[16];
  for (ssize_t count = 0; (count = read(readEnd_, bytes, sizeof bytes)) > 0;) {
    if (signal_ == 0) signal_ = bytes[0];
  }
  // Any of the others, too, now ends the program at once.
  restoreDefaults();
  notifier_->setEnabled(false);
  if (end_) end_();
}

void EndOnSignals::endAtOnce() const { std::raise(signal_); }

void EndOnSignals::setEnd(std::function<void()> end) {
  end_ = std::move(end);
  if (signal_ != 0 && notifier_)
    QTimer::singleShot(0, &*notifier_, [this] {
      if (end_) end_();
    });
}

}  // namespace qthost
