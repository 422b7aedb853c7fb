// Who lives in the sandbox: the accounts' characters, and the other players that they meet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/game/Character.h"

namespace sandbox {

inline constexpr char kDemoAccount[] = "demo";

// An entry of an account's server list. Each has a server to itself.
struct Listing {
  std::string account;
  std::string serverName;
  Character character;
  bool gone = false;  // still listed by the publisher, but deleted on the game server

  std::string serverId() const { return std::to_string(character.serverId); }
};

class Roster {
 public:
  explicit Roster(bool isCN);

  const std::vector<Listing>& listings() const { return listings_; }
  const Listing* onServer(std::string_view serverId) const;
  // Null when the account has no character on that server.
  Character* find(std::string_view account, std::string_view serverId);
  // The account's best character, which the development login enters.
  Character* first(std::string_view account);

  // Players of the first server whom nobody can log in as, the strongest first: opponents and chatters.
  const std::vector<Character>& rivals() const { return rivals_; }

 private:
  std::vector<Listing> listings_;
  std::vector<Character> rivals_;
};

}  // namespace sandbox
