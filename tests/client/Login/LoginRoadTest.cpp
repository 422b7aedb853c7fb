/*
 * Follows a login from the list of characters to the home screen, with web replies, socket events
 * and server messages fed in by hand. Walk plays the road as numbered steps and the enum Step
 * names the point before each of them, so a test can stop anywhere, inject a failure or a late
 * answer, and walk on. What the client did is read from web.requests, socket.attempts, the
 * messages sent and problems, all of which gather across a test. Tests that loop over cases
 * therefore call StartAnew first in each round.
 */
#include "client/ClientConfig.h"
#include "client/Common/LocaleMgr.h"
#include "client/Model/Login/LoginAccount.h"
#include "client/View/UI/ServerListItem.h"
#include "proto/login.pb.h"
#include "proto/player.pb.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using rig::Holds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// The list stands under the key "date", while the other replies use "data". The domain carries a
// port, which must survive into the next address.
const std::string kOneCharacter = R"({"status":0,"date":[{"server_name":"S1","uname":"Ann","level":7,"sex":2,
                                      "game_server_id":11,"server_domain_name":"s1.test:81"}]})";
// The value of who holds characters with a meaning in a query, so it must arrive as a%26b%3Dc.
const std::string kEntry = R"({"status":0,"data":{"who":"a&b=c","n":5}})";
// The account is 2^53 + 1, which a double cannot hold: read as one it would end in 2 instead of 3.
// Numbers and numeric strings are mixed, and both must be accepted.
const std::string kLaunch =
    R"({"status":"0","data":{"account":9007199254740993,"token":"secret-game","status":"game.test",
    "port":4000,"sid":"11","adult_flag":1,"time":5,"game_time":6,"ad_info":"x","ip":"1.2.3.4","op_id":592,
    "srcsid":12,"lang":"de"}})";
const std::string kBrowser =
    R"( resolution: 9 zvParam: "" weiduan: 0 regTime: "" flashVersion: "WIN 21,0,0,242" osInfo: "Window 7")";
// These are the values of kLaunch under the names of the login message, for example sid as
// district. What differs between the editions is added by the tests. The definition must stay
// below kBrowser, which it reads while being initialised.
const std::string kLaunchedLogin =
    kBrowser + R"( token: "secret-game" account: "9007199254740993" district: "11"
    adult: "1" gameTime: "6" time: "5" ip: "1.2.3.4" adInfo: "x" )";

class LoginRoad : public rig::ClientTest {
 protected:
  LoginRoad() { PlayerPrefs().setNumber(PlayerPrefsConst::Update, 0); }

  // The token ends in a slash and a question mark, so each address built from it shows whether it
  // was escaped. Earlier problems are dropped, so a test sees only those of this opening.
  void OpenList(const std::string& account = "ann") {
    problems.clear();
    Open(CtrlNames::LoginGO, {"1", account, "secret-t/?", "12"});
  }

  // The records are cleared before OpenList, because opening the list already makes a web request
  // that the test has to answer.
  void StartAnew() {
    Restart();
    web.requests.clear();
    socket.attempts.clear();
    OpenList();
  }

  // The steps from the open list to home; a test takes as many as it needs.
  void Walk(std::size_t from, std::size_t to) {
    // Step number n leads from point n to point n + 1, and the range excludes its end.
    // Walk(kListing, kEntering) thus answers the list and taps Start, leaving the entry request
    // open. The order must match the enum Step.
    const std::function<void()> steps[] = {
        [&] { AnswerWeb({kOneCharacter}); },
        [&] { Tap("LoginGO/Button_Start"); },
        [&] { AnswerWeb({kEntry}); },
        [&] { AnswerWeb({kLaunch}); },
        [&] { Deliver(host::kConnected); },
        [&] { Receive(CMD::ONLINE_SCENE_NOTIFY, "sceneId: 1"); },
        [&] { Receive(CMD::GET_PLAYER_ONLINE_DATA, "playerInfo { player { id: 1 name: 'Ann' } }"); },
        [&] { Succeed(CMD::NORMAL_BAG); },
    };
    for (std::size_t step = from; step < to; ++step) steps[step]();
  }
  // kHome is no step of its own but the end of the road, equal to the number of steps, so it
  // serves only as an upper bound.
  enum Step : std::size_t {
    kListing,
    kChoosing,
    kEntering,
    kLaunching,
    kConnecting,
    kLoggingIn,
    kFilling,
    kBag,
    kHome
  };

