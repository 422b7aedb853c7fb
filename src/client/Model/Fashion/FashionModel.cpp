/*
 * Keeps track of the costume pieces that the player has activated and wears, and orders the suits
 * for display. resetFashion() takes the state from the owned pieces. clothesWear() sends a change
 * and queues it, and changeFashion() applies the oldest queued one when the server's CLOTHES_WEAR
 * message arrives. Pieces and suits are tied by the item table, where a piece's extend_1 is its
 * suit id.
 */
#include "client/Model/Fashion/FashionModel.h"

#include <algorithm>
#include <tuple>

#include "client/Common/functions.h"
#include "client/Logic/Alert.h"
#include "client/Logic/Network.h"
#include "client/Model/Bag/BagConsts.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Stc/StcMgr.h"
#include "proto/fashion.pb.h"

namespace client {
namespace {

// The order of these values is the order of display, since FashionSortFunc() compares them.
enum class SuitGroup { Worn, Activated, Other };

// The search walks the whole item table, so each answer is kept.
int64_t permanentPiece(std::map<int64_t, int64_t>& known, int kind, int64_t suitId) {
  // The 0 put in first also stays for a suit without such a piece, so a search that found nothing
  // isn't repeated. The key is the suit alone, so each kind needs a map of its own.
  const auto [entry, isNew] = known.try_emplace(suitId, 0);
  if (isNew) {
    const auto piece =
        StcMgr::getVoByMultiColumnValue<StcItemVo>({{"kind", kind}, {"extend_1", suitId}, {"extend_5", 0}});
    if (piece) entry->second = piece->id;
  }
  return entry->second;
}

int64_t columnOf(int64_t itemId, int64_t StcItemVo::*column) {
  // Id 0 and unknown items read as 0 in whichever column is asked for.
  const auto item = itemId == 0 ? std::nullopt : StcMgr::getItemVo(itemId);
  return item ? (*item).*column : 0;
}

}  // namespace

FashionModel::FashionModel() { Listen(CMD::CLOTHES_WEAR, &FashionModel::changeFashion); }

void FashionModel::resetFashion(const proto::ClothesBagRes& owned) {
  activatedClothArr_.clear();
  activatedWingArr_.clear();
  for (const proto::Item& piece : owned.items()) {
    const int64_t kind = columnOf(piece.itemid(), &StcItemVo::kind);
    // An item missing from the table has kind 0 and is skipped here too, so id 0 never enters the
    // activated lists.
    if (kind != BagConsts::CLOTH && kind != BagConsts::WING) continue;
    int64_t& worn = kind == BagConsts::CLOTH ? usingClothId_ : usingWingId_;
    auto& activated = kind == BagConsts::CLOTH ? activatedClothArr_ : activatedWingArr_;
    if (piece.isequiped()) worn = piece.itemid();
    if (piece.place() != FashionConsts::INACTIVATE) activated.push_back(piece.itemid());
  }
}

const std::vector<int64_t>& FashionModel::fashionSuitList() {
  if (!fashionList_.empty()) return fashionList_;
  for (const auto& suit : StcMgr::getClotheSuitTable()) {
    const int64_t cloth = getFashionCloth(suit.id);
    // A suit is listed only if it has a permanent cloth made for the player's sex, so the sex must
    // be known before the first call.
    if (cloth != 0 && columnOf(cloth, &StcItemVo::extend_4) == PlayerModel::get().sex)
      fashionList_.push_back(suit.id);
  }
  std::ranges::sort(fashionList_, std::bind_front(&FashionModel::FashionSortFunc, this));
  return fashionList_;
}

bool FashionModel::FashionSortFunc(int64_t firstSuit, int64_t secondSuit) {
  const auto groupOf = [this](int64_t suit) {
    if (suitIsUsing(suit)) return SuitGroup::Worn;
    return hasActivatedClothBySuitId(suit) || hasActivatedWingBySuitId(suit) ? SuitGroup::Activated
                                                                             : SuitGroup::Other;
  };
  // Smaller keys come first, hence the negated quality: among activated suits quality 5 (-5)
  // precedes quality 3 (-3), while a worn suit precedes both. The id settles ties, so two
  // different suits never compare as equal.
  const auto key = [&](int64_t suit) { return std::tuple(groupOf(suit), -quality(suit), suit); };
  return key(firstSuit) < key(secondSuit);
}

int64_t FashionModel::getFashionCloth(int64_t suitId) {
  return permanentPiece(clothDict_, BagConsts::CLOTH, suitId);
}

int64_t FashionModel::getFashionWing(int64_t suitId) {
  return permanentPiece(wingDict_, BagConsts::WING, suitId);
}

int64_t FashionModel::getSuitId(int64_t itemId) { return columnOf(itemId, &StcItemVo::extend_1); }

int64_t FashionModel::quality(int64_t suitId) {
  return columnOf(getFashionCloth(suitId), &StcItemVo::quality);
}

bool FashionModel::suitIsUsing(int64_t suitId) const {
  // A wing alone does not make a suit worn.
  if (usingClothId_ == 0) return false;
  // Cloth and wing may come from different suits, and then both suits count as worn.
  return suitId == getSuitId(usingClothId_) || (usingWingId_ != 0 && suitId == getSuitId(usingWingId_));
}

bool FashionModel::hasActivatedClothBySuitId(int64_t suitId) {
  // A suit without a permanent cloth gives 0, which the list never holds, so the answer is no.
  return in_array(getFashionCloth(suitId), activatedClothArr_);
}

bool FashionModel::hasActivatedWingBySuitId(int64_t suitId) {
  return in_array(getFashionWing(suitId), activatedWingArr_);
}

void FashionModel::clothesWear(int kind, int64_t itemId) {
  (kind == BagConsts::CLOTH ? changingClothId_ : changingWingId_) = itemId;
  // The worn ids stay untouched until the server answers. The entry is queued before the request
  // goes out, so the answer will find it.
  changing_.add({kind, itemId});
  proto::ClothesWearReq request;
  request.set_id(static_cast<int32_t>(itemId));
  request.set_kind(FashionConsts::PUTON);
  Network::Send(CMD::CLOTHES_WEAR, request);
}

void FashionModel::changeFashion() {
  // The message's content isn't read, so answers are matched by order alone: after requests for A
  // and then B, the first answer puts on A. With nothing queued, the message changes nothing and
  // no event goes out.
  const auto confirmed = changing_.takeOldest();
  if (!confirmed) return;
  int64_t& worn = confirmed->kind == BagConsts::CLOTH ? usingClothId_ : usingWingId_;
  worn = confirmed->itemId;
  if (auto& player = PlayerModel::get().playerinfo) {
    player->set_suit(static_cast<int32_t>(usingClothId_));
    player->set_wing(static_cast<int32_t>(usingWingId_));
  }
  // Sent after the worn ids and the player's record are updated, so listeners that read them see
  // the new outfit.
  Event::Broadcast(Events::FashionChange);
  Alert::Float("换装成功");  // "Outfit changed"; the language tables have no such text
}

}  // namespace client
