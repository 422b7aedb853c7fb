/*
 * Drives the client through login, pushes and time notices and checks the player's state that
 * results. A fill starts with InitData::Init, goes on with the online data and ends with the bag,
 * and only then is the caller told. The models are shared, so later messages build on what earlier
 * ones left, and several tests rely on exactly that. The remaining tests cover the server clock,
 * the analytics record and what level, VIP rank and server age grant.
 */
#include <nlohmann/json.hpp>

#include "client/ClientConfig.h"
#include "client/Common/StcMgrUseNewUtil.h"
#include "client/EventTypes.h"
#include "client/Model/Models.h"
#include "client/Model/Player/FunctionOpenCheckCtrl.h"
#include "client/Model/Player/VipModel.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

// This is 2016-06-06 00:00 at UTC+8, which is 16:00 UTC on the day before.
constexpr int64_t kMidnightInZone8 = 1465142400;

// The player id is 2^53 + 1, which a double cannot hold, and the ability exceeds 32 bits. The time
// stamp is one hour past kMidnightInZone8.
constexpr std::string_view kOnlineData = R"(
  playerInfo { player { id: 9007199254740993 name: "Aria" playerHero { baseInfo { id: 7 baseId: 200 } } } }
  babelStatus: 2
  setting { all { id: 51 s: "first" } all { id: 51 s: "second" } }
  playerdata {
    source { kind: 3 count: 120 } source { kind: 4 count: 30 }
    info { lv: 35 exp: 12 vip: 5 ability: 14400000000 }
  }
  time { timeZone: 8 timeStamp: 1465146000 })";

class PlayerState : public rig::ClientTest {
 protected:
  // Runs a whole fill in the order the client expects: Init first, then the online data, then the
  // bag. Each completed fill adds one to fills.
  void LogIn(std::string_view onlineData = kOnlineData, std::string_view bag = "") {
    fill = InitData::Init([this] { ++fills; });
    Receive(CMD::GET_PLAYER_ONLINE_DATA, onlineData);
    Receive(CMD::NORMAL_BAG, bag);
  }
  static PlayerModel& player() { return PlayerModel::get(); }

  Subscription fill;
  int fills = 0;
};

TEST_F(PlayerState, TheFillLoadsTheModelsAndReportsOnceTheBagHasCome) {
  EXPECT_TRUE(player().isCurPlayer(42));
  EXPECT_EQ(ServerTimer::second(), 1);

  // The callback reads the bag when it is told, so 5 + 7 = 12 proves that the bag was loaded
  // before the report. A second report after the later bag would raise the sum to 13.
  fill = InitData::Init([this] { fills += static_cast<int>(BagModel::get().getStcCount(60111)); });
  EXPECT_THAT(TakeSent(), ElementsAre(2005));
  Receive(CMD::GET_PLAYER_ONLINE_DATA, kOnlineData);
  EXPECT_THAT(TakeSent(), testing::IsSupersetOf({5223, 5100, 4010}));
  EXPECT_EQ(fills, 0);
  Receive(CMD::NORMAL_BAG, "items { itemId: 60111 count: 5 } items { itemId: 60111 count: 7 }");
  EXPECT_EQ(fills, 12);
  Receive(CMD::NORMAL_BAG, "items { itemId: 60111 count: 1 }");
  EXPECT_EQ(fills, 12);

  EXPECT_EQ(player().id, "9007199254740993");
  EXPECT_TRUE(player().isCurPlayer(9007199254740993));
  // As doubles this id and the player's would be equal, so the comparison has to be made on whole
  // numbers.
  EXPECT_FALSE(player().isCurPlayer(9007199254740992));
  EXPECT_EQ(player().sex, 2);
  EXPECT_EQ(player().totalFightValue, 14400000000);
  EXPECT_EQ(player().babelStatus, BabelStatus::SHENYUAN_TYPE_NEW);
  EXPECT_EQ(player().expNeed(), 9210);
  EXPECT_EQ(player().staminaMax(), 168);
  EXPECT_EQ(SettingModel::get().getValue(51), "first");
  EXPECT_EQ(ServerTimer::GetDate(), (CalendarDate{2016, 6, 6, 1, 0, 0}));
}

TEST_F(PlayerState, AnAbandonedFillReportsToNobody) {
  fill = InitData::Init([this] { ++fills; });
  Receive(CMD::GET_PLAYER_ONLINE_DATA, kOnlineData);
  fill.cancel();
  Receive(CMD::NORMAL_BAG, "");
  EXPECT_EQ(fills, 0);
}

