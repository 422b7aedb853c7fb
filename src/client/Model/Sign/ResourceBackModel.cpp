/*
 * Joins the server's retrieval reply with the static table to list the rewards that can still be
 * bought back, and prices them. getRewardArr() builds the offers afresh on each call, and
 * priceOfAll() sums over them. Each Retrieval then works out its own price and rewards from its
 * record and count.
 */
#include "client/Model/Sign/ResourceBackModel.h"

#include <algorithm>
#include <set>

#include "client/Common/Saturating.h"
#include "client/Common/functions.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace {

// kNotListed is -1, which keeps an absent entry apart from a listed count of 0.
int countOf(const google::protobuf::RepeatedPtrField<proto::RetrivalCount>& counts, int featureId) {
  const auto found = std::ranges::find(counts, featureId, &proto::RetrivalCount::key);
  return found == counts.end() ? ResourceBackModel::kNotListed : found->value();
}

}  // namespace

int64_t Retrieval::price(RetrievalPayment payment) const {
  const std::string cost =
      (payment == RetrievalPayment::Gold ? record.gold_price : record.diamond_price).text();
  // The table's cost is for a count of 1: a cost of 200 with a count of 3 makes 600.
  return saturating::multiply(WealthUtil::parseCostStr(cost).count, mySignMaxNum);
}

std::vector<WealthVo> Retrieval::rewardsFor(RetrievalPayment payment) const {
  const double share = (payment == RetrievalPayment::Gold ? record.gold_per : record.diamond_per).decimal();
  std::vector<WealthVo> given = rewards;
  // Rounds once, after multiplying: 5 at a share of 0.25 and a count of 3 is 3.75, so 4. Rounding
  // 1.25 first would give 3.
  for (WealthVo& reward : given)
    reward.count = saturating::toWhole(math::round(static_cast<double>(reward.count) * share * mySignMaxNum));
  return given;
}

std::vector<Retrieval> ResourceBackModel::getRewardArr() const {
  std::vector<Retrieval> offers;
  std::set<int> seen;
  for (const proto::RetrivalRewards& entry : resourceBackRes.res()) {
    // The first entry of a feature counts; later ones are skipped.
    if (!seen.insert(entry.key()).second) continue;
    const auto record = StcMgr::getSourceRetrivalVo(entry.key());
    if (!record) continue;
    Retrieval offer{.record = *record,
                    .rewards = WealthUtil::rewardArrToWealthVoArr(entry.value()),
                    .curNum = getCurNum(entry.key()),
                    .mySignMaxNum = getMaxNum(entry.key()),
                    .mySignId = record->id,
                    .mySignKey = entry.key()};
    // Without its count an entry has no price.
    if (offer.curNum <= 0 && offer.mySignMaxNum >= 0) offers.push_back(std::move(offer));
  }
  // Offers with the same sort value keep the order of the server's reply.
  std::ranges::stable_sort(offers, {}, [](const Retrieval& offer) { return offer.record.sort; });
  return offers;
}

int64_t ResourceBackModel::priceOfAll(RetrievalPayment payment) const {
  int64_t sum = 0;
  for (const Retrieval& offer : getRewardArr()) {
    // An offer may carry kNotListed here, since getRewardArr() drops only those with a retrieval
    // already made.
    if (offer.curNum == 0) sum = saturating::add(sum, offer.price(payment));
  }
  return sum;
}

int ResourceBackModel::getCurNum(int featureId) const { return countOf(resourceBackRes.nownum(), featureId); }

int ResourceBackModel::getMaxNum(int featureId) const { return countOf(resourceBackRes.num(), featureId); }

}  // namespace client
