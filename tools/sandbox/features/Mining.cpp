// The Resource War: four hills on which the rivals hold some points and guards keep the rest.
#include <algorithm>
#include <optional>

#include "client/Common/MinePointId.h"
#include "client/Stc/StcMgr.h"
#include "proto/mine.pb.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using client::MinePointId;
using client::StcMgr;
using Row = client::StcMinePublicVo;

constexpr int kHills = 4;
constexpr int kGrabs = 5;
constexpr int kOpeningHour = 12;
constexpr int kClosingHour = 21;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

constexpr int kRoyalKind = 1;
constexpr int kFreeKind = 6;
// The guards of a royal mine beat anyone who is not this far above the area's level.
constexpr int kRoyalGuardsLead = 10;
constexpr int kRelicOre = 50;  // the wealth kind

constexpr int kVacant = 0;
constexpr int kHeld = 1;
constexpr int kLost = 0;
constexpr int kWon = 1;

// What one session has in the war: at most one point at a time, and the fights it may still start.
struct Miner {
  std::optional<MinePointId> point;
  // Means something only while a point is set; occupy writes both together.
  int64_t heldSince = 0;
  int grabsLeft = kGrabs;
};

// 0 below the level of the first area.
int64_t areaOf(const Character& character) {
  int64_t area = 0;
  for (const Row& row : StcMgr::getMinePublicTable()) {
    // Takes the highest area within reach, so the rows may stand in any order.
    if (row.level <= character.level) area = std::max(area, row.area);
  }
  return area;
}

bool isHill(int64_t hill) { return hill >= 1 && hill <= kHills; }

bool isInWindow(const Clock& clock) {
  // Whole hours since the day began: 12:00 to 20:59 is open, and 21:00 is closed already.
  const int64_t hour = (clock.now() - clock.dayStart()) / Clock::kHour;
  return hour >= kOpeningHour && hour < kClosingHour;
}

// Runs of three neighbouring points, which move on from hill to hill and so fill a different kind on each.
const Character* rivalOn(const Game& game, MinePointId point) {
  constexpr int kRun = 3;
  // The last two digits of the row, counted from 0, so row 101 is place 0.
  const int64_t place = point.row() % 100 - 1;
  // Hill 4 gives places 0 to 2 to the rivals, hill 1 places 3 to 5, hill 2 places 6 to 8 and hill
  // 3 places 9 to 11. The last of these needs twelve rivals in the roster, as at() throws beyond
  // its end.
  if (place / kRun != point.hill() % kHills) return nullptr;
  return &game.roster().rivals().at(place);
}

void sendHills(Session& session) {
  if (areaOf(session.character()) == 0) return session.refuse(EC::PLAYER_LEVEL_LIMIT);
  const Miner& miner = session.state<Miner>();
  proto::MineAreaInfoRes reply;
  for (int id = 1; id <= kHills; ++id) {
    proto::MineHill& hill = *reply.add_info();
    hill.set_id(id);
    // 0 tells the client that none of its points is on this hill.
    hill.set_my(miner.point && miner.point->hill() == id ? miner.point->value : 0);
  }
  session.reply(reply);
}

void sendPoints(Session& session, const proto::MineHillInfoReq& request) {
  const int64_t area = areaOf(session.character());
  if (area == 0 || !isHill(request.id())) return session.refuse(EC::PARAM_ERROR);
  const Miner& miner = session.state<Miner>();
  proto::MineHillInfoRes reply;
  for (const Row& row : StcMgr::getVoArrByColumnValue<Row>("area", area)) {
    // Area, hill and row packed into one number, which MinePointId takes apart again when the
    // client sends it back in a fight or a claim.
    const MinePointId id{(area * MinePointId::kHillsPerArea + request.id()) * MinePointId::kRowsPerHill +
                         row.id};
    const bool isOwn = miner.point && miner.point->value == id.value;
    const Character* holder = isOwn ? &session.character() : rivalOn(session.game(), id);
    proto::MinePoint& point = *reply.add_info();
    point.set_id(id.value);
    // A point kept by guards counts as vacant here, and carries no player.
    point.set_state(holder ? kHeld : kVacant);
    if (holder) *point.mutable_player() = holder->playerInfo();
  }
  session.reply(reply);
}

