/*
 * Drives the client's networking through the fixture's socket and compares what listeners heard,
 * what was sent and what was logged with exact lists. A test registers callbacks on a Subscriber
 * by command or event, then feeds in unreadable bodies, records, bare successes, refusals or
 * changes of the connection. Registration has to come before the delivery, and since the expected
 * lists are ordered, the order of the calls is part of each check. The tests of ended sessions go
 * on to the alert that the player sees and to the socket's reset count.
 */
#include "client/Logic/Network.h"

#include "client/Common/LocaleMgr.h"
#include "client/EventTypes.h"
#include "client/Logic/Alert.h"
#include "proto/system.pb.h"
#include "rig/ClientTest.h"
#include "wire/EC.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using GameSocket = rig::ClientTest;

// The using-declarations make the registration calls public, so a test body can call them on a
// plain local object.
struct Listener : Subscriber {
  using Subscriber::Listen;
  using Subscriber::OnFailed;
  using Subscriber::OnRefused;
  using Subscriber::StopListening;
};

TEST_F(GameSocket, ARecordABareSuccessAndARefusalEachReachTheirListeners) {
  std::vector<std::string> heard;
  Listener listener;
  listener.Listen(CMD::HEART_BEAT,
                  [&](const proto::HeartBeat& beat) { heard.push_back(concat("record ", beat.v())); });
  listener.Listen(CMD::HEART_BEAT,
                  [&](const proto::HeartBeat* beat) { heard.push_back(beat ? "some" : "none"); });
  listener.OnRefused(CMD::HEART_BEAT, [&](int code) { heard.push_back(concat("refused ", code)); });

  // The body cannot be parsed, so neither listener runs; three deliveries in a row leave one
  // problem line between them.
  for (int sent = 0; sent < 3; ++sent) Deliver(CMD::HEART_BEAT.number, "\xff\xff not a message");
  Receive(CMD::HEART_BEAT, "v: 7");
  // A bare success carries no record: the listener that takes a pointer gets null and adds "none",
  // while the one that takes a reference is skipped and causes the second problem line.
  Succeed(CMD::HEART_BEAT);
  // This refusal names another command, so the heartbeat's refusal listener must stay silent; the
  // list below holds a single refusal.
  Refuse(CMD::SIGN_IN, EC::ERROR);
  Refuse(CMD::HEART_BEAT, EC::FUNCTION_NOT_OPEN);
  EXPECT_THAT(heard, ElementsAre("record 7", "some", "none", "refused 300000004"));
  EXPECT_THAT(problems, ElementsAre(HasSubstr("no record of its kind: 1 proto.HeartBeat"),
                                    HasSubstr("without its record")));
  EXPECT_THAT(logLines, Contains("PACK<< CMD:(1) proto.HeartBeat>>{[\"v\"] = 7,}"));
  EXPECT_FALSE(Shown("AlertPanel"));
}

TEST_F(GameSocket, ARequestFailsOnARefusalAnUnreadableAnswerOrTheEndOfItsConnection) {
  std::vector<std::string> heard;
  Listener listener;
  listener.OnFailed(CMD::HEART_BEAT, [&](const RequestFailure& failure) {
    // Indexed by the failure's kind, so the order of these names has to match the values of that
    // enumeration.
    constexpr std::string_view kKinds[] = {"refused", "unreadable", "unreadable status", "connection ended"};
    heard.push_back(concat(kKinds[failure.kind], ' ', failure.errCode));
  });
  listener.Listen(Events::ProtoBuffErrorCode, [&](const proto::ProtocolStatusRes& status) {
    heard.push_back(concat("error ", status.cmd()));
  });

  Deliver(CMD::HEART_BEAT.number, "\xff\xff not a message");
  // An unreadable sign-in answer is no failure of the heartbeat, so it adds nothing to the list.
  Deliver(CMD::SIGN_IN.number, "\xff\xff not a message");
  // A status names its command inside, so one that cannot be read may be for any.
  Deliver(wire::kStatusReply, "\xff\xff not a message");
  // A readable record is no failure either, and it does not use up the registration: the refusal
  // and both connection endings after it are still heard.
  Receive(CMD::HEART_BEAT, "v: 7");
  Refuse(CMD::HEART_BEAT, EC::FUNCTION_NOT_OPEN);
  Deliver(host::kConnectionLost);
  Deliver(host::kConnectionClosed);
  // The error code is 0 except for the refusal. That one refusal is told twice, first to the
  // failure listener and then through the general error event, whose status names command 1.
  EXPECT_THAT(heard, ElementsAre("unreadable 0", "unreadable status 0", "refused 300000004", "error 1",
                                 "connection ended 0", "connection ended 0"));
}

