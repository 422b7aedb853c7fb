// The abyss and the dark abyss. A character starts at the foot of the one and gets as far as its level
// carries it; in the other it starts a few floors below the top. Either sweep is over in about ten seconds.
#include <algorithm>
#include <sstream>

#include "client/Stc/StcMgr.h"
#include "proto/abyss.pb.h"
#include "sandbox/game/Game.h"
#include "wire/AbyssCommands.h"

namespace sandbox {
namespace {

using client::StcMgr;
using Floor = client::StcNvshendianBuffVo;

constexpr int kFeature = 41500;
constexpr int kSettingId = 51;
constexpr char kSetting[] =
    R"({"needOpenBox":true,"openMysteryBoxCnt":2,"needGetRankReward":true,"buyBuffArr":[]})";

// The values of a character's babelStatus.
constexpr int kUndecided = 0;
// The numbers are what babelStatus holds once a character has settled on a tower, so they must
// stay apart from kUndecided.
enum class Tower { Abyss = 1, Dark = 2 };

constexpr int kMonsterFloor = 1;
constexpr int kBuffFloor = 2;
constexpr int kChestFloor = 3;

// The search for the top of the dark tower starts here and steps up while the table has the next
// layer.
constexpr int kFirstDarkFloor = 1999;
constexpr int kLevelsPerFloor = 6;
constexpr int kLevelsPerDarkFloor = 9;
constexpr int kStarsPerClear = 6;
// Picks the rows of the price table for mystery boxes; within them, times is the place of a box
// among those opened on one floor.
constexpr int kMysteryBoxPriceKind = 6;
constexpr int kRankRewardFactor = 5;

// One character's progress in one tower. The offers, isChestTaken and boxesOpened belong to the
// present floor and start afresh in enter, while the stars, the reach and isRankRewardTaken last
// for the whole climb.
struct Climb {
  // At the top, floor still holds the last row, so its kind alone would not tell that the climb is
  // over.
  bool isOn(int kind) const { return !isAtTop && floor.kind == kind; }
  bool canClear() const { return !isAtTop && floor.layer <= reach; }

  void enter(int64_t layer) {
    // The layer has to be in the table, since value() throws without a row; ascend checks this
    // before it calls.
    floor = StcMgr::getNvshendianBuffVo(layer).value();
    isChestTaken = false;
    boxesOpened = 0;
    offers.clear();
    if (floor.kind != kBuffFloor) return;
    // A price list of 10|20|30 makes offers 1, 2 and 3 at those prices. Each carries the layer as
    // its param, which buyBuff compares with the request.
    std::istringstream prices(floor.jiage.text());
    for (std::string price; std::getline(prices, price, '|');) {
      proto::ShenYuanBuff& offer = offers.emplace_back();
      offer.set_id(std::ssize(offers));
      offer.set_param(layer);
      offer.set_jiage(client::Cell(price).number());
      offer.set_buy(false);
    }
  }

  // On the last floor only isAtTop changes, so floor.layer stays valid for the replies that
  // follow.
  void ascend() {
    isAtTop = !StcMgr::has<Floor>(floor.layer + 1);
    if (!isAtTop) enter(floor.layer + 1);
  }

  Floor floor;
  int64_t reach = 0;
  bool isAtTop = false;
  int stars = 0;
  std::vector<proto::ShenYuanBuff> offers;
  bool isChestTaken = false;
  int boxesOpened = 0;
  bool isRankRewardTaken = false;
};

// Where both climbs begin, worked out from the level at that moment. Nothing else here writes
// reach, so a later rise in level does not move it.
struct Climbs {
  static Climbs initial(Session& session) {
    const int level = session.character().level;
    Climbs climbs;
    climbs.abyss.enter(1);
    // Integer division: level 60 may clear layers up to 10, and so may level 65.
    climbs.abyss.reach = level / kLevelsPerFloor;
    // The dark layers must follow each other without a gap, as the search stops at the first one
    // that is absent.
    climbs.dark.reach = kFirstDarkFloor;
    while (StcMgr::has<Floor>(climbs.dark.reach + 1)) ++climbs.dark.reach;
    // Level 90 starts 90 / 9 = 10 floors below the top, and a level under 9 starts on the top
    // floor itself.
    climbs.dark.enter(climbs.dark.reach - level / kLevelsPerDarkFloor);
    return climbs;
  }

