/*
 * Copies the server's player data into public fields and a map of wealth totals, and answers
 * questions about amounts and level limits from them. Login data enters through parsePlayerInfo(),
 * later changes through onDataChange(), which sends each total through ChangeWealth() so that
 * listeners hear of it.
 */
#include "client/Model/Player/PlayerModel.h"
#include "client/Common/Saturating.h"
#include "client/Common/StringUtils.h"

#include "client/EventTypes.h"
#include "client/Model/Bag/BagModel.h"
#include "client/Model/Hero/HeroModel.h"
#include "client/Model/Wealth/WealthVo.h"
#include "client/Stc/StcMgr.h"

namespace client {
namespace {

constexpr int kPlayerCurve = 1;

// The column is a pointer to a member, which lets staminaMax() and expNeed() share one lookup.
std::optional<int64_t> ofLevel(int level, int64_t StcLevelVo::*column) {
  const auto row = StcMgr::getVoByMultiColumnValue<StcLevelVo>({{"level", level}, {"kind", kPlayerCurve}});
  if (!row) return std::nullopt;
  return (*row).*column;
}

}  // namespace

PlayerModel::PlayerModel() {
  Listen(CMD::PLAYER_DATA_NOTIFY, &PlayerModel::onDataChange);
  Listen(CMD::HERO_INFO_NOTIFY, &PlayerModel::onHeroInfoNotify);
}

void PlayerModel::parsePlayerInfo(const proto::OnlinePlayer& playerInfo) {
  playerinfo = playerInfo.player();
  name = playerinfo->name();
  id = strings::int64ToString(playerinfo->id());
  // leadHero() is not null here, because playerinfo was set above. Without a table row the sex
  // stays as it was.
  if (const auto npc = StcMgr::getNpcVo(leadHero()->baseinfo().baseid())) sex = static_cast<int>(npc->sex);
}

void PlayerModel::ChangeWealth(int kind, int64_t total) {
  // A kind not seen before is created with 0, so its first event reports 0 as the earlier total.
  const int64_t before = std::exchange(wealthMap_[kind], total);
  Event::Broadcast(EventTypes::WealthChangeEvent,
                   {{EventTypes::WealthChangeEvent.text}, kind, total, before});
}

int64_t PlayerModel::GetWealthValue(int kind) const {
  const auto found = wealthMap_.find(kind);
  return found == wealthMap_.end() ? 0 : found->second;
}

int64_t PlayerModel::GetDiamond() const {
  // A sum beyond the range stays at the limit instead of overflowing.
  return saturating::add(GetWealthValue(WealthConsts::DIAMOND), GetWealthValue(WealthConsts::DIAMOND_BIND));
}

int64_t PlayerModel::getCountByWealthVo(const WealthVo& wealth) const {
  switch (wealth.kind) {
    case WealthConsts::ITEM: return BagModel::get().getStcCount(wealth.sid);
    case WealthConsts::NPC: return wealth.getNpcVo() ? HeroModel::get().GetHeroCount(wealth.sid) : 0;
    // Only DIAMOND adds both totals; DIAMOND_BIND falls to the default and counts bound diamonds
    // alone.
    case WealthConsts::DIAMOND: return GetDiamond();
    default: return GetWealthValue(wealth.kind);
  }
}

std::optional<int64_t> PlayerModel::staminaMax() const { return ofLevel(level, &StcLevelVo::max_stamina); }

std::optional<int64_t> PlayerModel::expNeed() const { return ofLevel(level, &StcLevelVo::exp); }

void PlayerModel::onDataChange(const proto::PlayerDataNotify& data) {
  for (const proto::WealthTotal& total : data.source()) ChangeWealth(total.kind(), total.count());
  // A push without this part changes totals only.
  if (data.has_info()) {
    level = data.info().lv();
    exp = data.info().exp();
    vip = data.info().vip();
    vipNum = data.info().vip();
    totalFightValue = data.info().ability();
  }
  // Comes last, so the new totals and level are in place for whatever HeroModel reads.
  HeroModel::get().onDataChange(data);
}

}  // namespace client
