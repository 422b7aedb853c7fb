// The publisher's and the maker's web services, which lead from an account to a socket login.
#pragma once

#include <map>
#include <string>

#include "sandbox/web/HttpServer.h"

namespace sandbox {

class Game;

inline constexpr char kAppId[] = "12";

// Each service has a port of its own, so a client that mixes two of them up is found out.
class WebServices {
 public:
  WebServices(const Game& game, const Certificate& certificate, int gamePort);

  // The base address for each key of the settings' [services].
  std::map<std::string, std::string> addresses() const;

 private:
  enum class Platform { Account, Facebook };

  HttpResponse listCharacters(Platform platform, const HttpFields& form) const;
  HttpResponse listServersCN() const;
  HttpResponse listRolesCN(const HttpFields& form) const;
  HttpResponse enter(const HttpFields& path) const;
  HttpResponse enterCN(const HttpFields& query) const;
  HttpResponse entryParameters(const std::string& account, const std::string& serverId) const;
  std::string entrySignature(const std::string& account, const std::string& serverId,
                             const std::string& time) const;
  HttpResponse launchValues(const HttpFields& query) const;
  HttpResponse recordLogin(const HttpFields& form) const;

  const Game& game_;
  int gamePort_;
  std::map<std::string, HttpServer> services_;
  HttpServer gameFront_;  // the international game servers' own web front, which no setting names
};

}  // namespace sandbox
