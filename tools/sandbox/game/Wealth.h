// Amounts of anything that can be owned, and how the tables' cost strings and drop groups become them.
#pragma once

#include <concepts>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "client/Stc/Cell.h"
#include "proto/item.pb.h"

namespace sandbox {

// The kinds with rules of their own; any other number is a plain currency.
namespace wealth {
inline constexpr int kGold = 1;
inline constexpr int kStamina = 2;
inline constexpr int kDiamond = 3;
inline constexpr int kBoundDiamond = 4;
inline constexpr int kPlayerExp = 10;
inline constexpr int kItem = 20;
inline constexpr int kHero = 30;
inline constexpr int kTreasure = 2121;
}  // namespace wealth

struct Amount {
  int kind = 0;
  int sid = 0;  // the item, treasure or hero; 0 for a currency
  int64_t count = 0;

  bool operator==(const Amount&) const = default;
};
using Amounts = std::vector<Amount>;

// In the tables a diamond count names a row of static_global_price; timed events give it plainly.
enum class Diamonds { PriceId, Plain };

// "20:60114:55|3:0:10201". The text "0" gives nothing.
Amounts parseCost(std::string_view text, Diamonds diamonds = Diamonds::PriceId);
// A cost cell of a table, which holds the number 0 where there is no cost.
// Only a cell itself takes this path: a text would convert to one.
inline Amounts parseCost(const std::same_as<client::Cell> auto& cell, Diamonds diamonds = Diamonds::PriceId) {
  return parseCost(cell.text(), diamonds);
}

// Each part of the group drops by its chance, and gives one of its entries by their weights.
Amounts rollDrop(int64_t dropGroupId, std::mt19937& random);

Amounts multiplied(Amounts amounts, int64_t factor);

// addRewards(*reply.mutable_reward(), amounts)
void addRewards(google::protobuf::RepeatedPtrField<proto::Reward>& rewards, const Amounts& amounts);

}  // namespace sandbox
