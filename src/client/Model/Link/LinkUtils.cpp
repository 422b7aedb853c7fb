/*
 * Builds the marked-up text of clickable names and invitations. Most builders look up a name and a
 * colour and pass them to link, which packs the kind and the fields into the link's event with
 * evtString. link escapes the fields but takes the visible text as it stands, so the player
 * builders escape the name they show. expandToken is the way in for text templates and picks a
 * builder by the token's key.
 */
#include "client/Model/Link/LinkUtils.h"

#include "client/Common/LinkConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Link.h"
#include "client/Common/Texts/Shared.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"
#include "host/Markup.h"

namespace client::LinkUtils {
namespace {

using namespace LinkConsts;

constexpr std::string_view kStyleWithCount = "2";

std::string link(std::string_view text, std::optional<ColorLib::Rgb> color, int kind, const auto&... fields) {
  // Escaped, so that no field can close the tag that it stands in.
  return strings::linkHtmlText(text, color, evtString(kind, {host::escapeMarkup(concat(fields))...}));
}

// Gives "[Sword]", or "[Sword]x3" with a count of 3. WithCount writes the count even when it is 1.
std::string bracketed(std::string_view name, int64_t count, Style style) {
  return concat('[', name, ']', style == Style::WithCount ? concat('x', count) : "");
}

// Shared by static items, bag items and treasures. The event carries just the item id, so the
// count is seen in the text and is not passed on by a click.
std::string itemLink(int64_t itemId, int64_t count, Style style) {
  const auto item = StcMgr::getItemVo(itemId);
  if (!item) return concat("ERROR stcItem ID(", itemId, ")");
  return link(bracketed(LocaleMgr::getStr(item->name), count, style), ColorLib::qualityColor(item->quality),
              KIND_STC_ITEM, itemId);
}

// The area names have consecutive text ids, so area 2 is the text MineAreaBase + 2.
std::string areaName(MinePointId point) { return LocaleMgr::getStr(Text::MineAreaBase + point.area()); }

std::string hillName(MinePointId point) { return LocaleMgr::getStr(Text::MineHill, {point.hill()}); }

// The steal notice and the call for help both use this one link kind; they differ in their
// wording, not in their event.
std::string mineLink(int textId, MinePointId point) {
  return link(LocaleMgr::getStr(textId), ColorLib::YELLOW, KIND_AM_STEAL, point.value);
}

}  // namespace

std::string evtString(int kind, const std::vector<std::string>& fields) {
  // Each field is preceded by a "|": kind 5 with the fields 12 and 3 gives "5|12|3". The order of
  // the fields is therefore part of the format.
  return concat(kind, strings::join(fields, "", "|"));
}

std::string playerName(int64_t playerId, std::string_view name, int64_t district,
                       std::optional<ColorLib::Rgb> color) {
  constexpr int kNoGmType = 0;
  constexpr int kNoNpc = 0;
  // The name goes in twice. The visible one is escaped here, while the field is passed raw because
  // link escapes it; doing it here too would escape it twice. The two closing zeros hold the last
  // two positions of the event.
  return link(host::escapeMarkup(name), color, KIND_PLAYER, playerId, name, district, kNoGmType, kNoNpc);
}

std::string playerNameSmart(int64_t playerId, std::string_view name, int64_t district,
                            std::optional<ColorLib::Rgb> color) {
  // This branch does not go through playerName, so it has to escape the name itself.
  if (playerId == 0 || PlayerModel::get().isCurPlayer(playerId))
    return strings::colorText(host::escapeMarkup(name), color);
  return playerName(playerId, name, district, color);
}

std::string stcItemName(int64_t itemId) { return itemLink(itemId, 1, Style::NameOnly); }

std::string stcNpcName(int64_t npcId) {
  const auto npc = StcMgr::getNpcVo(npcId);
  if (!npc) return concat("Error stcNpc ID(", npcId, ")");
  // Unlike items, heroes and mounts are shown without brackets.
  return link(LocaleMgr::getStr(npc->name), ColorLib::qualityColor(npc->quality), KIND_STC_HERO, npc->id);
}

std::string stcHorseName(int64_t horseId) {
  const auto horse = StcMgr::getSaddlehorseVo(horseId);
  if (!horse) return concat("Error stcSaddlehorseVo ID(", horseId, ")");
  return link(LocaleMgr::getStr(horse->name), ColorLib::qualityColor(horse->quality), KIND_STC_HORSE,
              horse->id);
}

std::string itemName(const proto::Item& item, Style style) {
  return itemLink(item.itemid(), item.count(), style);
}

std::string treasureName(const proto::BaoWu& treasure, Style style) {
  // A treasure is a single piece, so WithCount shows it as "x1".
  return itemLink(treasure.baseid(), 1, style);
}

std::string wealthVo(std::string_view entry, Style style) {
  const WealthVo wealth = WealthUtil::parseCostStr(entry);
  // Name, count and colour come from the parsed entry, but the event carries the entry's own text,
  // so whoever handles the click can parse it again.
  return link(bracketed(wealth.showName(), wealth.showCount(), style),
              ColorLib::qualityColor(wealth.getQuality()), KIND_WEALTHVO, entry);
}

std::string cwCityId(std::string_view cityName) {
  // The city's name is both the visible text and the only field; no table is consulted.
  return link(cityName, ColorLib::YELLOW, KIND_CW_LOCALE_CITY, cityName);
}

std::string teamGuajiInvite(int64_t teamId) {
  return link(LocaleMgr::getStr(Text::LinkJoin), ColorLib::GREEN, KIND_GUAJI_TEAM_INVITE, teamId);
}

std::string teamGuajiPublicInvite(int64_t teamId) {
  return LocaleMgr::getStr(Text::LinkIdleTeamInvitation) + teamGuajiInvite(teamId);
}

std::string battlefieldPublicInvite(int64_t teamId) {
  return LocaleMgr::getStr(Text::LinkBattlefieldInvitation) +
         link(LocaleMgr::getStr(Text::LinkJoin), ColorLib::GREEN, KIND_BATTLEFIELD_TEAM_INVITE, teamId);
}

std::string minePublicStealSendChat(MinePointId point) {
  // The parts are joined without blanks, so any spacing between them has to come from the texts
  // themselves.
  return concat(LocaleMgr::getStr(Text::LinkMineSteal), areaName(point), hillName(point),
                mineLink(Text::LinkMineStealAction, point));
}

std::string minePublicHelpSendChat(MinePointId point, std::string_view name) {
  // In spaced languages an area's name ends in a blank, for the notice above, which adds none.
  const std::string area = areaName(point);
  // Adds a blank only where the area does not bring one: "North " and "North" both give "North
  // Hill 2" with a hill named "Hill 2".
  const std::string place = concat(area, area.ends_with(' ') ? "" : " ", hillName(point));
  // The player's name becomes part of marked-up text here, so it is escaped before it enters the
  // template.
  return concat(LocaleMgr::getStr(Text::LinkMineHelp, {host::escapeMarkup(name), place}), ' ',
                mineLink(Text::LinkMineHelpAction, point));
}

std::optional<std::string> expandToken(const TextToken& token, const TextParam& param) {
  const std::string& key = token.key;
  // Any style other than "2", a missing one included, shows the name alone.
  const Style style = token.style == kStyleWithCount ? Style::WithCount : Style::NameOnly;
  // The parameter's type and the key must both fit. A "player" token with some other record falls
  // through the remaining tests and ends as nothing.
  if (const auto* player = param.as<proto::PlayerInfo>(); player && key == "player") {
    return playerNameSmart(player->id(), player->name(), player->dist(),
                           ColorLib::getMilitaryColor(player->militaryrank()));
  }
  if (const auto* item = param.as<proto::Item>(); item && key == "item") return itemName(*item, style);
  if (const auto* treasure = param.as<proto::BaoWu>(); treasure && key == "treasure")
    return treasureName(*treasure, style);
  if (key == "stcItem") return stcItemName(param.number());
  if (key == "stcNpc") return stcNpcName(param.number());
  if (key == "stcHorse") return stcHorseName(param.number());
  if (key == "teamGuajiID") return teamGuajiInvite(param.number());
  if (key == "wealthVo") return wealthVo(param.text(), style);
  if (key == "cityId") return cwCityId(param.text());
  return std::nullopt;
}

}  // namespace client::LinkUtils