  double Progress() const { return WidgetAt("LoginGO/Sprite_ProgressBar_Energy").as<host::Slider>().value(); }
};

// No road shows it, but its asset stays whole.
TEST_F(LoginRoad, AServerEntryLoadsByItself) {
  struct Entry final : ServerListItem {};
  Entry entry;
  bool loaded = false;
  entry.LoadUI([&] { loaded = true; });
  // LoadUI reports through its callback, so the flag is read only after things have settled.
  Settle();
  ASSERT_TRUE(loaded);
  entry.Label_Level.setText("Lv.7");
  EXPECT_EQ(entry.Label_Level.text(), "Lv.7");
  EXPECT_THAT(problems, IsEmpty());
}

TEST_F(LoginRoad, ShowsTheFourHighestCharactersLetterForLetter) {
  OpenList();
  EXPECT_FALSE(Shown("LoginGO/Button_Start"));
  // Levels come as strings and numbers and must be compared as numbers, or "9" would beat "55".
  // The bare 7 is no character and is skipped, a numeric name is shown as text, and level 3 drops
  // out as the fifth.
  const auto query =
      AnswerWeb({R"({"status":0,"date":[{"uname":"a","level":"9"},{"uname":"[ff0000]b","level":"10"},
      {"uname":"c","level":3},{"uname":4,"level":90,"sex":1},7,{"uname":"e","level":55}]})"});
  EXPECT_EQ(query.url, "https://list.test/Myserver/GetDataForMob");
  const std::string time = concat(clock.kStart);
  // The signature covers account, game_id, limit and time in alphabetical order, with the key
  // appended. op_id is sent but not signed.
  EXPECT_THAT(query.form,
              ElementsAre(Pair("sign", NativeBridge().md5("account=ann&game_id=160&limit=0&time=" + time +
                                                          "secret-a")),
                          Pair("game_id", "160"), Pair("time", time), Pair("account", "ann"),
                          Pair("limit", "0"), Pair("op_id", "592")));
  EXPECT_THAT(TextsOf("LoginGO/Label_UserName"),
              ElementsAre("4  Lv.90", "e  Lv.55", "[ff0000]b  Lv.10", "a  Lv.9"));
  // The highest character is chosen at first and has sex 1, which gives figure 101. The one tapped
  // next has no sex and gets 201.
  EXPECT_EQ(TextOf("LoginGO/SceneView"), "npc_new/101");
  Tap("LoginGO/Item_ServerList55");
  EXPECT_EQ(TextOf("LoginGO/SceneView"), "npc_new/201");
  EXPECT_TRUE(Shown("LoginGO/Item_ServerList55/Sprite_Selected"));
  // Choosing another slot moves the mark instead of adding one.
  EXPECT_EQ(Count("LoginGO/Sprite_Selected"), 1);
}

TEST_F(LoginRoad, AListThatCannotBeUsedLeadsBackAfterOneWarning) {
  // The replies fail at successive depths: no answer, no JSON, no object, a list of the wrong
  // type, and a status other than 0.
  const std::pair<host::WebReply, const char*> cases[] = {
      {{.failure = "no answer in time"}, "account_list: no answer in time"},
      {{"<html>502</html>"}, "account_list: the reply is not JSON"},
      {{"[1]"}, "account_list: the reply lacks a status"},
      {{R"({"status":0,"date":"x"})"}, "account_list: the reply lacks a list of characters"},
      {{R"({"status":3})"}, "-----serverList back error--------"},
  };
  for (const auto& [reply, warning] : cases) {
    StartAnew();
    AnswerWeb(reply);
    EXPECT_THAT(problems, ElementsAre(warning));
    EXPECT_EQ(SpriteOf("LoginGO/Sprite_txt"), "txt_back");
    // The start button has turned into the way back, as its picture says.
    Tap("LoginGO/Button_Start");
    EXPECT_TRUE(Shown("ChoosePTPop"));
  }
}

