/*
 * Reads the player's abyss setting and answers the sweep's questions about a floor, its offers and
 * its mystery boxes. The setting is parsed once into a plain struct, which the buying and opening
 * rules then take as an argument. The rules keep no state and spend nothing themselves, so the
 * caller passes in the current stars, diamonds and opened boxes each time.
 */
#include "client/Model/Sweep/AbyssRules.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "client/Model/Wealth/TimePriceUtil.h"
#include "client/Stc/StcMgr.h"
#include "host/Log.h"

namespace client {
namespace {

using nlohmann::json;

constexpr int kMysteryBoxPriceKind = 6;
// The boxes are priced one by one, so an absurd number must not be counted through.
constexpr int64_t kMostMysteryBoxes = 1000;

// Anything but a number reads 0, and a fraction is cut off: 2.9 gives 2. The clamp comes before
// the cast because casting a double outside the range of int is undefined.
int wholeNumber(const json& value) {
  using Limits = std::numeric_limits<int>;
  if (!value.is_number()) return 0;
  return static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

}  // namespace

AbyssSetting AbyssSetting::parse(const std::optional<std::string>& text) {
  if (!text) return {};
  // With exceptions off, broken JSON gives a discarded value. That is no object either, so the
  // check below catches both cases.
  json object = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) {
    host::logWarn("Server setting ", kSettingId, " is no JSON object; the abyss sweep uses its defaults");
    return {};
  }
  // On a non-const object, operator[] adds a null for a missing key, which then compares unequal
  // to true and reads 0 as a number. A const object would not allow this lookup of missing keys.
  AbyssSetting setting{.needOpenBox = object["needOpenBox"] == true,
                       .openMysteryBoxCnt = wholeNumber(object["openMysteryBoxCnt"]),
                       .needGetRankReward = object["needGetRankReward"] == true};
  if (const json& offers = object["buyBuffArr"]; offers.is_array()) {
    for (const json& offer : offers) setting.buyBuffArr.push_back(wholeNumber(offer));
  }
  return setting;
}

bool AbyssSetting::isNeedBuyBuffId(int offerId) const {
  return buyBuffArr.empty() || std::ranges::count(buyBuffArr, offerId) > 0;
}

namespace AbyssRules {

FloorType floorType(int floor) {
  const auto row = StcMgr::getNvshendianBuffVo(floor);
  return row ? static_cast<FloorType>(row->kind) : FloorType::Unknown;
}

bool isTopLayer(const proto::GetShenYuanInfoRes& floor) {
  return floor.monster().empty() && floor.buff().empty() && !floor.has_box();
}

// Counts the current and the last reachable floor alike: on floor 5 with 8 in reach it gives 8 - 5
// + 1 = 4.
int64_t floorsLeft(const proto::GetShenYuanInfoRes& floor) {
  if (!floor.tongguan() || floor.currentlayer() == floor.canreachlayer()) return 0;
  return int64_t{floor.canreachlayer()} - floor.currentlayer() + 1;
}

// Picks one offer and deducts nothing, so a further purchase needs a new call with the stars that
// are left. With 10 stars and prices of 3, 9 and 12 it picks the 9. Of equal prices the first one
// wins.
std::optional<int> offerToBuy(const Offers& offers, int64_t stars, const AbyssSetting& setting) {
  std::optional<int> dearest;
  for (int index = 0; index < offers.size(); ++index) {
    const proto::ShenYuanBuff& offer = offers[index];
    if (offer.buy() || offer.jiage() > stars || !setting.isNeedBuyBuffId(offer.id())) continue;
    if (!dearest || offer.jiage() > offers[*dearest].jiage()) dearest = index;
  }
  return dearest;
}

// All or nothing: with 2 opened and 4 set, boxes 3 and 4 are priced. If they cost 10 and 20, then
// 30 diamonds give 2 and 29 give 0. A box without a price also gives 0, as does a number above the
// limit, which is not cut down to it.
int mysteryBoxesToOpen(const AbyssSetting& setting, int opened, int64_t diamonds) {
  const int64_t wanted = int64_t{setting.openMysteryBoxCnt} - opened;
  if (wanted <= 0) return 0;
  if (wanted > kMostMysteryBoxes) {
    host::logWarn("Abyss: ", wanted, " mystery boxes are too many to open");
    return 0;
  }
  for (int64_t box = 1; box <= wanted; ++box) {
    const auto price = TimePriceUtil::getCost(kMysteryBoxPriceKind, opened + box);
    if (!price || price->count > diamonds) return 0;
    diamonds -= price->count;
  }
  return static_cast<int>(wanted);
}

}  // namespace AbyssRules
}  // namespace client
