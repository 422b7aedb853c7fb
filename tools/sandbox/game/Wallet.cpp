/*
 * Keeps counts by kind and sid. A payment is worked out on a copy of the whole wallet, which
 * replaces the original only once every amount is covered.
 */
#include "sandbox/game/Wallet.h"

#include <algorithm>

#include "wire/EC.h"

namespace sandbox {
namespace {

int shortageCode(int kind) {
  switch (kind) {
    case wealth::kGold: return EC::GOLD_NOT_ENOUGH;
    case wealth::kDiamond:
    case wealth::kBoundDiamond: return EC::DIAMOND_NOT_ENOUGH;
    case wealth::kItem:
    case wealth::kTreasure: return EC::ITEM_COUNT_NOT_ENOUGH;
    default: return EC::SOURCE_NOT_ENOUGH;
  }
}

}  // namespace

int64_t Wallet::count(int kind, int sid) const {
  const auto held = counts_.find({kind, sid});
  return held == counts_.end() ? 0 : held->second;
}

Amounts Wallet::holdings() const {
  Amounts amounts;
  for (const auto& [what, count] : counts_) amounts.push_back({what.first, what.second, count});
  return amounts;
}

void Wallet::add(const Amount& amount) { counts_[{amount.kind, amount.sid}] += amount.count; }

int Wallet::pay(const Amounts& cost) {
  // Diamonds go last, lest they use up bound ones that the cost asks for by name.
  Amounts ordered = cost;
  // With 5 diamonds and 10 bound ones, a cost of 8 diamonds and 4 bound leaves 3 and 0. Taken the
  // other way round, the 8 would leave only 2 bound ones and the payment would fail.
  std::ranges::stable_partition(ordered,
                                [](const Amount& amount) { return amount.kind != wealth::kDiamond; });

  Wallet after = *this;
  for (const Amount& amount : ordered) {
    // Taking a negative count would add to the wallet.
    if (amount.count < 0) return EC::PARAM_ERROR;
    if (!after.take(amount)) return shortageCode(amount.kind);
  }
  *this = std::move(after);
  return EC::OK;
}

// Subtracts first and judges afterwards, so on false the count is below zero and pay must drop its
// copy. Repeated entries of one kind and sid add up this way.
bool Wallet::take(const Amount& amount) {
  int64_t due = amount.count;
  if (amount.kind == wealth::kDiamond) {
    const int64_t bound = std::min(due, count(wealth::kBoundDiamond));
    add({wealth::kBoundDiamond, 0, -bound});
    due -= bound;
  }
  add({amount.kind, amount.sid, -due});
  return count(amount.kind, amount.sid) >= 0;
}

}  // namespace sandbox
