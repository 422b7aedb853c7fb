// An amount of anything that can be owned, paid or received. WealthUtil makes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/Model/Wealth/WealthConsts.h"
#include "client/Stc/Records.h"
#include "proto/item.pb.h"

namespace client {

struct WealthVo {
  int kind = WealthConsts::NONE;
  int64_t sid = 0;  // the item, treasure or hero; 0 for a currency
  int64_t count = 0;
  std::optional<proto::Item> item;       // the server's record, for an item that someone owns
  std::optional<proto::BaoWu> treasure;  // the same for a treasure
  int64_t extraData = 0;                 // worn gear: the npc id of its hero
  bool useStcCount = false;              // shows what the player owns in place of `count`

  // Nothing for another kind, or when the table has no such row.
  std::optional<StcItemVo> getItemVo() const;
  std::optional<StcNpcVo> getNpcVo() const;

  // A sprite of the atlas "items"; "" when there is none.
  std::string iconUrl() const;
  std::string showName() const;
  int64_t showCount() const;
  // How much of it the player owns now.
  int64_t hadCount() const;
  int getQuality() const;
};

}  // namespace client
