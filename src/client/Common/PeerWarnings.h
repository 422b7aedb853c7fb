// Warnings about what a peer sent and this client dropped. A stranger can send the same fault again and
// again, and a line for each would bury the log: so the first of each fault is written whole, those that
// follow within a minute are only counted, and the count is written when the minute is over.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "host/Concat.h"
#include "host/Single.h"
#include "host/Subscription.h"

namespace client {

class PeerWarnings : public Single<PeerWarnings> {
 public:
  static constexpr std::chrono::minutes kPeriod{1};
  // Details kept apart for each kind. A stranger who picks a new number each time is counted under the
  // kind once they are all taken, so that neither the tallies nor the log grow without end.
  static constexpr int kMostDetails = 16;

  PeerWarnings() = default;
  // Writes every count still pending: the client ends, or a restart replaces it.
  ~PeerWarnings();

  // Written like logWarn: `kind` is the fixed start of the line that names the fault, and `detail` tells
  // one fault of the kind from another (a command number, a notice kind); repeats are counted by it.
  // `more` follows on the first line only, as something worth knowing that does not make another fault.
  static void warn(std::string_view kind, const auto& detail, const auto&... more) {
    get().write(kind, host::concat(detail), host::concat(more...));
  }

 private:
  struct Tally {
    int unwritten = 0;
    Subscription period;
  };
  struct Kind {
    std::map<std::string, Tally, std::less<>> details;
    // Those that came while every place among the details was taken.
    Tally others;
  };

  void write(std::string_view kind, const std::string& detail, const std::string& more);
  void countOther(const std::string& kind, Tally& others);
  void endPeriod(const std::string& kind, const std::string& detail);
  void endOthersPeriod(const std::string& kind);

  std::map<std::string, Kind, std::less<>> kinds_;
};

}  // namespace client
