// Ends the program on SIGTERM, SIGINT and SIGHUP the way closing its window does, so that what is written at
// the end, such as the counts of warnings still pending, is written and the exit status is 0.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <optional>

namespace qthost {

class EndOnSignals {
 public:
  // A signal that was ignored when the program started (as under nohup, or for a job in the background of a
  // script) stays ignored. A second signal ends the program at once.
  EndOnSignals();
  ~EndOnSignals();
  EndOnSignals(const EndOnSignals&) = delete;
  EndOnSignals& operator=(const EndOnSignals&) = delete;

  // What ends the program, run on the main loop; from the loop's next turn when a signal came before. An
  // empty one makes a signal do nothing more until the watch ends.
  void setEnd(std::function<void()> end);
  // Ends the program by the signal that came, as it would have ended without this watch.
  void endAtOnce() const;

 private:
  void onSignal();

  std::function<void()> end_;
  int signal_ = 0;
  int readEnd_ = -1;
  std::optional<QSocketNotifier> notifier_;
};

}  // namespace qthost
