/*
 * Works out what follows from a character's own data: its strength, privileges, open features and
 * the records sent to clients. Gains come in through receive, which turns heroes into new members
 * and puts everything else into the wallet. Experience is then spent on levels at once, and these
 * in turn decide which features are open. The first hero stands for the player and shares its
 * level, so the list of heroes must not be empty.
 */
#include "sandbox/game/Character.h"

#include "client/Stc/StcMgr.h"
#include "host/Concat.h"
#include "sandbox/game/Heroes.h"

namespace sandbox {
namespace {

using client::StcMgr;

constexpr int kRowBeforeLevelOne = 99;  // of static_level

void spendExperienceOnLevels(Character& character) {
  // The row of the next level must exist, so at the highest level experience just piles up. At
  // level 5 this looks for row 105, while the price of leaving level 5 is in row 104. Looping lets
  // one large gain raise several levels.
  while (StcMgr::has<client::StcLevelVo>(kRowBeforeLevelOne + character.level + 1)) {
    const int64_t needed = StcMgr::getLevelVo(kRowBeforeLevelOne + character.level).value().exp;
    if (character.wallet.count(wealth::kPlayerExp) < needed) return;
    character.wallet.add({wealth::kPlayerExp, 0, -needed});
    // Raises the character and its lead hero together, which keeps the two levels equal.
    character.heroes.front().mutable_baseinfo()->set_level(++character.level);
  }
}

// In China a feature's level may stand for a row of the level-control table; ours is a newer server.
int64_t realLevel(int64_t level) {
  constexpr int64_t kHighestPlainLevel = 99'999;
  // Up to 99999 the number is the level itself. From 100000 on it is looked up, and without a row
  // it stands as it is.
  if (level <= kHighestPlainLevel) return level;
  const auto control = StcMgr::getLevelControlVo(level);
  return control ? control->lv2 : level;
}

}  // namespace

int64_t Character::ability() const {
  int64_t total = 0;
  for (const proto::HeroInfo& hero : heroes) {
    // Heroes without a position are owned but add nothing to the strength.
    if (hero.baseinfo().position() > 0) total += hero.baseinfo().fightvalue();
  }
  return total;
}

int64_t Character::vipValue(int privilegeId) const {
  const auto privilege = StcMgr::getVipVo(privilegeId);
  // The VIP level picks the column by name, vip_3 for VIP 3. A missing row or column gives 0.
  return privilege ? privilege->fieldNamed(host::concat("vip_", vip)).value_or(0).number() : 0;
}

bool Character::hasOpened(int functionId) const {
  const auto function = StcMgr::getFunctionVo(functionId);
  // An unknown feature counts as closed.
  return function && level >= realLevel(function->level);
}

void Character::receive(const Amount& amount) {
  if (amount.kind == wealth::kHero) {
    // Heroes join one at a time and never enter the wallet; a count of 0 adds none.
    for (int64_t joined = 0; joined < amount.count; ++joined) addHero(*this, amount.sid, /*level=*/1);
    return;
  }
  wallet.add(amount);
  // Comes after the wallet has the gain, since the levels are paid from there. Experience added to
  // the wallet directly would raise no level.
  if (amount.kind == wealth::kPlayerExp) spendExperienceOnLevels(*this);
}

proto::PlayerInfo Character::playerInfo() const {
  proto::PlayerInfo info;
  info.set_id(id);
  info.set_name(name);
  info.set_dist(serverId);
  info.set_militaryrank(militaryRank);
  *info.mutable_playerhero() = heroes.front();
  info.set_suit(suit);
  info.set_wing(wing);
  return info;
}

proto::PlayerProgress Character::progress() const {
  proto::PlayerProgress progress;
  progress.set_lv(level);
  // What is left after the levels have been paid, not all that was ever gained.
  progress.set_exp(wallet.count(wealth::kPlayerExp));
  progress.set_vip(vip);
  progress.set_ability(ability());
  return progress;
}

}  // namespace sandbox
