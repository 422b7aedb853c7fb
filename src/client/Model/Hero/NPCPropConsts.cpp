/*
 * Maps attribute ids to the field names of FightProp, to table columns and to display text. One
 * ascending table feeds the lookups by name, and the column lookup narrows it to two ranges of
 * ids. An id without an entry gives an empty optional.
 */
#include "client/Model/Hero/NPCPropConsts.h"

#include <algorithm>

#include "client/Common/ArrayUtils.h"
#include "client/Common/LocaleConsts.h"
#include "client/Stc/StcMgr.h"
#include "host/Log.h"

namespace client::NPCPropConsts {

// Each name must match a double field of FightProp letter for letter, `demage_add` included, since
// NPCPropUtil::valueOf finds it by reflection. parseFightProp returns attributes in this order, so
// the ids must stay ascending. The array is static, so the span outlives the call.
std::span<const FieldName> propbufVoNameLib() {
  static constexpr FieldName kFields[] = {
      {HP, "hp"},
      {ATTACK, "attack"},
      {PHYSICAL_DEFENCE, "physical_defence"},
      {MAGIC_DEFENSE, "magic_defence"},
      {AGILITY, "agility"},
      {HIT_LV, "hit_rating"},
      {DODGE_LV, "dodge_rating"},
      {CRIT_LV, "crit_rating"},
      {TENACITY_LV, "resilience_rating"},
      {BLOCK_LV, "block_rating"},
      {HP_PERCENT, "hp_add"},
      {ATTACK_PERCENT, "attack_add"},
      {PHYSICAL_DEFENSE_PERCENT, "physical_defence_add"},
      {MAGIC_DEFENSE_PERCENT, "magic_defence_add"},
      {AGILITY_PERCENT, "agility_add"},
      {DEFENSE_PERCENT, "defence_add"},
      {DEFENSE_ALL, "defence_add_extra"},
      {ANGRY_INIT, "rage_add"},
      {HURT_PERCENT, "demage_add"},
      {BE_HURT_PERCENT, "hurt_add"},
      {BE_AD_HURT_PERCENT, "physical_hurt_add"},
      {BE_MAGIC_HURT_PERCENT, "magic_hurt_add"},
      {HEAL_PERCENT, "treatment_increase_ratio"},
      {BE_HEAL_PERCENT, "be_treament_increase_ratio"},
      {HIT_PERCENT, "hit_ratio"},
      {DODGE_PERCENT, "dodge_ratio"},
      {CRIT_PERCENT, "crit_ratio"},
      {TENACITY_PERCENT, "resilience_ratio"},
      {BLOCK_PERCENT, "block_ratio"},
  };
  return kFields;
}

std::optional<std::string_view> getProtobufPropertyName(int propId) {
  const FieldName* found = ArrayUtils::findByAttr(propbufVoNameLib(), &FieldName::propId, propId);
  if (!found) return std::nullopt;
  return found->name;
}

std::optional<std::string_view> basePropStcNpcFieldNameLib(int propId) {
  // Only 1 to 10 and 30 to 34 pass: 32 gives "crit_ratio", while 12 gives nothing although the
  // name table has "attack_add" for it.
  const bool hasColumn =
      (propId >= HP && propId <= BLOCK_LV) || (propId >= HIT_PERCENT && propId <= BLOCK_PERCENT);
  return hasColumn ? getProtobufPropertyName(propId) : std::nullopt;
}

std::string getLocaleName(int propId) {
  const auto row = StcMgr::getLanguageVo(int64_t{LocaleConsts::CARDINAL_NPC_PROP_NAME_LONG} + propId);
  return row ? row->text.text() : "";
}

// Zero is not negative and so takes the prefix.
std::string showValue(double value, std::string_view prefix) {
  return concat(value < 0 ? "" : prefix, LocaleConsts::precentStr(value));
}

}  // namespace client::NPCPropConsts
