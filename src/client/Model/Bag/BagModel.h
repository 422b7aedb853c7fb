// How many of each item the player had at login; no push updates the counts.
#pragma once

#include <cstdint>
#include <map>

#include "host/Single.h"

namespace proto {
class NormalBagRes;
}

namespace client {

class BagModel : public Single<BagModel> {
 public:
  void init(const proto::NormalBagRes& bag);

  // All stacks of the item together.
  int64_t getStcCount(int64_t itemId) const;

 private:
  std::map<int64_t, int64_t> sidCountLib_;
};

}  // namespace client
