// Names of players, items, heroes and invitations as coloured, underlined links.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/Common/ColorLib.h"
#include "client/Common/MinePointId.h"
#include "client/Common/TextTemplate.h"

namespace client::LinkUtils {

enum class Style { NameOnly, WithCount };

// The kind (see LinkConsts) and the fields, joined by "|".
std::string evtString(int kind, const std::vector<std::string>& fields);

// Give a player's name as it came: the builders see to it that it is drawn letter for letter.
std::string playerName(int64_t playerId, std::string_view name, int64_t district,
                       std::optional<ColorLib::Rgb> color);
// The player's own name, and one without an id, is coloured but no link.
std::string playerNameSmart(int64_t playerId, std::string_view name, int64_t district,
                            std::optional<ColorLib::Rgb> color);

// An id without a row gives an error text that names it.
std::string stcItemName(int64_t itemId);
std::string stcNpcName(int64_t npcId);
std::string stcHorseName(int64_t horseId);
std::string itemName(const proto::Item& item, Style style = Style::NameOnly);
std::string treasureName(const proto::BaoWu& treasure, Style style = Style::NameOnly);

// One entry of a cost string.
std::string wealthVo(std::string_view entry, Style style = Style::NameOnly);
std::string cwCityId(std::string_view cityName);

// `Guaji` is idle play.
std::string teamGuajiInvite(int64_t teamId);
std::string teamGuajiPublicInvite(int64_t teamId);
std::string battlefieldPublicInvite(int64_t teamId);
std::string minePublicStealSendChat(MinePointId point);
std::string minePublicHelpSendChat(MinePointId point, std::string_view name);

// For LocaleMgr: the link that a template token asks for. Nothing for an unknown key, or for a parameter
// that is not the record which the key needs.
std::optional<std::string> expandToken(const TextToken& token, const TextParam& param);

}  // namespace client::LinkUtils
