// Costume suits, each a cloth and perhaps a wing: which are activated, which are worn, and putting them on.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/Logic/PendingRequests.h"

namespace proto {
class ClothesBagRes;
}

namespace client {

namespace FashionConsts {
// The `kind` of a wear request.
inline constexpr int PUTOFF = 0;
inline constexpr int PUTON = 1;
// The `place` of a costume item.
inline constexpr int INACTIVATE = 0;
inline constexpr int HAS_ACTIVATED = 1;
}  // namespace FashionConsts

namespace Events {
// PlayerModel's playerinfo has a new `suit` or `wing`.
inline constexpr EventKey<> FashionChange{"FashionChange"};
}  // namespace Events

// Cloths and wings go by their ids in static_item, and 0 stands for none.
class FashionModel : public Single<FashionModel>, public Subscriber {
 public:
  FashionModel();

  void resetFashion(const proto::ClothesBagRes& owned);

  // The suits made for the player's sex. The order is settled at the first call, so that the list does not
  // jump when the player changes clothes.
  const std::vector<int64_t>& fashionSuitList();
  // Worn suits, then activated ones, then the rest; each group by falling quality, then by id.
  bool FashionSortFunc(int64_t firstSuit, int64_t secondSuit);

  // The permanent version; time-limited ones are never offered.
  int64_t getFashionCloth(int64_t suitId);
  int64_t getFashionWing(int64_t suitId);
  static int64_t getSuitId(int64_t itemId);
  // That of the suit's cloth.
  int64_t quality(int64_t suitId);

  int64_t usingClothId() const { return usingClothId_; }
  int64_t usingWingId() const { return usingWingId_; }
  bool suitIsUsing(int64_t suitId) const;
  bool hasActivatedClothBySuitId(int64_t suitId);
  bool hasActivatedWingBySuitId(int64_t suitId);

  // `kind` is BagConsts::CLOTH or WING. The piece is worn once the server confirms this very request.
  void clothesWear(int kind, int64_t itemId);
  // What the last request of each kind asked to put on; nothing before the first.
  std::optional<int64_t> changingClothId() const { return changingClothId_; }
  std::optional<int64_t> changingWingId() const { return changingWingId_; }

 private:
  struct WearRequest {
    int kind;
    int64_t itemId;
  };

  void changeFashion();

  std::vector<int64_t> fashionList_;
  std::map<int64_t, int64_t> clothDict_;  // by suit
  std::map<int64_t, int64_t> wingDict_;
  std::vector<int64_t> activatedClothArr_;
  std::vector<int64_t> activatedWingArr_;
  int64_t usingClothId_ = 0;
  int64_t usingWingId_ = 0;
  std::optional<int64_t> changingClothId_;
  std::optional<int64_t> changingWingId_;
  // The answers come in the order of the requests, and each confirms its own.
  PendingRequests<WearRequest> changing_{CMD::CLOTHES_WEAR};
};

}  // namespace client
