// The chat's channels (`pindao`), and the groups of them that the window shows as tabs.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/Common/ColorLib.h"
#include "host/Single.h"

namespace client {

struct ChatChannel {
  int id = 0;
  std::string name;
  ColorLib::Rgb color = 0;
};

struct ChatChannelGroup {
  int id = 0;
  std::string name;
  int sendChannel = 0;  // negative for a group without a channel of its own
  std::set<int> channelArr;
};

class ChatConsts : public Single<ChatConsts> {
 public:
  enum Channel {
    WORLD = 0,
    SYSTEM = 1,
    GM = 2,
    GUILD = 3,
    TEAM = 4,
    CROSS_SERVER = 5,
    PRIVATE = 6,
    BATTLEFIELD = 7,
    PEAKSPORTS = 8,  // the cross-server arena
    CW_GUILD = 10,   // a legion of the country war
    NOTICE = 11,
    COUNTRY_WAR = 20,
    WARM = 44,  // warnings, which every group shows
    CW_GUILD_NOTICE = 45,
    DISCUSS = 99999,  // unknown to the server
  };

  enum Group {
    GROUP_ALL = 1000,
    GROUP_WORLD = 1001,
    GROUP_SYSTEM_GM = 1002,
    GROUP_GUILD = 1004,
    GROUP_TEAM = 1005,
    GROUP_CROSS_SERVER = 1006,
    GROUP_PRIVATE = 1007,
    GROUP_BATTLEFIELD = 1008,
    GROUP_COUNTRY_WAR = 1009,
    GROUP_CW_GUILD = 1010,
  };

  // The words that mark a message as a link.
  static constexpr std::string_view ITEM_KIND = "item";
  static constexpr std::string_view TEAM_GUAJI_INVITE_KIND = "TeamGuajiInvite";
  static constexpr std::string_view BATTLEFIELD_INVITE_KIND = "battlefieldInviteKind";
  static constexpr std::string_view AM_STEAL_SEND_CHAT_KIND = "AMStealSendChatKind";
  static constexpr std::string_view AM_HELP_REVENGE_CHAT_KIND = "AM_HELP_REVENGE_CHAT_KIND";
  static constexpr std::string_view ITEM_TREAUSRE = "baowu";

  // Builds the tables, once, with their names in the language of that moment.
  void init();

  std::map<int, ChatChannel> channelLib;
  std::map<int, ChatChannelGroup> channelGroupLib;
  std::vector<int> historyChannelArr;  // the groups that have a tab, in order

 private:
  void addChannels();
  void addGroups();
};

}  // namespace client
