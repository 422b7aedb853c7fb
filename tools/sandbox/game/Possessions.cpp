/*
 * Fills the wallet, wardrobe and stable of a new character from its level, VIP level and sex,
 * which must be set beforehand. Amounts come from formulas and the goods from the static tables,
 * and where a table has no fitting row that possession is left out.
 */
#include "sandbox/game/Possessions.h"

#include <algorithm>
#include <functional>

#include "client/Stc/StcMgr.h"

namespace sandbox {
namespace {

using client::StcItemVo;
using client::StcMgr;

constexpr int kTokenKinds[] = {5,  6,  7,  8,  9,  11, 12, 14, 15, 17, 18, 19, 21, 22,
                               27, 28, 31, 33, 34, 35, 36, 42, 50, 70, 71, 72, 500};
constexpr int kLevelsPerSuit = 20;
constexpr int kLevelsPerMount = 16;
constexpr int kFirstGoodsKind = 20;  // lower item kinds are worn or ridden

void addCurrencies(Character& character) {
  const int64_t level = character.level;
  const int64_t vip = character.vip;
  Wallet& wallet = character.wallet;
  wallet.add({wealth::kGold, 0, 900 * level * level});
  wallet.add({wealth::kDiamond, 0, 340 * vip * vip});
  wallet.add({wealth::kBoundDiamond, 0, 65 * level});
  // The kind is part of the sum so that the tokens differ in amount: at level 10, kind 5 gets 10 *
  // 15 = 150 and kind 6 gets 160.
  for (const int kind : kTokenKinds) wallet.add({kind, 0, level * (level + kind)});

  const auto row = StcMgr::getVoByMultiColumnValue<client::StcLevelVo>({{"kind", 1}, {"level", level}});
  if (!row) return;
  wallet.add({wealth::kStamina, 0, row->max_stamina});
  // A third of the level's experience leaves the bar partly filled without reaching the next
  // level.
  wallet.add({wealth::kPlayerExp, 0, row->exp / 3});
}

void addGoods(Character& character) {
  const int count = character.level / 2;
  for (const StcItemVo& item : StcMgr::getItemTable()) {
    if (item.kind < kFirstGoodsKind || item.need_level > character.level) continue;
    character.wallet.add({wealth::kItem, static_cast<int>(item.id), count});
  }
}

// Owns the finest few of the pieces; the last of several is still to be activated. Gives the one to wear.
int addToWardrobe(Character& character, std::vector<StcItemVo> pieces) {
  std::ranges::stable_sort(pieces, std::greater(), &StcItemVo::quality);
  // Level 98 keeps at most four pieces. Below level 20 none are kept, and 0 is returned for
  // nothing worn.
  pieces.resize(std::min<size_t>(pieces.size(), character.level / kLevelsPerSuit));
  for (const StcItemVo& piece : pieces) {
    proto::Item& item = character.wardrobe.emplace_back();
    // Counted after the piece is added, so ids start at 1, and the wings carry on from the
    // costumes without sharing an id.
    item.set_id(std::ssize(character.wardrobe));
    item.set_itemid(piece.id);
    item.set_count(1);
    // A lone piece is activated, and so is the first of several, which is the one returned to be
    // worn. The check compares addresses, so the loop must go by reference.
    item.set_place(pieces.size() > 1 && &piece == &pieces.back() ? kNotActivated : kActivated);
  }
  return pieces.empty() ? 0 : static_cast<int>(pieces.front().id);
}

void addWardrobe(Character& character) {
  std::vector<StcItemVo> cloths;
  std::vector<StcItemVo> wings;
  for (const auto& suit : StcMgr::getClotheSuitTable()) {
    const auto permanent = [&](int kind) {
      return StcMgr::getVoByMultiColumnValue<StcItemVo>(
          {{"kind", kind}, {"extend_1", suit.id}, {"extend_5", 0}});
    };
    const auto cloth = permanent(kClothKind);
    // The costume decides for the whole suit: when it is missing or for the other sex, the wing is
    // passed over as well.
    if (!cloth || cloth->extend_4 != character.sex) continue;
    cloths.push_back(*cloth);
    if (const auto wing = permanent(kWingKind)) wings.push_back(*wing);
  }
  character.suit = addToWardrobe(character, std::move(cloths));
  character.wing = addToWardrobe(character, std::move(wings));
}

void addMounts(Character& character) {
  const auto masteries = StcMgr::getHorsejingtongTable();
  const int wanted = character.level / kLevelsPerMount;
  if (masteries.empty() || wanted == 0) return;
  // Level 37 takes the row at index 12, or the last row of a shorter table.
  const auto& mastery = masteries[std::min<size_t>(character.level / 3, masteries.size() - 1)];

  proto::PlayerGetSaddleHorsesRes& stable = character.stable;
  stable.set_star(mastery.id);
  for (const auto& mount : StcMgr::getSaddlehorseTable()) {
    const bool hasPrevious = mount.prev == 0 || std::ranges::count(stable.horseid(), mount.prev) > 0;
    // A mount with a predecessor counts only once that one is in the stable, so predecessors have
    // to come earlier in the table. Level 98 wants 98 / 16 = 6 mounts.
    if (stable.horseid_size() == wanted || mount.rank > mastery.rank || !hasPrevious) continue;
    stable.add_horseid(mount.id);
    // Overwritten with each mount added, so the last one is ridden.
    stable.set_curhorse(mount.id);
    stable.set_curglory(mount.glory);
  }
}

int militaryRankAt(int level) {
  const auto rank = StcMgr::getVoByMultiColumnValue<client::StcMilitaryrankVo>({{"seq", level / 3}});
  return rank ? static_cast<int>(rank->id) : 0;
}

}  // namespace

void addPossessions(Character& character) {
  addCurrencies(character);
  addGoods(character);
  addWardrobe(character);
  addMounts(character);
  character.militaryRank = militaryRankAt(character.level);
}

}  // namespace sandbox