// The claim's status may come under number 2 or under the claim's own number; the listener's type is the
// command table's, and the record that arrives under 8351 is that type.
TEST_F(GameSocket, AStatusUnderItsCommandsOwnNumberReachesAListenerOfThatRecord) {
  // Fails at compile time if the command table gives this command another reply type, since the
  // listener below takes that type.
  static_assert(std::is_same_v<decltype(CMD::ACTIVITY_REWARD_FINISH)::Reply, proto::ProtocolStatusRes>);
  std::vector<std::string> heard;
  Listener listener;
  listener.Listen(CMD::ACTIVITY_REWARD_FINISH, [&](const proto::ProtocolStatusRes* status) {
    heard.push_back(status ? concat("status ", status->errcode()) : "bare");
  });
  listener.OnRefused(CMD::ACTIVITY_REWARD_FINISH,
                     [&](int code) { heard.push_back(concat("refused ", code)); });

  // A status under the command's own number with code 0 arrives as a record, hence "status 0"; the
  // later one with a nonzero code goes to the refusal callback instead.
  Deliver(CMD::ACTIVITY_REWARD_FINISH.number,
          rig::parsed<proto::ProtocolStatusRes>("errCode: 0").SerializeAsString());
  // The bare success gives the same listener a null pointer, which is why it has to test for null
  // before it reads the code.
  Succeed(CMD::ACTIVITY_REWARD_FINISH);
  Deliver(CMD::ACTIVITY_REWARD_FINISH.number,
          rig::parsed<proto::ProtocolStatusRes>("errCode: 300000004").SerializeAsString());
  EXPECT_THAT(heard, ElementsAre("status 0", "bare", "refused 300000004"));
  EXPECT_EQ(wire::findReply(CMD::ACTIVITY_REWARD_FINISH.number)->prototype->GetTypeName(),
            "proto.ProtocolStatusRes");
}

TEST_F(GameSocket, AListenerDroppedDuringABroadcastHearsNothingMore) {
  Listener first;
  Listener second;
  // Runs before the second listener and drops both registrations, its own included, while the
  // broadcast is still under way. The second callback fails the test if it is reached.
  first.Listen(Events::CHAT_CLICK_EVENT, [&] {
    first.StopListening();
    second.StopListening();
  });
  second.Listen(Events::CHAT_CLICK_EVENT, [] { ADD_FAILURE(); });
  Event::Broadcast(Events::CHAT_CLICK_EVENT);
}

TEST_F(GameSocket, ListenersAddedOrDroppedDuringABroadcastTakeEffectFromTheNext) {
  std::string heard;
  Listener dropsItself;
  Listener addsOne;
  Listener last;
  Listener added;
  dropsItself.Listen(Events::CHAT_CLICK_EVENT, [&] {
    heard += 'a';
    dropsItself.StopListening();
  });
  // Registers a new listener for the event being broadcast and also starts a nested broadcast of
  // another event. The outer one must still go on to 'c', and must not reach the newcomer.
  addsOne.Listen(Events::CHAT_CLICK_EVENT, [&] {
    heard += 'b';
    added.Listen(Events::CHAT_CLICK_EVENT, [&] { heard += 'd'; });
    Event::Broadcast(Events::serverConnected);  // a broadcast inside a broadcast
  });
  last.Listen(Events::CHAT_CLICK_EVENT, [&] { heard += 'c'; });
  Event::Broadcast(Events::CHAT_CLICK_EVENT);
  EXPECT_EQ(heard, "abc");
  // Without this drop, the listener added during the first broadcast would hear the second one and
  // append a 'd'. The first listener dropped itself, so the second broadcast adds just "bc".
  added.StopListening();
  Event::Broadcast(Events::CHAT_CLICK_EVENT);
  EXPECT_EQ(heard, "abcbc");
}

TEST_F(GameSocket, UnregisteredNumbersAndForgedConnectionEventsAreDropped) {
  // Clears what was logged before, so that the empty log below speaks for these two deliveries
  // alone.
  logLines.clear();
  Deliver(CMD::CLOTHES_WEAR.number);
  Deliver(424242, "anything");
  EXPECT_THAT(logLines, IsEmpty());
  // The connection events are command values too, so a status can name them. Such a status must
  // cause neither a send nor a connection attempt.
  Succeed(CMD::Connect);
  Succeed(CMD::Exception);
  EXPECT_THAT(socket.sent, IsEmpty());
  EXPECT_THAT(socket.attempts, IsEmpty());
}

