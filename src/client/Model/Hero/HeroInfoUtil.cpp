/*
 * Turns hero records and static rows into what panels show: names, portraits, attribute lists and
 * the short panel record. Rows come through HeroModel's cache, and PlayerModel supplies the lead
 * hero and the player's own name and id. An unknown hero gives an empty name or the default
 * portrait.
 */
#include "client/Model/Hero/HeroInfoUtil.h"

#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/define.h"
#include "client/Model/Hero/HeroModel.h"
#include "client/Model/Hero/NPCPropUtil.h"
#include "client/Model/Player/PlayerModel.h"
#include "host/Log.h"
#include "host/Markup.h"

namespace client::HeroInfoUtil {
namespace {

constexpr int kCalledByName = 2;
constexpr auto kDefaultHead = "0";

std::string nameOf(const StcNpcVo& npc) {
  if (isPlayerHeroByBaseId(npc.id)) return host::escapeMarkup(PlayerModel::get().name);
  if (AppConst::isCN() || npc.tupo_kind == kCalledByName) return LocaleMgr::getStr(npc.name);
  return LocaleMgr::getStr(LocaleConsts::HERO_TITLE + npc.node);
}

// Keeps the order of `ids` and the zeros, unlike NPCPropUtil::parseFightProp, which drops zeros.
std::vector<NpcPropVo> toPropList(const proto::FightProp& prop, std::span<const int> ids) {
  std::vector<NpcPropVo> list;
  for (int id : ids) list.push_back({id, NPCPropUtil::valueOf(prop, id)});
  return list;
}

}  // namespace

// Copies field by field, with fightvalue becoming ability and sj_level becoming shengjie. A panel
// field that is not set here stays at its default.
proto::PanelBaseInfo HeroBaseInfoToPanelBaseInfo(const proto::HeroBaseInfo& hero) {
  proto::PanelBaseInfo panel;
  panel.set_id(hero.id());
  panel.set_ability(hero.fightvalue());
  panel.set_baseid(hero.baseid());
  panel.set_level(hero.level());
  panel.set_shengjie(hero.sj_level());
  panel.set_place(hero.place());
  panel.set_position(hero.position());
  panel.set_mengyue(hero.mengyue());
  panel.set_tupoitem(hero.tupoitem());
  return panel;
}

std::string getNameHasTupoLevel(int64_t npcId, std::optional<int64_t> /*unused*/) {
  const StcNpcVo* npc = HeroModel::get().getNpcStcVo(npcId);
  if (!npc) return "";
  return npc->tupo > 0 ? concat(nameOf(*npc), LocaleConsts::Plus, npc->tupo) : nameOf(*npc);
}

bool isPlayerHeroByBaseId(int64_t npcId) {
  const proto::HeroInfo* lead = PlayerModel::get().leadHero();
  if (!lead) return false;
  const StcNpcVo* npc = HeroModel::get().getNpcStcVo(npcId);
  // This second lookup may add a row to HeroModel's cache; `npc` stays valid because inserting
  // into a std::map moves no element.
  const StcNpcVo* leadNpc = HeroModel::get().getNpcStcVo(lead->baseinfo().baseid());
  return npc && leadNpc && npc->node == leadNpc->node;
}

std::vector<NpcPropVo> toBasePropList(const proto::FightProp& prop) {
  return toPropList(prop, NPCPropConsts::baseProp5List);
}

std::vector<NpcPropVo> toFightPropList(const proto::FightProp& prop) {
  return toPropList(prop, NPCPropConsts::fightPropList);
}

std::string getHeadIconUrl(std::optional<int64_t> heroId, int64_t npcId) {
  const auto& player = PlayerModel::get().playerinfo;
  // An absent heroId never equals the player's id, so it falls through to the table.
  if (player && heroId == player->id()) return kDefaultHead;
  const StcNpcVo* npc = HeroModel::get().getNpcStcVo(npcId);
  return npc ? std::to_string(npc->head_id) : kDefaultHead;
}

}  // namespace client::HeroInfoUtil