  Climb abyss;
  Climb dark;
};

// Null, after a refusal, when the character may not climb that tower.
Climb* climbOf(Session& session, Tower tower) {
  const Character& character = session.character();
  // An undecided character may enter either tower; after that only the chosen one stays open.
  const bool isChosen =
      character.babelStatus == kUndecided || character.babelStatus == static_cast<int>(tower);
  const bool exists = tower == Tower::Abyss || !session.game().options().isCN;
  if (!character.hasOpened(kFeature) || !isChosen || !exists) {
    session.refuse(EC::FUNCTION_NOT_OPEN);
    return nullptr;
  }
  Climbs& climbs = session.state<Climbs>();
  return tower == Tower::Abyss ? &climbs.abyss : &climbs.dark;
}

// Fits each reply type that lists its rewards in a field named reward, and shows there just what
// was granted.
template <class Reply>
void grantAndReply(Session& session, const Amounts& rewards) {
  session.grant(rewards);
  Reply reply;
  addRewards(*reply.mutable_reward(), rewards);
  session.reply(reply);
}

void sendFloor(Session& session, Climb& climb, const proto::GetShenYuanInfoReq& request) {
  // Buff and chest floors are left by asking to go on, a monster floor only through clearFloor. An
  // unopened chest or unbought offer is lost, because enter resets the floor's state.
  if (request.contichanllge() && (climb.isOn(kBuffFloor) || climb.isOn(kChestFloor))) climb.ascend();
  proto::GetShenYuanInfoRes reply;
  reply.set_currentlayer(climb.floor.layer);
  reply.set_canreachlayer(climb.reach);
  reply.set_nowstar(climb.stars);
  reply.set_tongguan(climb.canClear());
  reply.set_num(climb.boxesOpened);
  if (climb.isOn(kMonsterFloor)) reply.add_monster()->set_id(climb.floor.layer);
  if (climb.isOn(kBuffFloor)) reply.mutable_buff()->Add(climb.offers.begin(), climb.offers.end());
  if (climb.isOn(kChestFloor)) reply.set_box(!climb.isChestTaken);
  session.reply(reply);
}

void claimRankReward(Session& session, Climb& climb) {
  // Later claims get an empty reply and not a refusal. The flag is set on the first claim, before
  // anything is granted.
  if (std::exchange(climb.isRankRewardTaken, true)) return session.reply(proto::ShenYuanRankRewardRes());
  grantAndReply<proto::ShenYuanRankRewardRes>(
      session, multiplied(parseCost(climb.floor.zhandoujiangli), kRankRewardFactor));
}

void clearFloor(Session& session, Climb& climb) {
  if (!climb.isOn(kMonsterFloor) || !climb.canClear()) return session.refuse(EC::PARAM_ERROR);
  // Read before ascend, which puts the next floor's row in place of this one.
  const Amounts rewards = parseCost(climb.floor.zhandoujiangli);
  climb.stars += kStarsPerClear;
  climb.ascend();
  grantAndReply<proto::ShenYuanTongGuanRes>(session, rewards);
}

void buyBuff(Session& session, Climb& climb, const proto::ShenYuanBuyBuffReq& request) {
  // Ids start again at 1 on each buff floor, so the param has to match as well, or a late request
  // could buy the offer with the same id on another floor.
  const auto offer = std::ranges::find(climb.offers, request.id(), &proto::ShenYuanBuff::id);
  if (offer == climb.offers.end() || offer->param() != request.param() || offer->buy())
    return session.refuse(EC::PARAM_ERROR);
  if (offer->jiage() > climb.stars) return session.refuse(EC::SOURCE_NOT_ENOUGH);
  climb.stars -= offer->jiage();
  offer->set_buy(true);
  proto::ShenYuanBuyBuffRes reply;
  reply.set_nowstar(climb.stars);
  session.reply(reply);
}

void openChest(Session& session, Climb& climb) {
  // The exchange runs only when the first test passes, so a request made on another kind of floor
  // does not mark a chest as taken.
  if (!climb.isOn(kChestFloor) || std::exchange(climb.isChestTaken, true))
    return session.refuse(EC::PARAM_ERROR);
  grantAndReply<proto::ShenYuanReceiveBoxRes>(session, parseCost(climb.floor.baoxiang));
}

// Each box holds one of the things that a chest of any floor does.
Amount rollMysteryBox(std::mt19937& random) {
  // Needs at least one chest floor in the table. The box gives the last entry in the reward list
  // of the chest that is drawn.
  const auto chests = StcMgr::getVoArrByColumnValue<Floor>("kind", kChestFloor);
  return parseCost(chests.at(random() % chests.size()).baoxiang).back();
}

void openMysteryBoxes(Session& session, Climb& climb, const proto::ShenYuanGetMysteriBoxRes& request) {
  if (!climb.isOn(kChestFloor) || request.num() <= 0) return session.refuse(EC::PARAM_ERROR);
  Amounts cost;
  Amounts rewards;
  // Costs and rewards are gathered for the whole request before anything is charged, so asking for
  // too many boxes costs nothing. With 2 boxes opened and 3 asked for, the prices looked up are
  // those for times 3, 4 and 5.
  for (int box = 1; box <= request.num(); ++box) {
    const auto price = StcMgr::getVoByMultiColumnValue<client::StcTimePriceVo>(
        {{"kind", kMysteryBoxPriceKind}, {"times", climb.boxesOpened + box}});
    // A floor has as many boxes as there are prices.
    if (!price) return session.refuse(EC::PARAM_ERROR);
    std::ranges::copy(parseCost(price->price), std::back_inserter(cost));
    rewards.push_back(rollMysteryBox(session.game().random()));
  }
  // The count of opened boxes moves only after payment, so a failed charge leaves the next price
  // as it was.
  if (!session.charge(cost)) return;
  climb.boxesOpened += request.num();
  grantAndReply<proto::ShenYuanGetMysteriBoxRes>(session, rewards);
}

void addTower(Game& game, Tower tower, const wire::AbyssCommands& commands) {
  game.On(commands.info, [tower](Session& session, const proto::GetShenYuanInfoReq& request) {
    if (Climb* climb = climbOf(session, tower)) sendFloor(session, *climb, request);
  });
  // Anything but a look settles the character on this tower.
  const auto step = [tower]<class... Request>(void (*handler)(Session&, Climb&, const Request&...)) {
    // The pack is empty for handlers that take no request, so one wrapper serves both shapes of
    // handler.
    return [tower, handler](Session& session, const Request&... request) {
      Climb* climb = climbOf(session, tower);
      if (!climb) return;
      // Comes before the handler, so a step that the handler then refuses settles the tower too.
      session.character().babelStatus = static_cast<int>(tower);
      handler(session, *climb, request...);
    };
  };
  game.On(commands.rankReward, step(claimRankReward));
  game.On(commands.clear, step(clearFloor));
  game.On(commands.buyBuff, step(buyBuff));
  game.On(commands.chest, step(openChest));
  game.On(commands.mysteryBoxes, step(openMysteryBoxes));
}

}  // namespace

void addAbyss(Game& game) {
  game.OnLogin([](Session& session) { session.character().settings.emplace(kSettingId, kSetting); });
  addTower(game, Tower::Abyss, wire::kAbyss);
  addTower(game, Tower::Dark, wire::kDarkAbyss);
}

}  // namespace sandbox
