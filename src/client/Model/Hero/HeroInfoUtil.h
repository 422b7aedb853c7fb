// A hero's name, portrait and attribute pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/Model/Hero/NpcPropVo.h"
#include "proto/hero.pb.h"

namespace client::HeroInfoUtil {

proto::PanelBaseInfo HeroBaseInfoToPanelBaseInfo(const proto::HeroBaseInfo& hero);

// The player's name for the lead hero, else the hero's name or title; then "+3" for a breakthrough (`tupo`).
// Ready for a label: the player's name is escaped. A second argument is taken and changes nothing.
std::string getNameHasTupoLevel(int64_t npcId, std::optional<int64_t> unused = std::nullopt);

// Whether the row is the player's own lead hero, at any breakthrough level.
bool isPlayerHeroByBaseId(int64_t npcId);

// The five base attributes, and the five ratings, zeros included.
std::vector<NpcPropVo> toBasePropList(const proto::FightProp& prop);
std::vector<NpcPropVo> toFightPropList(const proto::FightProp& prop);

// A sprite of the atlas "items"; "0" for the player's own id or an unknown hero.
std::string getHeadIconUrl(std::optional<int64_t> heroId, int64_t npcId);

}  // namespace client::HeroInfoUtil
