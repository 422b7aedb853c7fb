#include "client/Model/Chat/ChatConsts.h"

#include "client/Common/LocaleMgr.h"

namespace client {
namespace {

constexpr int kNoText = 0;
constexpr int kNoChannel = -789;

std::string nameOf(int textId) { return textId == kNoText ? "" : LocaleMgr::getStr(textId); }

}  // namespace

void ChatConsts::init() {
  if (!historyChannelArr.empty()) return;
  addChannels();
  addGroups();
  historyChannelArr = {GROUP_ALL,         GROUP_WORLD,    GROUP_GUILD,
                       GROUP_BATTLEFIELD, GROUP_CW_GUILD, GROUP_COUNTRY_WAR};
}

void ChatConsts::addChannels() {
  const auto add = [this](Channel id, int nameId, ColorLib::Rgb color) {
    channelLib[id] = {id, nameOf(nameId), color};
  };
  add(WORLD, 999000201, 0xffffff);
  add(SYSTEM, 999000202, 0xffe32e);
  add(GM, 999000204, 0xff3000);
  add(GUILD, 999000205, 0x85ff3f);
  add(TEAM, 999000206, 0x5aeaff);
  add(CROSS_SERVER, 999000207, 0x49a7ff);
  add(PRIVATE, 999000208, 0xff00ff);
  add(BATTLEFIELD, 999000209, 0x49a7ff);
  add(PEAKSPORTS, 999000209, 0x49a7ff);
  add(CW_GUILD, 50391001, 0x85ff3f);
  add(NOTICE, 999000203, 0xffe32e);
  add(COUNTRY_WAR, 999980000, 0xd8d6af);
  add(WARM, kNoText, 0xff3000);
  add(CW_GUILD_NOTICE, 50391001, 0x85ff3f);
  add(DISCUSS, 999980001, 0xff00ff);
}

void ChatConsts::addGroups() {
  const auto add = [this](Group id, int nameId, int sendChannel, std::set<int> shown) {
    shown.insert(WARM);
    channelGroupLib[id] = {id, nameOf(nameId), sendChannel, std::move(shown)};
  };
  add(GROUP_ALL, 999000210, kNoChannel,
      {WORLD, SYSTEM, GM, GUILD, TEAM, CROSS_SERVER, BATTLEFIELD, PEAKSPORTS, CW_GUILD, NOTICE, COUNTRY_WAR,
       CW_GUILD_NOTICE});
  add(GROUP_WORLD, 999000211, WORLD, {WORLD});
  add(GROUP_SYSTEM_GM, 999000212, WORLD, {WORLD, NOTICE});
  add(GROUP_GUILD, 999000213, GUILD, {GUILD});
  add(GROUP_TEAM, 999000214, TEAM, {TEAM});
  add(GROUP_CROSS_SERVER, 999000215, CROSS_SERVER, {CROSS_SERVER});
  add(GROUP_PRIVATE, 999000216, PRIVATE, {PRIVATE});
  add(GROUP_BATTLEFIELD, 999000217, BATTLEFIELD, {BATTLEFIELD});
  add(GROUP_COUNTRY_WAR, 999980000, COUNTRY_WAR, {CW_GUILD, COUNTRY_WAR, CW_GUILD_NOTICE});
  add(GROUP_CW_GUILD, 50391001, CW_GUILD, {CW_GUILD, CW_GUILD_NOTICE});
}

}  // namespace client
