/*
 * Drives an in-process sandbox through its game socket and checks the answers to frames, logins,
 * clothing requests and broadcasts. The server shares the test's process, so a test can compare
 * what arrives on a connection with the character object behind it, or with the client's own
 * tables. Order matters on a connection: before a login, commands are answered with RELOGIN, and
 * answers wait in a queue until taken by command number.
 */
#include "host/Concat.h"
#include "proto/notice.pb.h"
#include "sandbox/SandboxTest.h"
#include "sandbox/game/Possessions.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using client::StcMgr;
using testing::Contains;
using testing::Gt;
using testing::Property;

using GameSocket = SandboxTest;

TEST_F(GameSocket, AsksForALoginBeforeAnythingElse) {
  TestConnection& stranger = connect();
  EXPECT_EQ(stranger.statusOf(CMD::HEART_BEAT), EC::RELOGIN);
  EXPECT_EQ(stranger.statusOf(CMD::GET_PLAYER_ONLINE_DATA), EC::RELOGIN);

  proto::LoginReq spoiled = debugLogin("demo");
  // The token was computed over time 77, so changing the time afterwards leaves a token that no
  // longer matches.
  spoiled.set_time("78");
  EXPECT_EQ(stranger.statusOf(CMD::Login, spoiled), EC::RELOGIN);
  EXPECT_EQ(stranger.statusOf(CMD::NORMAL_BAG), EC::RELOGIN);

  // The refused login has not closed the connection, so the same one can still log in. Its success
  // shows in the next answer.
  stranger.send(CMD::Login, debugLogin("demo"));
  EXPECT_EQ(stranger.statusOf(CMD::NORMAL_BAG), EC::OK);
}

TEST_F(GameSocket, OutlivesBadFrames) {
  TestConnection& player = logIn();
  // Both frames go out in one write: the second is answered only if an unreadable body in the
  // first does not cost the rest of the stream.
  player.sendBytes(wire::encodeFrame(CMD::CLOTHES_WEAR.number, "\xFF\xFF") + wire::encodeFrame(4242, ""));
  EXPECT_EQ(player.nextStatus(CMD::CLOTHES_WEAR.number), EC::PARAM_ERROR);
  EXPECT_EQ(player.nextStatus(4242), EC::FUNCTION_NOT_OPEN);

  // These bytes make the sandbox close this connection, but it must go on serving new ones.
  player.sendBytes(std::string(8, '\x7F'));
  EXPECT_TRUE(player.waitUntilClosed());
  EXPECT_EQ(logIn().statusOf(CMD::HEART_BEAT), EC::OK);
}

TEST_F(GameSocket, TheClockStartsAtTheChosenTimeOfDay) {
  restart({.timeOfDay = 20h + 30min});
  const proto::SystemTimeNotify time = logIn().ask(CMD::GET_PLAYER_ONLINE_DATA).time();
  // Shifts the timestamp to local time and keeps the seconds since midnight. Rounding down to
  // minutes absorbs the seconds the login takes: 73807 becomes 20:30.
  const std::chrono::seconds timeOfDay((time.timestamp() + time.timezone() * Clock::kHour) % Clock::kDay);
  EXPECT_EQ(std::chrono::floor<std::chrono::minutes>(timeOfDay), 20h + 30min);
}

TEST_F(GameSocket, TheDemoCharacterHasSomethingForEveryScreen) {
  const proto::GetPlayerOnlineDataRes data = logIn().ask(CMD::GET_PLAYER_ONLINE_DATA);
  for (const auto& function : StcMgr::getFunctionTable()) {
    EXPECT_TRUE(character().hasOpened(function.id)) << function.id;
  }
  EXPECT_THAT(data.pgsh().horseid_size(), Gt(2));
  ASSERT_EQ(data.pvr().info_size(), 4);
  for (const proto::HeroInfo& hero : data.pvr().info()) {
    EXPECT_EQ(hero.items_size(), 4);
    EXPECT_EQ(hero.baowu_size(), 2);
  }

  const proto::HeroInfo& lead = data.playerinfo().player().playerhero();
  for (const proto::Item& piece : lead.items()) {
    // The piece carries table ids, so its level has to be looked up in the row.
    EXPECT_THAT(StcMgr::getEquipStrengthVo(piece.strengthid()).value().level, Gt(0));
    EXPECT_THAT(StcMgr::getEquipJinglianVo(piece.jinglianid()).value().level, Gt(0));
  }
  EXPECT_THAT(lead.items(), Contains(Property(&proto::Item::star, Gt(0))));
  EXPECT_THAT(lead.baowu(), Contains(Property(&proto::BaoWu::keyin, Gt(0))));
  EXPECT_THAT(lead.baowu(), Contains(Property(&proto::BaoWu::buff_size, Gt(0))));
}

