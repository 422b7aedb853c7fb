// What the three layouts of an event's detail panel work out from the player's progress.
#pragma once

#include <optional>
#include <span>

#include "client/Model/Activity/ActivityInfoVo.h"
#include "client/Model/Wealth/WealthVo.h"

namespace client {

// Reward rows

struct RowState {
  // How near an exchange is to opening, when that is counted.
  struct Count {
    int64_t now = 0;
    int64_t need = 0;
  };

  int status = 0;
  std::optional<Count> count;
};

// The server's status knows nothing of what the player owns, so exchanges are judged here.
RowState deriveRowState(const ActivityInfoVo& vo, const std::vector<WealthVo>& costs);
// As many as are left and the player can pay for.
int mostExchanges(const ActivityInfoVo& vo, const std::vector<WealthVo>& costs);

// Recurring recharge: every `base` recharged earns one claim, up to `limit`.
struct RecurringRecharge {
  static RecurringRecharge of(const ActivityInfoVo& vo);

  int due() const;
  // A full bar stays full until more is recharged.
  int64_t towardsNext() const;
  double barValue() const;

  int64_t base = 0;
  int64_t recharged = 0;
  int64_t limit = 0;
  int64_t taken = 0;
};

// Cumulative progress: one treasure box.
struct Milestone {
  int64_t threshold = 0;
  int64_t progress = 0;
  int status = 0;
};

// From 0 to 1; each box, in rising order, has an equal share of the bar. The bar reaches the last box that
// is claimable or claimed, whatever the order of the claims, and never passes a box that is neither.
double cumulativeBarValue(std::span<const Milestone> boxes);

}  // namespace client
