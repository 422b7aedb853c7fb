/*
 * Turns table data into Amounts: parseCost cuts a cost string at '|' and ':', and rollDrop rolls
 * each part of a drop group and picks one entry from it. On both paths a diamond count may be the
 * id of a price row, which globalPrice resolves. The random generator belongs to the caller and
 * advances with each roll.
 */
#include "sandbox/game/Wealth.h"

#include <algorithm>

#include "client/Stc/StcMgr.h"

namespace sandbox {
namespace {

using client::StcMgr;

std::string_view takePiece(std::string_view& text, char separator) {
  // Without a separator, find gives npos and the piece is all that is left.
  const std::string_view piece = text.substr(0, text.find(separator));
  // Drops the separator too: "20:60114:55" gives "20" and leaves "60114:55". The last piece has no
  // separator after it, hence the limit to the text's size.
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

int64_t takeNumber(std::string_view& entry) { return client::Cell(takePiece(entry, ':')).number(); }

// A count that names no price is the price itself.
int64_t globalPrice(int64_t id) {
  return StcMgr::has<client::StcGlobalPriceVo>(id) ? StcMgr::getGlobalPriceVo(id)->price : id;
}

Amount pickByWeight(const std::vector<client::StcDropBaseVo>& entries, std::mt19937& random) {
  std::vector<int64_t> weights;
  // A weight below 1 counts as 1, so such an entry can still be drawn and the weights never sum to
  // zero.
  for (const auto& entry : entries) weights.push_back(std::max<int64_t>(entry.weight, 1));
  const auto& entry = entries[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
  return {static_cast<int>(entry.drop_type), static_cast<int>(entry.drop_id),
          entry.drop_type == wealth::kDiamond ? globalPrice(entry.number) : entry.number};
}

}  // namespace

Amounts parseCost(std::string_view text, Diamonds diamonds) {
  Amounts amounts;
  while (!text.empty()) {
    std::string_view entry = takePiece(text, '|');
    // Braced initializers run from left to right, so the three calls read kind, sid and count in
    // the order of the text.
    Amount amount{.kind = static_cast<int>(takeNumber(entry)),
                  .sid = static_cast<int>(takeNumber(entry)),
                  .count = takeNumber(entry)};
    const bool isDiamond = amount.kind == wealth::kDiamond || amount.kind == wealth::kBoundDiamond;
    if (isDiamond && diamonds == Diamonds::PriceId) amount.count = globalPrice(amount.count);
    // The text "0" ends here, with a kind of 0.
    if (amount.kind > 0 && amount.count > 0) amounts.push_back(amount);
  }
  return amounts;
}

Amounts rollDrop(int64_t dropGroupId, std::mt19937& random) {
  Amounts amounts;
  for (const auto& part :
       StcMgr::getVoArrByColumnValue<client::StcDropGroupVo>("drop_group_id", dropGroupId)) {
    // The roll lies in [0, 1), so a chance of 1 always drops and a chance of 0 never does.
    if (std::uniform_real_distribution<>()(random) >= part.call_prob.decimal()) continue;
    const auto entries = StcMgr::getVoArrByColumnValue<client::StcDropBaseVo>("base_drop_id", part.id);
    if (!entries.empty()) amounts.push_back(pickByWeight(entries, random));
  }
  return amounts;
}

Amounts multiplied(Amounts amounts, int64_t factor) {
  for (Amount& amount : amounts) amount.count *= factor;
  return amounts;
}

void addRewards(google::protobuf::RepeatedPtrField<proto::Reward>& rewards, const Amounts& amounts) {
  for (const Amount& amount : amounts) {
    proto::Reward& reward = *rewards.Add();
    reward.set_droptype(amount.kind);
    reward.set_dropid(amount.sid);
    reward.set_count(amount.count);
  }
}

}  // namespace sandbox
