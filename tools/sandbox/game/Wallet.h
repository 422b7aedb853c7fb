// What one character owns in countable things: currencies, and the items and treasures of the bag.
#pragma once

#include <map>
#include <utility>

#include "sandbox/game/Wealth.h"

namespace sandbox {

class Wallet {
 public:
  int64_t count(int kind, int sid = 0) const;
  // Everything ever held, also what is down to 0.
  Amounts holdings() const;

  void add(const Amount& amount);
  // Takes all of the cost or none of it. Gives EC::OK, or the code for what is short.
  // Bound diamonds are spent in place of diamonds for as long as they last.
  int pay(const Amounts& cost);

 private:
  bool take(const Amount& amount);

  std::map<std::pair<int, int>, int64_t> counts_;  // by kind and sid
};

}  // namespace sandbox