TEST_F(LoginRoad, EntersWithEscapedValuesAndReachesHome) {
  OpenList("a b/c");
  Walk(kListing, kEntering);
  // One character fills one of the four slots, so three stay locked.
  EXPECT_EQ(Count("LoginGO/Sprite_Locker"), 3);
  WaitTicks(100);
  EXPECT_NEAR(Progress(), 0.1, 1e-6);
  // Values go into the path itself, so a slash in them must become %2F, or it would start a new
  // segment.
  EXPECT_EQ(AnswerWeb({kEntry}).url,
            "http://enter.test/micro/default/GetMobEnterUrl/game_id/160/server_id/11/app_id/12"
            "/token/secret-t%2F%3F/account/a%20b%2Fc/lang/en-us");
  EXPECT_EQ(AnswerWeb({kLaunch}).url, "http://s1.test:81/getflashvar?n=5&who=a%26b%3Dc");
  EXPECT_THAT(socket.attempts, ElementsAre("game.test:4000"));
  EXPECT_EQ(ClientConfig::get().language, "de");
  WaitTicks(500);
  // However long the wait, the bar stays short of full while no connection is up.
  EXPECT_EQ(Progress(), 0.9);

  Deliver(host::kConnected);
  EXPECT_THAT(Sent(CMD::Login), ElementsAre(Holds(kLaunchedLogin + "opId: '592'")));
  EXPECT_THAT(TakeSent(), ElementsAre(2001, 1, 1));
  Walk(kLoggingIn, kHome);
  // The launch reply set "de", but the game itself settles on a language when the scene arrives,
  // here English.
  EXPECT_EQ(ClientConfig::get().language, "en");
  EXPECT_TRUE(Shown("HeadPanel") && Shown("BottomIconPanel") && !Shown("LoginGO"));
}

TEST_F(LoginRoad, AFailedStepStopsTheRoadWithOneWarningAndAWayBack) {
  const struct {
    Step at;
    const char* reply;
    const char* warning;
  } cases[] = {
      {kEntering, R"({"status":"0","data":{}})", "-----ServerEnterInfo back error--------"},
      {kEntering, R"({"status":0,"data":[]})", "account_enter: the reply lacks its data"},
      {kLaunching, R"({"status":"1"})", "GetFlashVar ERROR"},
      {kLaunching, R"({"status":0,"data":{}})", "getflashvar: the reply lacks the game server's address"},
      {kLaunching, "", "getflashvar: the reply is not JSON"},
  };
  for (const auto& each : cases) {
    StartAnew();
    Walk(kListing, each.at);
    AnswerWeb({each.reply});
    EXPECT_THAT(problems, ElementsAre(each.warning));
    // The failed step must start neither a further request nor a connection.
    EXPECT_TRUE(web.requests.empty() && socket.attempts.empty());
    Tap("LoginGO/Button_back");
    EXPECT_TRUE(Shown("LoginStart"));
  }
}

TEST_F(LoginRoad, TheTokenGoesToNoDomainThatIsMoreThanAHost) {
  OpenList();
  // In a web address all that stands before the @ is user information, so the request would go to
  // evil.test. The entry step still succeeds, and the launch request must then not be made.
  AnswerWeb({R"({"status":0,"date":[{"server_domain_name":"s1.test@evil.test/x?"}]})"});
  Walk(kChoosing, kLaunching);
  EXPECT_THAT(web.requests, IsEmpty());
  EXPECT_THAT(problems, ElementsAre(HasSubstr("server_domain_name")));
}

TEST_F(LoginRoad, LeavingAtAnyMomentOpensNoHomeScreen) {
  for (std::size_t left = kEntering; left < kHome; ++left) {
    StartAnew();
    Walk(kListing, left);
    Tap("LoginGO/Button_back");
    // Up to this point a web request is still open, and its answer comes only after the player has
    // left.
    if (left < kConnecting) AnswerWeb({left == kEntering ? kEntry : kLaunch});
    OpenList();
    // The rest of the old road now plays out over a newly opened list, which asked for none of it.
    Walk(std::max<std::size_t>(left, kConnecting), kHome);
    EXPECT_FALSE(Shown("HeadPanel")) << "left at step " << left;
  }
}

