// The client's configuration, and the values that the login road gathers for the game login.
#pragma once

#include <optional>
#include <string>

#include "host/Host.h"
#include "host/Single.h"

namespace client {

struct ClientConfig : Single<ClientConfig> {
  ClientConfig();

  bool isChineseLang() const;

  // The debug road's game server, until the launch variables name the real one.
  std::string GAME_SOCKET_SERVER_IP;
  std::string GAME_SOCKET_SERVER_PORT;
  std::string GAME_SOCKET_SERVER_IP_CN;
  std::string GAME_SOCKET_SERVER_PORT_CN;
  // The debug road's accounts.
  std::string uname;
  std::string uname_cn;
  bool Debug = false;

  // Launch variables. The web front sends each as a text or as a number; all are kept as texts.
  std::optional<std::string> playId, token, district, srcsid, adultFlag, time, gameTime, adInfo, userIP, ptId;
  std::optional<std::string> serverIp, serverPort, version, chatIP, serverName, PlatName, battleReportUrl,
      gameId;
  // The analytics record hands these two on as the kind of value that they came as.
  bool playIdIsNumber = false;
  bool districtIsNumber = false;
  // The game login has a field for the time of registration, which the client never learns.
  std::string regTime;

  std::string language = "en";
  host::LoginType chooseType = host::LoginType::Mirovane;
  // China edition: the game server is one of the newer ones, whose features open at other levels.
  bool isNewerVer = true;
};

}  // namespace client
