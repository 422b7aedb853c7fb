/*
 * Makes every character once, at construction, and afterwards only looks them up. Seats become
 * listings, each on a server of its own, while rivals all live on the first server and cannot be
 * found by account. find() and first() hand out pointers into listings_, which hold because the
 * list no longer grows once the constructor is done.
 */
#include "sandbox/game/Roster.h"

#include <algorithm>

#include "sandbox/game/Heroes.h"
#include "sandbox/game/Possessions.h"

namespace sandbox {
namespace {

constexpr int64_t kFirstServerId = 2'251'420'001;
constexpr int64_t kFirstPlayerId = 225'142'000'100'001;

struct Person {
  const char* name;
  int sex;
  int level;
  int vip;
};

struct Seat {
  const char* account;
  const char* serverName;
  const char* serverNameCN;
  Person person;
  bool gone = false;
};

// The order matters: ids are given out in it, the first row's server is where the rivals live, and
// first() enters an account's topmost row, so its best character belongs there.
constexpr Seat kSeats[] = {
    {kDemoAccount, "S1 Dawnspire", "1服 曙光之塔", {"Aldric", kMale, 98, 12}},
    {kDemoAccount, "S2 Emberfall", "2服 余烬之谷", {"Seraphina Moonwhisper", kFemale, 64, 5}},
    {kDemoAccount, "S3 Jade Harbour", "3服 翡翠港", {"云中剑客", kMale, 37, 1}},
    {kDemoAccount, "S4 Frosthollow", "4服 霜语谷", {"Wren", kFemale, 21, 0}, /*gone=*/true},
    {"novice", "S5 Greenmarch", "5服 青野", {"Pip", kMale, 4, 0}},
};

// Nothing sorts these later, so they must be written strongest first.
constexpr Person kRivals[] = {
    {"Valeska", kFemale, 112, 15}, {"Thorne", kMale, 105, 11}, {"月下独酌", kFemale, 99, 9},
    {"Brannock", kMale, 94, 8},    {"Isolde", kFemale, 88, 6}, {"Corvin", kMale, 83, 7},
    {"Maëlle", kFemale, 77, 4},    {"Ironwill", kMale, 70, 3}, {"Nyx", kFemale, 62, 2},
    {"长风破浪", kMale, 55, 1},    {"Tamsin", kFemale, 48, 0}, {"Old Garrick", kMale, 41, 0},
};

Character makeCharacter(const Person& person, int64_t id, int64_t serverId) {
  Character character{.id = id,
                      .serverId = serverId,
                      .name = person.name,
                      .sex = person.sex,
                      .level = person.level,
                      .vip = person.vip};
  // Both calls read the sex, level or VIP level set above, so those have to be filled in first.
  addTeam(character);
  addPossessions(character);
  return character;
}

}  // namespace

Roster::Roster(bool isCN) {
  // One counter runs through seats and rivals, so no two characters share an id: the five seats
  // end at 225142000100005 and the first rival gets 225142000100006.
  int64_t playerId = kFirstPlayerId;
  int64_t serverId = kFirstServerId;
  for (const Seat& seat : kSeats) {
    listings_.push_back({seat.account, isCN ? seat.serverNameCN : seat.serverName,
                         makeCharacter(seat.person, playerId++, serverId++), seat.gone});
  }
  for (const Person& rival : kRivals) rivals_.push_back(makeCharacter(rival, playerId++, kFirstServerId));
}

// Finds deleted characters' entries too, unlike find().
const Listing* Roster::onServer(std::string_view serverId) const {
  const auto listing = std::ranges::find(listings_, serverId, &Listing::serverId);
  return listing == listings_.end() ? nullptr : &*listing;
}

Character* Roster::find(std::string_view account, std::string_view serverId) {
  const auto listing = std::ranges::find(listings_, serverId, &Listing::serverId);
  // An unknown server, another account's server and a deleted character all look the same to the
  // caller: null.
  const bool present = listing != listings_.end() && listing->account == account && !listing->gone;
  return present ? &listing->character : nullptr;
}

Character* Roster::first(std::string_view account) {
  const auto listing = std::ranges::find(listings_, account, &Listing::account);
  return listing == listings_.end() ? nullptr : &listing->character;
}

}  // namespace sandbox
