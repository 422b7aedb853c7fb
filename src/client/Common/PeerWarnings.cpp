/*
 * Each warning takes one of three ways through write: a detail with a running tally is counted, a
 * new one is logged and starts a timer, and one that finds every place taken goes to countOther.
 * The timers end in endPeriod and endOthersPeriod, which write the counts and set them back to
 * zero. A kind is never removed from kinds_, so the timers can rely on finding theirs.
 */
#include "client/Common/PeerWarnings.h"

#include "client/Common/define.h"

namespace client {
namespace {

constexpr std::string_view kInTheLastMinute = "in the last minute";
constexpr std::string_view kAtTheEnd = "before the client closed";

void writeCount(std::string_view kind, std::string_view detail, int count, std::string_view when) {
  logWarn(kind, detail, " (", count, " more ", when, ")");
}

// The kind's own text ends where its detail would begin.
void writeOthersCount(std::string_view kind, int count, std::string_view when) {
  // For a kind of nothing but spaces the search gives npos, and adding 1 wraps it to 0, so the
  // text is empty.
  const auto end = kind.find_last_not_of(' ');
  logWarn(kind.substr(0, end + 1), " (", count, " more with other details ", when, ")");
}

}  // namespace

PeerWarnings::~PeerWarnings() {
  for (const auto& [name, kind] : kinds_) {
    for (const auto& [detail, tally] : kind.details) {
      if (tally.unwritten > 0) writeCount(name, detail, tally.unwritten, kAtTheEnd);
    }
    if (kind.others.unwritten > 0) writeOthersCount(name, kind.others.unwritten, kAtTheEnd);
  }
}

void PeerWarnings::write(std::string_view kind, const std::string& detail, const std::string& more) {
  auto found = kinds_.find(kind);
  if (found == kinds_.end()) found = kinds_.try_emplace(std::string(kind)).first;
  const std::string& name = found->first;
  Kind& tallies = found->second;
  // A detail's tally lasts only while its period runs, so one that is found is being counted.
  if (const auto known = tallies.details.find(detail); known != tallies.details.end()) {
    ++known->second.unwritten;
    return;
  }
  if (std::ssize(tallies.details) >= kMostDetails) return countOther(name, tallies.others);
  logWarn(kind, detail, more);
  // The tally starts at zero because the first warning has just been logged: five equal ones
  // within the minute give one whole line and then "4 more".
  tallies.details[detail].period =
      scheduler().after(kPeriod, [this, name, detail] { endPeriod(name, detail); });
}

void PeerWarnings::countOther(const std::string& kind, Tally& others) {
  ++others.unwritten;
  // One timer serves all the other details and runs from the first of them; later ones don't put
  // off its end.
  if (!others.period.pending()) {
    others.period = scheduler().after(kPeriod, [this, kind] { endOthersPeriod(kind); });
  }
}

// While the fault keeps coming, one line a minute tells how often; after a quiet minute it is forgotten.
void PeerWarnings::endPeriod(const std::string& kind, const std::string& detail) {
  auto& details = kinds_.at(kind).details;
  const auto found = details.find(detail);
  Tally& tally = found->second;
  if (tally.unwritten == 0) {
    details.erase(found);
    return;
  }
  writeCount(kind, detail, tally.unwritten, kInTheLastMinute);
  tally.unwritten = 0;
  tally.period = scheduler().after(kPeriod, [this, kind, detail] { endPeriod(kind, detail); });
}

void PeerWarnings::endOthersPeriod(const std::string& kind) {
  Tally& others = kinds_.at(kind).others;
  // The count is at least 1 here, since countOther raises it before it starts the timer.
  writeOthersCount(kind, others.unwritten, kInTheLastMinute);
  others.unwritten = 0;
}

}  // namespace client