// The game server went away while the player was entering, and came back after the player had backed out:
// a connection that no login asked for says nothing, lest the server take it for a session that has ended.
TEST_F(LoginRoad, AConnectionThatNoLoginAskedForSendsNothingUntilStart) {
  using namespace std::chrono_literals;
  OpenList();
  Walk(kListing, kConnecting);
  Deliver(host::kConnectionLost);
  Tap("LoginGO/Button_back");
  ASSERT_TRUE(Shown("LoginStart"));
  // Empties the record of sent messages, so the checks below see only what follows.
  TakeSent();
  // The second place is reached from the first, so the order matters. It ends on an open list,
  // from which the road continues after the loop.
  const std::function<void()> whereThePlayerIs[] = {
      [] {},
      [&] {
        Tap("ChoosePTPop/Button_MRV");
        Tap("SignInSheet/Button_SignIn");
        Tap("LoginStart/Button_Start");
        AnswerWeb({kOneCharacter});
        ASSERT_TRUE(Shown("LoginGO/Button_Start"));
      },
  };
  for (const auto& goThere : whereThePlayerIs) {
    goThere();
    Deliver(host::kConnected);
    // Longer than the minute after which a logged-in client sends its next message, as the end of
    // this test shows.
    Wait(61s);
    Deliver(host::kConnectionLost);
    EXPECT_THAT(TakeSent(), IsEmpty());
  }

  Walk(kChoosing, kConnecting);
  Deliver(host::kConnected);
  EXPECT_THAT(TakeSent(), ElementsAre(2001, 1, 1));
  Walk(kLoggingIn, kHome);
  ASSERT_TRUE(Shown("HeadPanel"));
  TakeSent();
  Deliver(host::kConnectionLost);
  Deliver(host::kConnected);
  // From the home screen a regained connection sends no second login, only the message that is
  // repeated a minute later.
  EXPECT_THAT(TakeSent(), ElementsAre(1));
  Wait(60s);
  EXPECT_THAT(TakeSent(), ElementsAre(1));
}

TEST_F(LoginRoad, AServerWithoutTheCharacterLeadsBackToTheFirstScreen) {
  OpenList();
  Walk(kListing, kLoggingIn);
  // Scene 100 in place of an ordinary one is how the server says that it has no such character.
  Receive(CMD::ONLINE_SCENE_NOTIFY, "sceneId: 100");
  EXPECT_EQ(TextOf("AlertPanel/Label_Content"), LocaleMgr::getStr(10602003));
  Tap("AlertPanel/Button_OK");
  EXPECT_TRUE(Shown("LoginStart") && !Shown("LoginGO"));
}

TEST_F(LoginRoad, TheGameSpeaksChineseOrEnglish) {
  // "tw" falls together with "cn", and a value that is no known language gives English.
  for (const auto& [offered, settled] : {std::pair("tw", "cn"), {"cn", "cn"}, {"../fr", "en"}}) {
    StartAnew();
    Walk(kListing, kLoggingIn);
    Receive(CMD::ONLINE_SCENE_NOTIFY, concat("sceneId: 1 langNow: '", offered, "'"));
    EXPECT_EQ(ClientConfig::get().language, settled);
  }
}

