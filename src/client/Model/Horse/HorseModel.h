// Every mount with its state for this player, as of the last login. The client cannot change them.
#pragma once

#include <optional>
#include <vector>

#include "client/Stc/Records.h"
#include "host/Single.h"

namespace proto {
class PlayerGetSaddleHorsesRes;
}

namespace client {

enum class HorseConsts {
  HORSE_SELECT_CHANGE_USING = 1,  // ridden
  HORSE_SELECT_CHANGE_ACTIVATED = 2,
  HORSE_SELECT_CHANGE_CANACTIVATE = 3,
  HORSE_SELECT_CHANGE_NEEDMASTER = 4,  // needs a higher mastery rank
  HORSE_SELECT_CHANGE_NEEDITEM = 5,
  HORSE_SELECT_CHANGE_NEEDPRE = 6,  // needs its previous mount
};

struct HorseVo : StcSaddlehorseVo {
  HorseConsts actived;
};

class HorseModel : public Single<HorseModel> {
 public:
  void init(const proto::PlayerGetSaddleHorsesRes& horses);

  // Nothing for an id without a row.
  std::optional<HorseConsts> getState(int64_t horseId) const;
  bool isActivated(int64_t horseId) const;
  // The mastery rank of a mastery level, as HorseUtil::getRank gives it.
  static int64_t getRank(int64_t masterLevel);

  // Ridden, activated, ready to activate, locked; each group by id.
  static bool sortFun(const HorseVo& first, const HorseVo& second);

  std::vector<HorseVo> allHorseList;  // in display order
  std::vector<int64_t> activatedHorseList;
  int64_t curHorseId = 0;
  int64_t masterLevel = 0;  // getRank gives its rank

 private:
  HorseConsts stateOf(const StcSaddlehorseVo& horse) const;
};

}  // namespace client
