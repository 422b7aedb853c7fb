// The keys and the token of one run, and the digests made with them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sandbox {

std::string randomKey(size_t length);

// As lower-case hexadecimal text.
std::string md5(std::string_view text);

struct Secrets {
  // Shared with the client through its settings.
  std::string accountToken = randomKey(32);
  std::string signA = randomKey(25);
  std::string signB = randomKey(25);
  std::string signC = randomKey(20);
  std::string analytics = randomKey(11);
  std::string debugKey = randomKey(16);
  std::string debugKeyCN = randomKey(16);

  // Known to the servers alone: one signs the entry parameters, the other the socket login.
  std::string entryKey = randomKey(32);
  std::string loginKey = randomKey(32);
};

// The values of a socket login that its token vouches for.
struct LoginTicket {
  std::string account;
  std::string district;
  std::string adult;
  std::string gameTime;
  std::string time;

  std::string token(std::string_view key) const;
};

}  // namespace sandbox