TEST_F(LoginRoad, ChinaListsOnlyRolesOnKnownPublicServers) {
  UseChinaEdition();
  OpenList();
  const std::string servers = R"([{"server_id":"1","server_name":"一"},{"server_id":1,"server_name":"壹"},
                                  {"server_id":"2171420001","server_name":"测试"}])";
  AnswerWeb({servers});
  // The role on 2 has no server in the list, and 2171420001 is listed but not public, so both drop
  // out in spite of their higher grades. The one role left fits both entries with id 1, whether
  // written as string or number.
  AnswerWeb({R"({"status":1,"data":[{"server_id":"2171420001","grade":90},{"server_id":"2","grade":80},
                                    {"server_id":"1","role_name":"云","grade":5}]})"});
  EXPECT_THAT(TextsOf("LoginGO/Label_ServerName"), ElementsAre("一", "壹", "", ""));
  Tap("LoginGO/Button_Start");
  EXPECT_EQ(AnswerWeb({kEntry}).url,
            "http://cn-enter.test/micro/login/index?game_id=135&server_id=1&token=secret-t%2F%3F");
  Walk(kLaunching, kLoggingIn);
  EXPECT_THAT(Sent(CMD::Login), ElementsAre(Holds(kLaunchedLogin + "srcdist: '12'")));

  StartAnew();
  AnswerWeb({servers});
  // The only role is on an unknown server, so nothing is left to enter and the button leads back.
  AnswerWeb({R"({"status":1,"data":[{"server_id":"2"}]})"});
  EXPECT_EQ(SpriteOf("LoginGO/Sprite_txt"), "txt_back");
  Tap("LoginGO/Button_Start");
  EXPECT_TRUE(Shown("SignInSheet"));
}

TEST_F(LoginRoad, TheDebugRoadConnectsAtOnceAndSignsItsOwnToken) {
  // The setting is made before the restart, so the program comes up with it.
  settings.debug = true;
  Restart();
  OpenFirstScreen();
  Tap("LoginStart/Button_Start");
  // Start goes straight to the socket here, with no list, entry or launch request to answer.
  EXPECT_THAT(socket.attempts, ElementsAre("debug.test:34545"));
  Deliver(host::kConnected);
  ASSERT_THAT(Sent(CMD::Login), SizeIs(1));
  EXPECT_EQ(Sent(CMD::Login)[0].token(), NativeBridge().md5("secret-debugtester2251420001100"));
}

TEST_F(LoginRoad, StartEntersTheServerOfTheSlotChosenLast) {
  // With no tap the higher level wins, so level 20 on server 22 is chosen. Slots are addressed by
  // level, and the third case goes away and back to show that the last tap counts.
  const std::string twoServers =
      R"({"status":0,"date":[{"uname":"Ann","level":7,"game_server_id":11,"server_domain_name":"s1.test"},
                             {"uname":"Bo","level":20,"game_server_id":22,"server_domain_name":"s2.test"}]})";
  const struct {
    std::vector<const char*> taps;
    const char* server;
    const char* domain;
  } cases[] = {
      {{}, "/server_id/22/", "http://s2.test/"},
      {{"LoginGO/Item_ServerList7"}, "/server_id/11/", "http://s1.test/"},
      {{"LoginGO/Item_ServerList7", "LoginGO/Item_ServerList20"}, "/server_id/22/", "http://s2.test/"},
  };
  for (const auto& each : cases) {
    StartAnew();
    AnswerWeb({twoServers});
    for (const char* slot : each.taps) Tap(slot);
    Tap("LoginGO/Button_Start");
    EXPECT_THAT(AnswerWeb({kEntry}).url, HasSubstr(each.server));
    EXPECT_THAT(AnswerWeb({kLaunch}).url, testing::StartsWith(each.domain));
  }
}

// Only the connection that this showing asked for is the one to log in on, and only its scene is ours.
TEST_F(LoginRoad, NothingLogsInBeforeTheRoadHasAskedForTheSocket) {
  for (std::size_t at = kListing; at < kConnecting; ++at) {
    StartAnew();
    TakeSent();
    // Each round stops one step further along, and then a connection and a scene arrive too early.
    Walk(kListing, at);
    Deliver(host::kConnected);
    Receive(CMD::ONLINE_SCENE_NOTIFY, "sceneId: 1");
    EXPECT_THAT(Sent(CMD::Login), IsEmpty()) << "at step " << at;
    EXPECT_THAT(Sent(CMD::GET_PLAYER_ONLINE_DATA), IsEmpty()) << "at step " << at;
    Walk(at, kLoggingIn);
    // The early connection must not use up the login either: the regular one still sends it,
    // exactly once.
    EXPECT_THAT(Sent(CMD::Login), SizeIs(1)) << "at step " << at;
  }
}

}  // namespace
}  // namespace client
