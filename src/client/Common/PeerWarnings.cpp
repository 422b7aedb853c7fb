#include "client/Common/PeerWarnings.h"

#include "client/Common/define.h"

namespace client {

void PeerWarnings::write(std::string_view kind, std::string details) {
  auto found = tallies_.find(kind);
  if (found == tallies_.end()) found = tallies_.try_emplace(std::string(kind)).first;
  Tally& tally = found->second;
  if (tally.period.pending()) {
    ++tally.unwritten;
    tally.lastDetails = std::move(details);
    return;
  }
  logWarn(kind, details);
  tally.period = scheduler().after(kPeriod, [this, name = found->first] { endPeriod(name); });
}

// While the fault keeps coming, one line a minute tells how often.
void PeerWarnings::endPeriod(const std::string& kind) {
  Tally& tally = tallies_.at(kind);
  if (tally.unwritten == 0) return;
  logWarn(kind, tally.lastDetails, " (the last of ", tally.unwritten, " more like it in the last minute)");
  tally.unwritten = 0;
  tally.lastDetails.clear();
  tally.period = scheduler().after(kPeriod, [this, name = kind] { endPeriod(name); });
}

}  // namespace client
