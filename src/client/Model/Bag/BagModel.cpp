/*
 * Sums the stacks of the login bag into one count per item id, replacing what an earlier call
 * stored; an id without a stack reads as 0.
 */
#include "client/Model/Bag/BagModel.h"

#include "client/Common/Saturating.h"
#include "proto/item.pb.h"

namespace client {

void BagModel::init(const proto::NormalBagRes& bag) {
  sidCountLib_.clear();
  for (const proto::Item& stack : bag.items()) {
    int64_t& owned = sidCountLib_[stack.itemid()];
    owned = saturating::add(owned, stack.count());
  }
}

int64_t BagModel::getStcCount(int64_t itemId) const {
  const auto found = sidCountLib_.find(itemId);
  return found == sidCountLib_.end() ? 0 : found->second;
}

}  // namespace client
