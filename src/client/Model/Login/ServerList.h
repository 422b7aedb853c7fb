// Asks which characters an account has on which game servers.
#pragma once

#include <vector>

#include "client/Model/Login/LoginAccount.h"
#include "host/Subscription.h"

namespace client {

class ServerList {
 public:
  // Highest level first. Empty also when the services failed; the log then says how.
  using Done = std::function<void(std::vector<CharacterRecord>)>;

  ServerList(std::string account, Done done);
  ServerList(const ServerList&) = delete;

 private:
  // The China edition asks for the roles once it knows every server, and keeps those of listed servers.
  void CallServerList(std::vector<CharacterRecord> servers = {});
  void CallAllServerList();

  std::string account_;
  Done done_;
  Subscription query_;
};

}  // namespace client
