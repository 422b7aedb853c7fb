// Warnings about what a peer sent and this client dropped. A stranger can send the same fault again and
// again, and a line for each would bury the log: so the first of each kind is written whole, those that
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

  PeerWarnings() = default;

  // Written like logWarn: `kind` is the fixed start of the line that names the fault, and the details, such
  // as a command number, may differ from one warning of the kind to the next. The count line ends the
  // details of the last with how many there were.
  static void warn(std::string_view kind, const auto&... details) {
    get().write(kind, host::concat(details...));
  }

 private:
  struct Tally {
    int unwritten = 0;
    std::string lastDetails;
    Subscription period;
  };

  void write(std::string_view kind, std::string details);
  void endPeriod(const std::string& kind);

  std::map<std::string, Tally, std::less<>> tallies_;
};

}  // namespace client