// The point's row; or nothing, after a refusal, when the character may not take the point now.
std::optional<Row> rowToTake(Session& session, MinePointId point, bool byFight) {
  if (!isInWindow(session.game().clock())) {
    session.refuse(EC::FUNCTION_NOT_OPEN);
    return std::nullopt;
  }
  const auto row = StcMgr::getMinePublicVo(point.row());
  // The id comes from the client, so its parts are checked against each other: the row must exist,
  // belong to the area in the id, and that area must be the character's own.
  const bool exists =
      row && row->area == point.area() && row->area == areaOf(session.character()) && isHill(point.hill());
  // The test of byFight refuses both mismatches: fighting for a free point, and taking a guarded
  // one without a fight. It reads the row, so exists has to come first. A rival's point cannot be
  // taken at all, and whoever holds a point must abandon it before taking another.
  if (!exists || byFight == (row->kind == kFreeKind) || rivalOn(session.game(), point) ||
      session.state<Miner>().point) {
    session.refuse(EC::PARAM_ERROR);
    return std::nullopt;
  }
  return row;
}

void occupy(Session& session, MinePointId point) {
  Miner& miner = session.state<Miner>();
  miner.point = point;
  // From the game's clock, which abandon also reads to work out how long the point was held.
  miner.heldSince = session.game().clock().now();
}

void fight(Session& session, const proto::MineFightReq& request) {
  // A fight against guards carries the player's own id; a request with any other id stops here.
  if (request.uid() != session.character().id) return session.refuse(EC::PARAM_ERROR);
  const auto row = rowToTake(session, {request.id()}, /*byFight=*/true);
  if (!row) return;
  Miner& miner = session.state<Miner>();
  // Checked after the point itself, so a refused request costs no grab, while a lost fight does.
  if (miner.grabsLeft == 0) return session.refuse(EC::SOURCE_NOT_ENOUGH);
  --miner.grabsLeft;
  // Other kinds are won without a condition. A royal mine in an area of level 40 takes level 50.
  const bool isWon = row->kind != kRoyalKind || session.character().level >= row->level + kRoyalGuardsLead;
  if (isWon) occupy(session, {request.id()});
  proto::MineFightRes reply;
  reply.set_result(isWon ? kWon : kLost);
  session.reply(reply);
}

void takeFreePoint(Session& session, const proto::MineSpecialReq& request) {
  // The refusal has been sent by rowToTake already. A free point uses up no grab.
  if (!rowToTake(session, {request.id()}, /*byFight=*/false)) return;
  occupy(session, {request.id()});
  session.reply(proto::MineSpecialRes());
}

// Every minute begun counts, up to the longest that the point can be held.
Amounts yieldOf(const Row& row, int64_t secondsHeld) {
  // 0 to 59 seconds make 1 minute and 60 seconds make 2. The row's time is the limit, in minutes.
  const int64_t minutes = std::min(secondsHeld / kSecondsPerMinute + 1, row.time);
  Amounts yield = parseCost(row.extra_item);
  // Added before the loop, so that the ore is scaled like the extra items.
  yield.push_back({kRelicOre, 0, row.earning});
  // The table gives amounts per hour, and the division rounds up: 100 an hour held for 1 minute is
  // (100 + 59) / 60 = 2, and for 60 minutes exactly 100.
  for (Amount& amount : yield)
    amount.count = (amount.count * minutes + kMinutesPerHour - 1) / kMinutesPerHour;
  return yield;
}

void abandon(Session& session, const proto::MineAbandonReq& request) {
  Miner& miner = session.state<Miner>();
  if (request.uid() != session.character().id || !miner.point) return session.refuse(EC::PARAM_ERROR);
  // The row was found when the point was taken, so value() has something to return.
  const Row row = StcMgr::getMinePublicVo(miner.point->row()).value();
  // With the point cleared, a second request is refused and cannot be paid again. The time in
  // heldSince outlives the reset and still serves the next line.
  miner.point.reset();
  session.grant(yieldOf(row, session.game().clock().now() - miner.heldSince));
  session.reply(proto::MineAbandonRes());
}

void sendGrabs(Session& session) {
  proto::MineTimesRes reply;
  reply.set_grab(session.state<Miner>().grabsLeft);
  session.reply(reply);
}

}  // namespace

void addMining(Game& game) {
  game.On(CMD::MINE_AREA_INFO, sendHills);
  game.On(CMD::MINE_HILL_INFO, sendPoints);
  game.On(CMD::MINE_FIGHT, fight);
  game.On(CMD::MINE_SPECIAL, takeFreePoint);
  game.On(CMD::MINE_ABANDON, abandon);
  game.On(CMD::MINE_TIMES, sendGrabs);
}

}  // namespace sandbox
