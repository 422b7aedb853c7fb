// The account that the host's account SDK logged in.
#pragma once

#include <string>

#include "host/Single.h"

namespace client {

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

}  // namespace client
