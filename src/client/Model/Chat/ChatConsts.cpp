/*
 * Fills the chat's channel and group tables and the order of its tabs. init() takes a filled tab
 * list as the sign that all is done, so that list is written last and later calls return at once.
 * The names are looked up during that single pass and stay as they were then.
 */
#include "client/Model/Chat/ChatConsts.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Chat.h"

namespace client {
namespace {

constexpr int kNoText = 0;
// Channel ids start at 0 with WORLD, so 0 can't stand for "no channel".
constexpr int kNoChannel = -789;

std::string nameOf(int textId) { return textId == kNoText ? "" : LocaleMgr::getStr(textId); }

}  // namespace

void ChatConsts::init() {
  if (!historyChannelArr.empty()) return;
  addChannels();
  addGroups();
  // Six of the ten groups get a tab; the others are found only through channelGroupLib.
  historyChannelArr = {GROUP_ALL,         GROUP_WORLD,    GROUP_GUILD,
                       GROUP_BATTLEFIELD, GROUP_CW_GUILD, GROUP_COUNTRY_WAR};
}

void ChatConsts::addChannels() {
  const auto add = [this](Channel id, int nameId, ColorLib::Rgb color) {
    channelLib[id] = {id, nameOf(nameId), color};
  };
  add(WORLD, Text::ChannelWorld, 0xffffff);
  add(SYSTEM, Text::ChannelSystem, 0xffe32e);
  add(GM, Text::ChannelGm, 0xff3000);
  add(GUILD, Text::ChannelGuild, 0x85ff3f);
  add(TEAM, Text::ChannelTeam, 0x5aeaff);
  add(CROSS_SERVER, Text::ChannelCrossServer, 0x49a7ff);
  add(PRIVATE, Text::ChannelPrivate, 0xff00ff);
  add(BATTLEFIELD, Text::ChannelCrossServerBattle, 0x49a7ff);
  add(PEAKSPORTS, Text::ChannelCrossServerBattle, 0x49a7ff);
  add(CW_GUILD, Text::ChannelCountryWarLegion, 0x85ff3f);
  add(NOTICE, Text::ChannelNotice, 0xffe32e);
  add(COUNTRY_WAR, Text::ChannelCountryWar, 0xd8d6af);
  add(WARM, kNoText, 0xff3000);
  add(CW_GUILD_NOTICE, Text::ChannelCountryWarLegion, 0x85ff3f);
  add(DISCUSS, Text::ChannelDiscussion, 0xff00ff);
}

void ChatConsts::addGroups() {
  const auto add = [this](Group id, int nameId, int sendChannel, std::set<int> shown) {
    // Added here so that no group's list has to name it: GROUP_WORLD, given {WORLD}, ends up with
    // WORLD and WARM.
    shown.insert(WARM);
    channelGroupLib[id] = {id, nameOf(nameId), sendChannel, std::move(shown)};
  };
  // PRIVATE and DISCUSS are absent, so not even this group shows them.
  add(GROUP_ALL, Text::ChatGroupAll, kNoChannel,
      {WORLD, SYSTEM, GM, GUILD, TEAM, CROSS_SERVER, BATTLEFIELD, PEAKSPORTS, CW_GUILD, NOTICE, COUNTRY_WAR,
       CW_GUILD_NOTICE});
  add(GROUP_WORLD, Text::ChatGroupWorld, WORLD, {WORLD});
  add(GROUP_SYSTEM_GM, Text::ChatGroupSystem, WORLD, {WORLD, NOTICE});
  add(GROUP_GUILD, Text::ChatGroupGuild, GUILD, {GUILD});
  add(GROUP_TEAM, Text::ChatGroupTeam, TEAM, {TEAM});
  add(GROUP_CROSS_SERVER, Text::ChatGroupCrossServer, CROSS_SERVER, {CROSS_SERVER});
  add(GROUP_PRIVATE, Text::ChatGroupPrivate, PRIVATE, {PRIVATE});
  add(GROUP_BATTLEFIELD, Text::ChatGroupBattlefield, BATTLEFIELD, {BATTLEFIELD});
  add(GROUP_COUNTRY_WAR, Text::ChannelCountryWar, COUNTRY_WAR, {CW_GUILD, COUNTRY_WAR, CW_GUILD_NOTICE});
  add(GROUP_CW_GUILD, Text::ChannelCountryWarLegion, CW_GUILD, {CW_GUILD, CW_GUILD_NOTICE});
}

}  // namespace client
