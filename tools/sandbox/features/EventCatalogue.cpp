/*
 * Builds the complete list of events in a single pass. The constructor of a short-lived catalogue
 * notes the language and the start of the day, then runs the add methods one after another, and
 * eventCatalogue hands out the message they filled. Each add method opens an event and then gives
 * it rewards; a reward goes to the event opened last, so the order of the calls matters. Event ids
 * follow the position in the list, so moving an add call renumbers the events. Times are relative
 * to the game's current day, so a list built on another day has other dates.
 */
#include "sandbox/features/EventCatalogue.h"

#include "client/Model/Activity/ActivityConsts.h"
#include "host/Concat.h"
#include "sandbox/game/Game.h"

namespace sandbox {
namespace {

using namespace client::ActivityConsts;
using host::concat;

// With these numbers an event began three days before today, runs through today and ten more days,
// and can be claimed from for two days after that.
constexpr int kDaysRun = 3;
constexpr int kDaysLeft = 11;
constexpr int kDaysToClaim = 2;

// What a reward asks for. The check point says which kind of progress counts, and the two
// parameters are read according to it: a level for EVENT_PLAYER_LEVELUP, a number of fights for
// EVENT_ARENA_FIGHT.
struct Condition {
  int checkPoint;
  int64_t para1;
  int64_t para2 = 0;
};

class Catalogue {
 public:
  explicit Catalogue(const Game& game)
      : inChinese_(game.options().isCN || game.options().language == "cn" || game.options().language == "tw"),
        today_(game.clock().dayStart()) {
    // The add methods use the language and the day, which the initializers have set by now.
    addLevelGifts();
    addMarket();
    addPatronShop();
    addArenaShop();
    addRecurringRecharge();
    addTreasureBoxes();
    addUnlisted();
  }

  proto::StaticActivitysRes events;

 private:
  // Both texts are built on each call and one is returned. The Chinese one is used for the CN
  // edition and for the languages cn and tw.
  std::string say(std::string english, std::string chinese) const { return inChinese_ ? chinese : english; }

  // The rewards that follow are this event's.
  proto::StaticActivity& event(const std::string& name, const std::string& rules) {
    proto::StaticActivity& added = *events.add_acs();
    // The new event is already counted, so the first one gets id 1.
    added.set_id(events.acs_size());
    added.set_order(events.acs_size());
    added.set_name(name);
    added.set_notice(rules);
    added.set_starttm(today_ - kDaysRun * Clock::kDay);
    // One less than the start of the following day, so the event ends within its last day.
    added.set_endtm(today_ + kDaysLeft * Clock::kDay - 1);
    added.set_award_starttm(added.starttm());
    added.set_award_endtm(added.endtm() + kDaysToClaim * Clock::kDay);
    added.set_notice_starttm(added.starttm());
    added.set_notice_endtm(added.award_endtm());
    // Callers use the reference to change these defaults. The times copied above do not follow
    // such a change.
    return added;
  }

  proto::StaticActivityReward& reward(Condition condition, const std::string& gives,
                                      const std::string& text = "") {
    // Needs an event to have been added before; on an empty list there would be no last element to
    // refer to.
    proto::StaticActivity& owner = *events.mutable_acs()->rbegin();
    // Added before its id is worked out, so it counts itself: the first reward of an event gets 99
    // and the second 98. Ids stay above zero for up to 99 rewards.
    proto::StaticActivityReward& added = *owner.add_ar();
    // Clients list the highest id first.
    added.set_id(100 - owner.ar_size());
    // The kind for everything but new exchanges, which overwrite it afterwards.
    added.set_kind(1);
    added.set_reward(gives);
    added.set_reward_condition(text);
    proto::ActivityFunction& function = *added.add_function();
    function.set_id(condition.checkPoint);
    function.set_para1(condition.para1);
    function.set_para2(condition.para2);
    return added;
  }

  // Differs from a plain reward only by its price. The kind stays at 1 and swaptimes is left
  // unset, unlike in newExchange.
  void oldExchange(Condition condition, const std::string& pay, const std::string& gives,
                   const std::string& text) {
    reward(condition, gives, text).set_pay(pay);
  }

  // The fights unlock the offer, and swaptimes holds how often it may be traded.
  void newExchange(int fights, int times, const std::string& pay, const std::string& gives) {
    auto& added =
        reward({EVENT_ARENA_FIGHT, fights}, gives,
               say(concat("Fight ", fights, " arena battles"), concat("参加", fights, "次竞技场挑战")));
    added.set_kind(kExchangeKind);
    added.set_swaptimes(times);
    added.set_pay(pay);
  }

  // The three rewards are alternatives under one recharge threshold, of which the player chooses
  // one.
  void treasureBox(int threshold, const std::string& first, const std::string& second,
                   const std::string& third) {
    auto& added = reward({EVENT_ACCU_RECHARGE, threshold}, first);
    added.set_reward2(second);
    added.set_reward3(third);
  }