TEST_F(GameSocket, OneHeartbeatRunsHoweverOftenTheConnectionReturns) {
  Network::Connect("game.test", "9");
  Deliver(host::kConnected);
  Deliver(host::kConnectionLost);
  Deliver(host::kConnected);
  Deliver(host::kConnectionClosed);
  // One attempt comes from Connect and just one more from the two endings of the connection. Each
  // of the two connections sends a heartbeat at once.
  EXPECT_THAT(socket.attempts, ElementsAre("game.test:9", "game.test:9"));
  EXPECT_THAT(TakeSent(), ElementsAre(1, 1));
  // The next beat falls due after 60 seconds and the one after it at 120, so 119 seconds hold
  // exactly one. A second timer left over from the first connection would add another entry.
  Wait(119s);
  EXPECT_THAT(Sent(CMD::HEART_BEAT), ElementsAre(rig::Holds(concat("v: ", clock.kStart + 60))));
}

// The server has ended the session, so whatever the other alert asked is moot.
TEST_F(GameSocket, AnEndedSessionIsToldOverAnyOtherAlert) {
  int answered = 0;
  // Has a close button, which the alert of an ended session lacks; a missing close button
  // therefore shows that this alert was replaced.
  const auto otherAlert = [&] {
    Alert::Show(
        "Retrieve all?", [&] { ++answered; }, true);
  };
  // The last case expects the text of the FORBIDDEN refusal although RELOGIN follows it: once an
  // end has been told, a later one does not replace it.
  const struct {
    const char* story;
    std::function<void()> before;
    int code;
    int text;
  } cases[] = {
      {"over a shown alert", [&] { otherAlert(), Settle(); }, EC::RELOGIN, 999000534},
      {"over an alert still loading", otherAlert, EC::FORBIDDEN, 999000533},
      {"after an end already told", [&] { Refuse(CMD::SIGN_IN, EC::FORBIDDEN); }, EC::RELOGIN, 999000533},
  };
  for (const auto& each : cases) {
    Restart();
    // Read after the restart, so the check below measures just what the tap on OK adds.
    const int resets = socket.resets;
    each.before();
    Refuse(CMD::SIGN_IN, each.code);
    EXPECT_EQ(TextOf("AlertPanel/Label_Content"), LocaleMgr::getStr(each.text)) << each.story;
    EXPECT_FALSE(Shown("AlertPanel/Button_Close")) << each.story;
    Tap("AlertPanel/Button_OK");
    EXPECT_EQ(socket.resets, resets + 1) << each.story;
  }
  // The OK button was tapped in each case, yet the callback of the alert that was pushed aside
  // must not have run.
  EXPECT_EQ(answered, 0);
}

TEST_F(GameSocket, ReloginEndsTheGameExceptWhileDebugging) {
  Refuse(CMD::SIGN_IN, EC::RELOGIN);
  // The second ending comes while the first is on show and leaves its text alone.
  Refuse(CMD::SIGN_IN, EC::FORBIDDEN);
  EXPECT_EQ(TextOf("AlertPanel/Label_Content"), LocaleMgr::getStr(999000534));
  EXPECT_FALSE(Shown("AlertPanel/Button_Close"));
  Tap("AlertPanel/Button_OK");
  EXPECT_TRUE(Shown("LoginStart"));
  EXPECT_EQ(socket.resets, 1);

  // Set before the restart, so that the next client runs with it. OK then closes the alert without
  // leading to the login screen.
  settings.debug = true;
  Restart();
  Refuse(CMD::SIGN_IN, EC::FORBIDDEN);
  Tap("AlertPanel/Button_OK");
  EXPECT_FALSE(Shown("AlertPanel") || Shown("LoginStart"));
}

// The log tells what went over the socket, in the order in which it happened.
TEST_F(GameSocket, TheLogTellsOfEveryStartConnectionAndSend) {
  Listener login;
  login.Listen(Events::serverConnected, [] { Network::Send(CMD::GET_PLAYER_ONLINE_DATA); });
  logLines.clear();
  Network::Start();
  Network::Send(CMD::HEART_BEAT, rig::parsed<proto::HeartBeat>("v: 3"));
  Network::Start();
  Deliver(host::kConnected);
  std::vector<std::string> told;
  // Keeps the sends and the lines that end in "!!"; other lines may stand between them without
  // upsetting the comparison.
  for (const std::string& line : logLines) {
    if (line.starts_with("PACK>>") || line.ends_with("!!")) told.push_back(line);
  }
  // On connection the listener's request 2005 goes out before the automatic heartbeat. Its log
  // line ends after the number because it was sent without a record.
  EXPECT_THAT(told, ElementsAre("Network.Start!!", "PACK>> CMD:(1) HeartBeat", "Network.Start!!",
                                "Game Server connected!!", "PACK>> CMD:(2005) ", "PACK>> CMD:(1) HeartBeat"));
  EXPECT_THAT(TakeSent(), ElementsAre(1, 2005, 1));
}

}  // namespace
}  // namespace client