TEST_F(PlayerState, ALateBagOfAnEarlierFillDoesNotEndTheNextOne) {
  // The earlier subscription is still alive here, and would add 100 if the late bag ended either
  // fill.
  const Subscription earlier = InitData::Init([this] { fills += 100; });
  Receive(CMD::GET_PLAYER_ONLINE_DATA, kOnlineData);
  fill = InitData::Init([this] { ++fills; });
  Receive(CMD::NORMAL_BAG, "items { itemId: 60111 count: 5 }");
  EXPECT_EQ(fills, 0);

  Receive(CMD::GET_PLAYER_ONLINE_DATA, "");
  // This answer carries no items, and the 5 from the late bag are gone after it.
  Succeed(CMD::NORMAL_BAG);
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(BagModel::get().getStcCount(60111), 0);
  EXPECT_EQ(SettingModel::get().getValue(51), std::nullopt);
  EXPECT_EQ(player().GetDiamond(), 150) << "totals that the new data does not name are kept";
}

TEST_F(PlayerState, HugeTotalsDoNotAddUpToADebt) {
  // The text closes the brace that each record opens. Two such counts would wrap to -2 in 64 bits,
  // so the sums must stop at INT64_MAX.
  const std::string most = concat(" count: ", INT64_MAX, " } ");
  Receive(CMD::PLAYER_DATA_NOTIFY, "source { kind: 3" + most + "source { kind: 4" + most);
  Receive(CMD::NORMAL_BAG, "items { itemId: 60111" + most + "items { itemId: 60111" + most);
  EXPECT_EQ(player().GetDiamond(), INT64_MAX);
  EXPECT_EQ(BagModel::get().getStcCount(60111), INT64_MAX);
}

TEST_F(PlayerState, TheLoginIsRecordedWithTheAnalyticsService) {
  settings.services.analytics = "http://127.0.0.1:9";
  settings.keys.analytics = "access-key";
  Restart();
  ClientConfig::get().playId = "player-1";
  ClientConfig::get().district = "2251420001";
  ClientConfig::get().districtIsNumber = true;
  LogIn();
  EXPECT_EQ(fills, 1) << "the record is not waited for";

  // The failed answer must not lead to another attempt, which is why no request may be left
  // afterwards.
  const auto request = AnswerWeb({.failure = "timed out"});
  EXPECT_EQ(request.url, "http://127.0.0.1:9/record_tmp.php");
  ASSERT_THAT(request.form,
              ElementsAre(Pair("data", testing::_), Pair("key", "access-key"), Pair("field", "1")));
  EXPECT_EQ(
      nlohmann::json::parse(request.form[0].second),
      R"({"account": "player-1", "gameId": 160, "serverId": 2251420001, "role": "Aria", "viplevel": 5})"_json);
  EXPECT_THAT(web.requests, IsEmpty());

  // The raw string leaves the escape to the protobuf text format, which turns it into a single
  // byte 0xFF. The JSON library throws by default when it writes invalid UTF-8, so the name has to
  // be dealt with before or during writing.
  LogIn(R"(playerInfo { player { name: "not \xff UTF-8" } })");
  EXPECT_TRUE(nlohmann::json::accept(AnswerWeb({}).form.at(0).second));
}

TEST_F(PlayerState, APushAnnouncesEveryTotalAndLeavesTheProfileWithoutInfo) {
  LogIn();
  // Created after the login, so that it hears the push alone. The type is copied into a string
  // because the record outlives the event.
  struct Listener : Subscriber {
    Listener() {
      Listen(EventTypes::WealthChangeEvent, [this](const WealthChangeEvent& change) {
        heard.emplace_back(std::string(change.type), change.wealthType, change.value, change.oldValue);
      });
    }
    std::vector<std::tuple<std::string, int, int64_t, int64_t>> heard;
  } listener;
  const WealthVo stamina = WealthUtil::countVo(WealthConsts::STAMINA);

  Receive(CMD::PLAYER_DATA_NOTIFY,
          "source { kind: 2 count: 60 } source { kind: 3 count: 120 } source { kind: 4 count: 5 }");
  // Kind 3 is announced although it stays at 120.
  EXPECT_THAT(listener.heard, ElementsAre(FieldsAre("WealthChangeEvent", 2, 60, 0),
                                          FieldsAre("WealthChangeEvent", 3, 120, 120),
                                          FieldsAre("WealthChangeEvent", 4, 5, 30)));
  // The record was made before the push, so its count is looked up when asked for and not stored.
  EXPECT_EQ(stamina.showCount(), 60);
  EXPECT_EQ(player().level, 35);
}

