/*
 * Holds the hero list, the full records and a cache of static hero rows. resetTeam fills the list
 * and lets later pushes add to it; the team slots are derived from the list only when
 * getTeamHeroArr runs. The lead hero's full record is read from PlayerModel, so lookups check
 * there first.
 */
#include "client/Model/Hero/HeroModel.h"

#include <algorithm>

#include "client/Model/Hero/HeroInfoUtil.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace {

constexpr int kMaleLeadNode = 100;
constexpr int kFemaleLeadNode = 200;

}  // namespace

void HeroModel::resetTeam(const proto::HeroInfo& leadHero, const proto::PanelViewRes& panel) {
  isFilled_ = true;
  panelBaseInfoList_ = {HeroInfoUtil::HeroBaseInfoToPanelBaseInfo(leadHero.baseinfo())};
  panelBaseInfoList_.insert(panelBaseInfoList_.end(), panel.list().begin(), panel.list().end());
  for (const proto::HeroInfo& hero : panel.info()) onChangeOne(hero);
}

void HeroModel::onChangeOne(const proto::HeroInfo& hero) {
  // getHeroInfo also finds the lead hero, so once PlayerModel holds that record no second copy
  // enters the map.
  if (!getHeroInfo(hero.baseinfo().id())) heroInfoDic_.emplace(hero.baseinfo().id(), hero);
}

void HeroModel::onDataChange(const proto::PlayerDataNotify& data) {
  if (!isFilled_) return;
  for (const proto::HeroInfo& hero : data.add_heroes()) {
    panelBaseInfoList_.push_back(HeroInfoUtil::HeroBaseInfoToPanelBaseInfo(hero.baseinfo()));
  }
}

const HeroModel::Team& HeroModel::getTeamHeroArr() {
  Team team;
  for (int slot = 0; slot < kTeamSize; ++slot) team[slot].index = slot + 1;
  for (const proto::PanelBaseInfo& hero : panelBaseInfoList_) {
    // Positions count from 1: position 3 fills team[2]. A hero outside 1 to 5 is left out, and of
    // two at the same position the later one in the list stays.
    if (hero.position() >= 1 && hero.position() <= kTeamSize) team[hero.position() - 1].heroData = hero;
  }
  teamHeroArr_ = std::move(team);
  return teamHeroArr_;
}

int HeroModel::GetHeroCount(int64_t npcId) const {
  return static_cast<int>(std::ranges::count(panelBaseInfoList_, npcId, &proto::PanelBaseInfo::baseid));
}

const proto::HeroInfo* HeroModel::getHeroInfo(int64_t heroId) const {
  const proto::HeroInfo* lead = PlayerModel::get().leadHero();
  if (lead && lead->baseinfo().id() == heroId) return lead;
  const auto found = heroInfoDic_.find(heroId);
  return found == heroInfoDic_.end() ? nullptr : &found->second;
}

const StcNpcVo* HeroModel::getNpcStcVo(int64_t npcId) {
  if (const auto known = stcNpcVoDic_.find(npcId); known != stcNpcVoDic_.end()) return &known->second;
  auto row = StcMgr::getNpcVo(npcId);
  // Inserting into a std::map leaves pointers handed out earlier valid. A missing row is not
  // remembered and is looked up again next time.
  return row ? &stcNpcVoDic_.emplace(npcId, std::move(*row)).first->second : nullptr;
}

int64_t HeroModel::getHeroNodeId(int64_t npcId) {
  const StcNpcVo* npc = getNpcStcVo(npcId);
  return npc ? npc->node : 0;
}

bool HeroModel::isCurPlayerHeroByStcNpcId(int64_t npcId) {
  if (!PlayerModel::get().leadHero()) return false;
  // An unknown row gives node 0, which matches neither lead node.
  const int64_t node = getHeroNodeId(npcId);
  return node == kMaleLeadNode || node == kFemaleLeadNode;
}

}  // namespace client
