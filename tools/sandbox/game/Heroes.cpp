/*
 * Builds a character's team from the static tables: a lead hero chosen by sex, then companions
 * from the finest recruitable rows. addHero() appends a hero with its own attributes, and
 * joinTeam() then adds gear to those same attributes and works out the fight value from the sum. A
 * table without a fitting row costs the hero that one part, and the hero is still made.
 */
#include "sandbox/game/Heroes.h"

#include <algorithm>
#include <functional>
#include <set>

#include "client/Stc/StcMgr.h"

namespace sandbox {
namespace {

using client::StcItemVo;
using client::StcMgr;
using client::StcNpcVo;

// Serves as the npc id in addTeam(), and as a head_id and a node to keep out in recruits().
constexpr int kMaleLead = 100;
constexpr int kFemaleLead = 200;
constexpr int kTeamSize = 5;
constexpr int kLevelsPerCompanion = 15;
constexpr int kLevelsPerQuality = 15;
constexpr int kLowestQuality = 2;
constexpr int kTreasureLevel = 30;
constexpr int kEquipmentPlaces[] = {1, 2, 3, 4};
constexpr int kAttackTreasure = 8;
constexpr int kDefenceTreasure = 9;

// Heroes and their gear are numbered within their owner, so no two in the sandbox share an id.
constexpr int64_t kHeroesPerCharacter = 1000;
// Leaves one digit for the item kind, so the kinds of gear must stay below 10: the kind 8 treasure
// of hero 7002 gets id 70028.
constexpr int64_t kPiecesPerHero = 10;

// Heroes and items have these columns under the same names.
void addAttributes(proto::FightProp& prop, const auto& row, int64_t factor) {
  // Adds to what prop already holds, so a hero's row and each piece of gear can be summed in one
  // message.
  prop.set_hp(prop.hp() + row.hp * factor);
  prop.set_attack(prop.attack() + row.attack * factor);
  prop.set_physical_defence(prop.physical_defence() + row.physical_defence * factor);
  prop.set_magic_defence(prop.magic_defence() + row.magic_defence * factor);
  prop.set_agility(prop.agility() + row.agility * factor);
  prop.set_hit_rating(prop.hit_rating() + row.hit_rating * factor);
  prop.set_dodge_rating(prop.dodge_rating() + row.dodge_rating * factor);
  prop.set_crit_rating(prop.crit_rating() + row.crit_rating * factor);
  prop.set_resilience_rating(prop.resilience_rating() + row.resilience_rating * factor);
  prop.set_block_rating(prop.block_rating() + row.block_rating * factor);
}

// Hp counts half, attack four times, defences and agility three times, ratings twice. Hp 1000,
// attack 100, both defences 50, agility 20 and no ratings give 500 + 400 + 360 = 1260.
int64_t fightValue(const proto::FightProp& prop) {
  const double ratings = prop.hit_rating() + prop.dodge_rating() + prop.crit_rating() +
                         prop.resilience_rating() + prop.block_rating();
  const double defences = prop.physical_defence() + prop.magic_defence();
  return static_cast<int64_t>(prop.hp() / 2 + 4 * prop.attack() + 3 * (defences + prop.agility()) +
                              2 * ratings);
}

// How many times over a level multiplies a row's attributes.
int64_t growth(int level) { return 1 + level / 4; }

// The real items of a kind that suit the level, the finest first.
std::vector<StcItemVo> gearFor(int kind, int level) {
  std::vector<StcItemVo> gear = StcMgr::getVoArrByColumnValue<StcItemVo>("kind", kind);
  // The quality cap rises with level: 2 + 4 / 15 = 2 at level 4, and 2 + 37 / 15 = 4 at level 37.
  std::erase_if(gear, [&](const StcItemVo& item) {
    return item.name.isText() || item.need_level > level ||
           item.quality > kLowestQuality + level / kLevelsPerQuality;
  });
  std::ranges::stable_sort(gear, std::greater(), &StcItemVo::quality);
  return gear;
}

// The row that lies `steps` along a strengthening or refining chain, or the last that the level unlocks.
template <class Vo>
int64_t climbChain(int64_t firstRow, int steps, int level) {
  // A step count of zero or less, or a first row that the table lacks, gives back firstRow itself.
  // The first row's own unlock level is not looked at.
  int64_t reached = firstRow;
  for (; steps > 0 && StcMgr::has<Vo>(reached); --steps) {
    const int64_t next = StcMgr::GetVo<Vo>(reached)->next_id;
    if (!StcMgr::has<Vo>(next) || StcMgr::GetVo<Vo>(next)->unlock_level > level) break;
    reached = next;
  }
  return reached;
}

// Counts back from the end of the item's star rows. With five rows, place 1 takes index 4 and
// place 4 index 1; with two rows, places 2 to 4 all take index 0, because the index is held at
// zero.
void addStars(proto::Item& piece) {
  const auto stars = StcMgr::getVoArrByColumnValue<client::StcEquipAddStarVo>("equipId", piece.itemid());
  if (stars.empty()) return;
  // Each place stands one star further below the top than the last.
  const auto& star = stars[std::max<int64_t>(std::ssize(stars) - piece.place(), 0)];
  piece.set_star(star.star);
  piece.set_starexp(star.totalstep / 2);
}

void addEquipment(proto::HeroInfo& hero, const StcItemVo& item) {
  const int level = hero.baseinfo().level();
  proto::Item& piece = *hero.add_items();
  piece.set_id(hero.baseinfo().id() * kPiecesPerHero + item.kind);
  piece.set_itemid(item.id);
  piece.set_count(1);
  piece.set_place(item.kind);
  piece.set_strengthid(
      climbChain<client::StcEquipStrengthVo>(item.strength_id, level - piece.place(), level));
  if (item.jinglian_id != 0) {
    piece.set_jinglianid(climbChain<client::StcEquipJinglianVo>(item.jinglian_id, level / 4, level));
  }
  // Comes after the item id and place are set, since it looks the stars up by both.
  addStars(piece);

  // Summed apart from the hero, so that the piece shows its own fight value; the same attributes
  // then go into the hero's total.
  proto::FightProp own;
  addAttributes(own, item, growth(level));
  piece.set_ability(fightValue(own));
  addAttributes(*hero.mutable_prop(), item, growth(level));
}

void addBuff(proto::BaoWu& treasure, int kind) {
  auto buffs = StcMgr::getVoArrByColumnValue<client::StcBuffVo>("level", 1);
  std::erase_if(buffs, [](const auto& buff) { return buff.is_debuff != 0 || buff.desc == 0; });
  if (buffs.empty()) return;
  proto::BaoWuBuff& buff = *treasure.add_buff();
  // Kind 8 takes the first buff and kind 9 the second, or the first again when only one is left.
  buff.set_id(buffs[(kind - kAttackTreasure) % buffs.size()].id);
  buff.set_value(0.155);
}

void addTreasure(proto::HeroInfo& hero, const StcItemVo& item) {
  const int level = hero.baseinfo().level();
  proto::BaoWu& treasure = *hero.add_baowu();
  treasure.set_id(hero.baseinfo().id() * kPiecesPerHero + item.kind);
  treasure.set_baseid(item.id);
  treasure.set_level(std::min<int64_t>(level / 5, item.extend_3));
  // The treasure carries the row's plain attributes, while the hero's total gets them multiplied
  // by growth() at the end.
  addAttributes(*treasure.mutable_base(), item, 1);

  // These shares stay on the treasure and do not enter the hero's attributes, so the fight value
  // leaves them out.
  proto::FightProp& random = *treasure.mutable_random();
  if (item.kind == kAttackTreasure) {
    random.set_crit_ratio(0.035);
    random.set_attack_add(0.06);
  } else {
    random.set_block_ratio(0.045);
    random.set_hp_add(0.08);
  }
  addBuff(treasure, item.kind);

  // Level 64 asks for engraving 3. It is set only if the table has that step for this very item.
  const int engraving = level / 20;
  if (StcMgr::getVoByMultiColumnValue<client::StcBaowuKeyinVo>({{"itemid", item.id}, {"level", engraving}})) {
    treasure.set_keyin(engraving);
  }
  addAttributes(*hero.mutable_prop(), item, growth(level));
}

// Each position takes the next best gear, so that the team does not wear a uniform.
void joinTeam(proto::HeroInfo& hero, int position) {
  const int level = hero.baseinfo().level();
  const auto wear = [&](int kind, auto add) {
    const std::vector<StcItemVo> gear = gearFor(kind, level);
    // Position 1 wears the finest piece. With three to choose from, position 4 comes round to the
    // finest again; with none, the place stays bare.
    if (!gear.empty()) add(hero, gear[(position - 1) % gear.size()]);
  };
  for (const int place : kEquipmentPlaces) wear(place, addEquipment);
  // Goes by the hero's own level: at character level 30 the lead hero gets treasures, but the
  // companions, at 29 and 28, do not.
  if (level >= kTreasureLevel) {
    wear(kAttackTreasure, addTreasure);
    wear(kDefenceTreasure, addTreasure);
  }
  hero.mutable_baseinfo()->set_position(position);
  // Must follow the gear, as it replaces the bare value that addHero() stored.
  hero.mutable_baseinfo()->set_fightvalue(fightValue(hero.prop()));
}

// One row of each hero that can be recruited, the finest first.
std::vector<StcNpcVo> recruits() {
  std::vector<StcNpcVo> rows = StcMgr::getVoArrByColumnValue<StcNpcVo>("get_in_lottery", 1);
  // Some rows borrow a lead hero's looks, and would stand in the team as the player's twin.
  std::erase_if(rows, [](const auto& row) { return row.head_id == kMaleLead || row.head_id == kFemaleLead; });
  // Sorting comes before the node check below, which keeps the first row it meets of each node and
  // so the finest. Starting the set with the lead heroes' nodes shuts their rows out too.
  std::ranges::stable_sort(rows, std::greater(), &StcNpcVo::quality);
  std::set<int64_t> nodes = {kMaleLead, kFemaleLead};
  std::erase_if(rows, [&](const StcNpcVo& row) { return !nodes.insert(row.node).second; });
  return rows;
}

}  // namespace

// The reference points into character.heroes, so it holds only until the next hero is added. An
// npc id without a row still gives a hero, with no attributes.
proto::HeroInfo& addHero(Character& character, int64_t npcId, int level) {
  proto::HeroInfo& hero = character.heroes.emplace_back();
  if (const auto row = StcMgr::getNpcVo(npcId)) addAttributes(*hero.mutable_prop(), *row, growth(level));
  proto::HeroBaseInfo& base = *hero.mutable_baseinfo();
  // The lead hero goes by the player's own id.
  const int64_t number = std::ssize(character.heroes) - 1;
  // The new hero is already in the list, hence the minus one above. For player id 7 the first hero
  // gets 7 and the third 7002.
  base.set_id(number == 0 ? character.id : character.id * kHeroesPerCharacter + number);
  base.set_baseid(npcId);
  base.set_level(level);
  base.set_fightvalue(fightValue(hero.prop()));
  return hero;
}

void addTeam(Character& character) {
  // The lead hero must be the first one added, because addHero() gives the player's id to whoever
  // is first in the list.
  joinTeam(addHero(character, character.sex == kMale ? kMaleLead : kFemaleLead, character.level), 1);

  const std::vector<StcNpcVo> companions = recruits();
  const int count =
      std::min<int>({character.level / kLevelsPerCompanion, kTeamSize - 1, int(companions.size())});
  // Level 37 earns 37 / 15 = 2 companions, at levels 36 and 35 in positions 2 and 3. Below level
  // 15 the lead hero stands alone.
  for (int index = 0; index < count; ++index) {
    joinTeam(addHero(character, companions[index].id, character.level - index - 1), index + 2);
  }
}

}  // namespace sandbox