TEST_F(PlayerState, CountsWhatThePlayerOwnsOfEachKind) {
  LogIn(kOnlineData, "items { itemId: 60110 count: 3 }");
  // Kind 3 counts both sources, 120 + 30 = 150, while kind 4 counts only its own 30. Kind 30 asks
  // for a hero by baseId, and the player has 200.
  const std::pair<const char*, int> cases[] = {{"3:0", 150},  {"4:0", 30},   {"20:60110", 3}, {"20:60111", 0},
                                               {"30:200", 1}, {"30:100", 0}, {"777:0", 0}};
  for (const auto& [entry, owned] : cases)
    EXPECT_EQ(WealthUtil::parseCostStr(entry).hadCount(), owned) << entry;
}

TEST_F(PlayerState, TheClockKeepsItsPaceAfterASecondFill) {
  LogIn();
  LogIn();
  // The part of a second is dropped, so 90 are added. A second ticking clock left from the first
  // login would make it more.
  Wait(90s + 900ms);
  EXPECT_EQ(ServerTimer::second(), 1465146090);
}

TEST_F(PlayerState, TheDayStartsAtMidnightInTheServersZone) {
  struct Case {
    int zone;
    int64_t now, midnight;
  };
  // The times are offsets from kMidnightInZone8. At zone -5 the offset 3600 is 12:00 local time,
  // so midnight lies 43200 seconds back, at -39600. Zone 19 is a full day away from -5 and
  // therefore has the same midnights.
  for (const auto [zone, now, midnight] : {Case{8, 3600, 0}, Case{8, 0, 0}, Case{8, -1, -86400},
                                           Case{-5, 3600, -39600}, Case{19, 3600, -39600}}) {
    Receive(CMD::SYSTEM_TIME_NOTIFY, concat("timeZone: ", zone, " timeStamp: ", kMidnightInZone8 + now));
    EXPECT_EQ(ServerTimer::curtimeZero(), kMidnightInZone8 + midnight) << zone << ' ' << now;
  }

  // With the largest possible stamp the two seconds that pass must not wrap the clock into
  // negative time.
  Receive(CMD::SYSTEM_TIME_NOTIFY, "timeZone: 8 timeStamp: 9223372036854775807");
  Wait(2s);
  EXPECT_LE(ServerTimer::curtimeZero(), ServerTimer::second());
  EXPECT_GT(ServerTimer::second(), 0);
}

// A notice that leaves out the zone keeps the one the server gave before.
TEST_F(PlayerState, ANoticeWithoutAZoneKeepsTheLastOne) {
  Receive(CMD::SYSTEM_TIME_NOTIFY, concat("timeZone: -5 timeStamp: ", kMidnightInZone8 + 3600));
  Receive(CMD::SYSTEM_TIME_NOTIFY, concat("timeStamp: ", kMidnightInZone8 + 3600));
  EXPECT_EQ(Date::GetTimeZone(), -5);
  // Had the missing zone been read as 0, the result would be kMidnightInZone8 - 57600.
  EXPECT_EQ(ServerTimer::curtimeZero(), kMidnightInZone8 - 39600);
}

TEST_F(PlayerState, LevelAndVipDecideWhatIsGranted) {
  Receive(CMD::PLAYER_DATA_NOTIFY, "info { lv: 50 vip: 3 }");
  EXPECT_TRUE(FunctionOpenCheckCtrl::checkOpen(30502));
  EXPECT_FALSE(FunctionOpenCheckCtrl::checkOpen(30609));
  EXPECT_FALSE(FunctionOpenCheckCtrl::checkOpen(1));

  // Without a second argument the answer is 8 for a player of VIP 3, whereas level 0 gives 5. An
  // unknown id gives no value, not a zero.
  EXPECT_EQ(VipModel::getVipValue(10020), Cell(8));
  EXPECT_EQ(VipModel::getVipValue(10020, 0), Cell(5));
  EXPECT_EQ(VipModel::getVipValue(10020, 16), Cell(8));
  EXPECT_EQ(VipModel::getVipValue(10010, 1), Cell("92140|10100"));
  EXPECT_EQ(VipModel::getVipValue(1), std::nullopt);
}

TEST_F(PlayerState, InChinaSomeLevelsDependOnTheServersAge) {
  using StcMgrUseNewUtil::useLevelControl;
  EXPECT_EQ(useLevelControl(100001), 100001);

  UseChinaEdition();
  LogIn(concat("server { opentime: ", kMidnightInZone8, " }"));
  // The border is exact to the second: a server opened at this midnight gets 30, one opened a
  // second later 25. Numbers that are not such ids, 99999 and 999999, come back unchanged.
  EXPECT_EQ(useLevelControl(100001), 30);
  LogIn(concat("server { opentime: ", kMidnightInZone8 + 1, " }"));
  EXPECT_EQ(useLevelControl(100001), 25);
  EXPECT_EQ(useLevelControl(99999), 99999);
  EXPECT_EQ(useLevelControl(999999), 999999);
}

}  // namespace
}  // namespace client