TEST_F(GameSocket, TheNoviceLacksWhatLevelAndVipBring) {
  constexpr int kAbyss = 41500;
  constexpr int kPetRoadPrivilege = 11420;
  const client::StcVipVo privilege = StcMgr::getVipVo(kPetRoadPrivilege).value();
  EXPECT_FALSE(character("novice").hasOpened(kAbyss));
  EXPECT_EQ(character("novice").vipValue(kPetRoadPrivilege), privilege.vip_0.number());
  EXPECT_EQ(character().vipValue(kPetRoadPrivilege), privilege.vip_12.number());
}

TEST_F(GameSocket, WearsOnlyWhatIsOwnedAndActivated) {
  TestConnection& player = logIn();
  const auto putOn = [&](int id) {
    return player.statusOf(CMD::CLOTHES_WEAR,
                           message<proto::ClothesWearReq>(host::concat("kind: 1 id: ", id)));
  };
  const auto& wardrobe = character().wardrobe;
  const int wing = character().wing;
  const int secondCloth = wardrobe.at(1).itemid();
  // The assertion below must stop the test if nothing is locked, because the iterator is
  // dereferenced later.
  const auto locked = std::ranges::find(wardrobe, kNotActivated, &proto::Item::place);
  ASSERT_NE(locked, wardrobe.end());

  EXPECT_EQ(putOn(secondCloth), EC::OK);
  EXPECT_EQ(putOn(locked->itemid()), EC::ITEM_CANNOT_USE);
  EXPECT_EQ(putOn(1), EC::ITEM_NOT_EXIST);

  // A second login shows that the change is kept by the character and not by the connection.
  const proto::GetPlayerOnlineDataRes data = logIn().ask(CMD::GET_PLAYER_ONLINE_DATA);
  EXPECT_EQ(data.playerinfo().player().suit(), secondCloth);
  std::vector<int> worn;
  for (const proto::Item& piece : data.cbr().items()) {
    if (piece.isequiped()) worn.push_back(piece.itemid());
  }
  // The order counts, and exactly two pieces may be worn: the refused attempts left no trace and
  // the wing stayed on.
  EXPECT_THAT(worn, testing::ElementsAre(secondCloth, wing));
}

TEST_F(GameSocket, ANoticeForTheMarqueeFollowsTheLogin) {
  const proto::EventNotify notice = logIn().next(CMD::EVENT_NOTIFY);
  EXPECT_THAT(StcMgr::getSysNoticeVo(notice.kind()).value().show.text(), testing::HasSubstr("4"));
  EXPECT_THAT(notice.param(0).player().id(), Gt(0));
}

TEST_F(GameSocket, BroadcastsReachOnlyThoseWhoPlay) {
  TestConnection& stranger = connect();
  // Waiting for this answer proves that the sandbox knows the connection before the broadcast goes
  // out.
  EXPECT_EQ(stranger.statusOf(CMD::HEART_BEAT), EC::RELOGIN);
  TestConnection& novice = logIn("novice");

  game().broadcast(CMD::HEART_BEAT, message<proto::HeartBeat>("v: 7"));
  EXPECT_EQ(novice.next(CMD::HEART_BEAT).v(), 7);
  // A broadcast that had reached the stranger would be queued ahead of this answer and be taken as
  // OK.
  EXPECT_EQ(stranger.statusOf(CMD::HEART_BEAT), EC::RELOGIN);
}

}  // namespace
}  // namespace sandbox
