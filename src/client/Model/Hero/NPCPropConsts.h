// The attributes of heroes, equipment and treasures: ids, names and the text of a value.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace client::NPCPropConsts {

inline constexpr int HP = 1;
inline constexpr int ATTACK = 2;
inline constexpr int PHYSICAL_DEFENCE = 3;
inline constexpr int MAGIC_DEFENSE = 4;
inline constexpr int AGILITY = 5;
inline constexpr int HIT_LV = 6;  // `LV` is a rating
inline constexpr int DODGE_LV = 7;
inline constexpr int CRIT_LV = 8;
inline constexpr int TENACITY_LV = 9;  // resilience
inline constexpr int BLOCK_LV = 10;
inline constexpr int HP_PERCENT = 11;
inline constexpr int ATTACK_PERCENT = 12;
inline constexpr int PHYSICAL_DEFENSE_PERCENT = 13;
inline constexpr int MAGIC_DEFENSE_PERCENT = 14;
inline constexpr int AGILITY_PERCENT = 15;
inline constexpr int DEFENSE_PERCENT = 16;
inline constexpr int DEFENSE_ALL = 17;
inline constexpr int ANGRY_INIT = 20;  // rage at the start
inline constexpr int HURT_PERCENT = 21;
inline constexpr int BE_HURT_PERCENT = 22;     // damage taken; shown negated, as a reduction
inline constexpr int BE_AD_HURT_PERCENT = 23;  // physical damage taken
inline constexpr int BE_MAGIC_HURT_PERCENT = 24;
inline constexpr int HEAL_PERCENT = 25;
inline constexpr int BE_HEAL_PERCENT = 26;
inline constexpr int HIT_PERCENT = 30;
inline constexpr int DODGE_PERCENT = 31;
inline constexpr int CRIT_PERCENT = 32;
inline constexpr int TENACITY_PERCENT = 33;
inline constexpr int BLOCK_PERCENT = 34;
inline constexpr int PET_GLORY_PRECENT = 99;

inline constexpr std::array baseProp5List{HP, ATTACK, PHYSICAL_DEFENCE, MAGIC_DEFENSE, AGILITY};
inline constexpr std::array fightPropList{HIT_LV, DODGE_LV, CRIT_LV, TENACITY_LV, BLOCK_LV};

struct FieldName {
  int propId;
  std::string_view name;
};

// The fields of FightProp, by ascending attribute id.
std::span<const FieldName> propbufVoNameLib();
std::optional<std::string_view> getProtobufPropertyName(int propId);

// The column of static_npc and static_item, for the attributes that have one.
std::optional<std::string_view> basePropStcNpcFieldNameLib(int propId);

// As stored in the language table; "" when it has none.
std::string getLocaleName(int propId);

// As a percentage; a negative value keeps its sign in place of the prefix.
std::string showValue(double value, std::string_view prefix = {});

}  // namespace client::NPCPropConsts
