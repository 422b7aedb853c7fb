// The missed rewards that the player may buy back, and what they cost.
#pragma once

#include <vector>

#include "client/Model/Wealth/WealthVo.h"
#include "host/Single.h"
#include "proto/sign.pb.h"

namespace client {

// The `kind` of a retrieval request. These are not wealth kinds.
enum class RetrievalPayment { Gold = 1, Diamonds = 2 };

// One feature's missed rewards.
struct Retrieval {
  int64_t price(RetrievalPayment payment) const;
  // Gold brings back only a share.
  std::vector<WealthVo> rewardsFor(RetrievalPayment payment) const;

  StcSourceRetrivalVo record;
  std::vector<WealthVo> rewards;  // in full, for a count of 1
  int curNum = 0;                 // retrievals made
  int mySignMaxNum = 0;           // the count that multiplies prices and rewards
  int64_t mySignId = 0;           // the record's id, which a request names
  int mySignKey = 0;              // the feature whose rewards these are
};

class ResourceBackModel : public Single<ResourceBackModel> {
 public:
  static constexpr int kNotListed = -1;

  // What is still on offer, in display order.
  std::vector<Retrieval> getRewardArr() const;
  // Leaves out the offers whose retrievals the server does not list.
  int64_t priceOfAll(RetrievalPayment payment) const;

  proto::RetrivalInfoRes resourceBackRes;

 private:
  int getCurNum(int featureId) const;
  int getMaxNum(int featureId) const;
};

}  // namespace client