  void addLevelGifts() {
    auto& gifts =
        event(say("Road of Legends", "传奇之路"),
              say("The Crown honours those who grow strong in its service. Reach each level while the event "
                  "runs and a "
                  "gift awaits you.\n1. Every gift can be claimed once for each character.\n2. Levels "
                  "reached before the "
                  "event began count too.\n3. Gifts left unclaimed when the claim time ends are lost.",
                  "王国嘉奖每一位日益强大的勇士。活动期间达到指定等级，即可领取丰厚礼包。\n1. "
                  "每个角色每档礼包限领一次。\n"
                  "2. 活动开始前达到的等级同样有效。\n3. 领奖时间结束后，未领取的礼包将失效。"));
    // Only the start of the event itself moves to zero; the starts of the claim and notice times
    // keep what event gave them.
    gifts.set_starttm(0);
    // Level 20 gives amounts of 100, 50000, 2 and 1. The divisions drop the remainder, so level 90
    // gives 4 of the last item, and a level under 20 would give none of it.
    for (const int level : {20, 40, 60, 80, 90, 100, 110, 120}) {
      reward(
          {EVENT_PLAYER_LEVELUP, level},
          concat("3:0:", 5 * level, "|1:0:", 2500 * level, "|20:32010:", level / 10, "|20:5010:", level / 20),
          say(concat("Reach level ", level), concat("角色达到", level, "级")));
    }
  }

  void addMarket() {
    event(say("Wandering Market", "云游集市"),
          say("The caravans are in town. Each offer is good for a few trades only.",
              "商队进城了！每件商品的兑换次数有限。"));
    oldExchange({EVENT_EXCHANGE, 10}, "3:0:200", "20:60620:1|20:41000:10",
                say("Summoner's bundle", "召唤礼包"));
    oldExchange({EVENT_EXCHANGE, 3}, "1:0:80000|20:60114:10", "20:51411:2", say("Fallen stars", "星辰碎片"));
    // The two costume offers differ in the second parameter, which names the sex that each is
    // meant for.
    oldExchange({EVENT_1008, 1, kMale}, "3:0:1800", "20:101200:1",
                say("Frost costume, for him", "寒霜时装（男）"));
    oldExchange({EVENT_1008, 1, kFemale}, "3:0:1800", "20:101210:1",
                say("Frost costume, for her", "寒霜时装（女）"));
    oldExchange({EVENT_EXCHANGE, 1}, "20:70030:200", "20:200087:1",
                say("A breeder's rarest token", "珍稀坐骑信物"));
  }

  void addPatronShop() {
    auto& shop =
        event(say("Patrons' Hall", "贵宾商会"),
              say("Offers kept for the realm's most generous friends.", "专为王国贵宾准备的特惠商品。"));
    // Zero replaces the end of the event and of the claim time. The end of the notice was copied
    // earlier and keeps its date.
    shop.set_endtm(0);
    shop.set_award_endtm(0);
    // VIP 5 pays 500 for 20 items and VIP 15 pays 1500 for 60, so the price of one item stays the
    // same.
    for (const int vip : {5, 15}) {
      oldExchange({EVENT_EXCHANGE_VIP, 2, vip}, concat("3:0:", 100 * vip), concat("20:21000:", 4 * vip),
                  say(concat("For VIP ", vip, " and above"), concat("VIP", vip, "及以上可兑换")));
    }
    // Here the price is fixed and the amount gained grows with the recharge: 10 items for 1000 and
    // 80 for 8000.
    for (const int amount : {1000, 8000}) {
      oldExchange({EVENT_EXCHANGE_CHARGE, 3, amount}, "1:0:50000", concat("20:19020:", amount / 100),
                  say(concat("Recharge ", amount, " diamonds"), concat("累计充值", amount, "钻石")));
    }
  }

  void addArenaShop() {
    event(say("Gladiator's Spoils", "角斗士的战利品"),
          say("Fight in the arena to unlock wares, and pay for them with your reputation.",
              "参加竞技场挑战解锁商品，使用声望兑换。"));
    // After 10 arena fights this can be traded five times, for 500 reputation each time.
    newExchange(10, 5, "5:0:500", "20:60111:2|1:0:20000");
    newExchange(50, 1, "5:0:3000", "20:70020:1");
  }

  void addRecurringRecharge() {
    event(say("Endless Bounty", "循环充值"),
          say("The more you recharge, the more often you can claim this reward.",
              "充值越多，可领取奖励的次数越多。"));
    reward({EVENT_REPEAT_CHARGE, 800, 10}, "4:0:80|20:60510:5|20:17510:1");
  }

  void addTreasureBoxes() {
    event(say("Dragon's Hoard", "巨龙宝藏"),
          say("Recharge to open the chests. Tap a chest and choose one of its rewards.",
              "累计充值开启宝箱，点击宝箱任选一份奖励。"));
    treasureBox(500, "3:0:100|1:0:200000", "20:41000:30|20:60500:50", "20:39000:40");
    treasureBox(2000, "3:0:400|20:5010:2", "20:21000:20|20:60620:3", "");
    treasureBox(5000, "20:14110:1|3:0:1000", "20:18020:1|20:19020:50", "20:70020:1|20:60530:100");
    treasureBox(10000, "20:16110:1", "20:200087:1|3:0:2500", "");
  }

  void addUnlisted() {
    // Gets a link and no rewards, as the next event is opened before reward is called again.
    event(say("Community Survey", "玩家问卷"), "").set_act_link("https://survey.example/solmere");
    event(say("Lantern Festival", "元宵灯会"), "").set_notice_position(FESTIVAL_NOTICE_POSTION);
    // Belongs to the Lantern Festival, the event opened last.
    reward({EVENT_PLAYER_LEVELUP, 1}, "1:0:8888");
  }

  bool inChinese_;
  int64_t today_;
};

}  // namespace

// The catalogue is a temporary that keeps no reference to the game, so the returned message stands
// on its own.
proto::StaticActivitysRes eventCatalogue(const Game& game) { return Catalogue(game).events; }

}  // namespace sandbox
