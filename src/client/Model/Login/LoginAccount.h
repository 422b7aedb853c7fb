// The account that the host's account SDK logged in, and the characters that it has.
#pragma once

#include <string>

#include "host/Single.h"

namespace client {

// How the publisher's services know this game, in each edition.
inline constexpr int kGameId = 160;
inline constexpr int kGameIdCN = 135;

struct LoginAccount {
  std::string loginType = "1";
  std::string name;
  std::string token = "1";
  std::string appId = "12";
};

// The SDK's last answer, which outlives the first screen.
struct SdkAccount : Single<SdkAccount> {
  LoginAccount account;
  bool loggedIn = false;
};

// One line of the server list. All of it is a stranger's text.
struct CharacterRecord {
  std::string serverId;
  std::string serverName;
  std::string serverDomain;  // international edition only
  std::string name;
  double level = 0;
  bool isMale = false;
};

}  // namespace client
