/*
 * Provokes faults that a peer can cause and checks how the warnings about them are limited. The
 * first occurrence of a detail is written at once, and repeats are counted and reported when the
 * period ends or the client closes. The number of separate details is limited too, and what
 * exceeds it shares one line without a detail. The tests clear the problem list between steps, so
 * each check sees just the lines of its own step.
 */
#include "client/Common/PeerWarnings.h"

#include "client/Model/Chat/ChatUtils.h"
#include "client/Model/Notice/NoticeText.h"
#include "proto/notice.pb.h"
#include "proto/pet.pb.h"
#include "proto/trial.pb.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;
using PeerLog = rig::ClientTest;

struct Listener : Subscriber {
  // A listener that needs the record, and so cannot use a bare success.
  template <class Request, class Reply>
  void WantsRecord(wire::Command<Request, Reply> command) {
    Listen(command, [](const Reply&) {});
  }
};

// The text is thrown away; the call is made for the warning that it raises when the notice table
// has no such kind.
void NoticeOfKind(int kind) { marqueeTextsOf(rig::parsed<proto::EventNotify>(concat("kind: ", kind))); }

// Builds chat content whose marker names a mine area and parses it for the warning alone. In the
// cases below, 7010007 is reported as area 7 and 8010007 as area 8.
void MineMessage(std::string_view marker) {
  proto::PublicTalkNotify talk;
  talk.mutable_content()->set_content(concat("unseen^#@", marker));
  ChatUtils::parseContent(talk);
}

TEST_F(PeerLog, EachDetailOfAFaultIsWrittenOnceAndItsRepeatsAreCounted) {
  Listener listener;
  listener.WantsRecord(CMD::HERO_PRACTICE_INFO);
  listener.WantsRecord(CMD::GET_PET_WAKEUP_PLAY);
  listener.WantsRecord(CMD::PET_WAKEUP_PLAY_EVALUATE);
  // Each of these helpers returns a closure that causes one fault when it is run. They capture by
  // value because the helper's parameter is gone by then; the marker views stay valid because they
  // point at string literals.
  const auto unreadable = [&](int command) { return [=, this] { Deliver(command, "\xff\xff"); }; };
  const auto bare = [&](auto command) { return [=, this] { Succeed(command); }; };
  const auto notice = [](int kind) { return [=] { NoticeOfKind(kind); }; };
  const auto mine = [](std::string_view marker) { return [=] { MineMessage(marker); }; };
  const std::string unread = "A command was dropped, its body being no record of its kind: ";
  const std::string unanswered = "A command was answered without its record: ";
  const std::string unnamed = "A chat message names a mine area that has no name: ";
  const struct {
    std::function<void()> fault;
    std::string line;  // up to its detail
  } cases[] = {
      {unreadable(2005), unread + "2005"},
      {unreadable(4010), unread + "4010"},
      {unreadable(8354), unread + "8354"},
      {unreadable(5011), unread + "5011"},
      {bare(CMD::HERO_PRACTICE_INFO), unanswered + "7201"},
      {bare(CMD::GET_PET_WAKEUP_PLAY), unanswered + "8650"},
      {bare(CMD::PET_WAKEUP_PLAY_EVALUATE), unanswered + "8656"},
      {notice(777771), "Not exist notice id:777771"},
      {notice(777772), "Not exist notice id:777772"},
      {notice(777773), "Not exist notice id:777773"},
      {mine("AMStealSendChatKind:7010007"), unnamed + "7"},
      {mine("AM_HELP_REVENGE_CHAT_KIND:8010007:Corvin"), unnamed + "8"},
  };
  // Two expectations are built from each case: the line as first written, and the same line with
  // the count of its one repeat.
  std::vector<testing::Matcher<std::string>> written;
  std::vector<testing::Matcher<std::string>> counted;
  for (const auto& each : cases) {
    written.push_back(HasSubstr(each.line));
    counted.push_back(EndsWith(each.line + " (1 more in the last minute)"));
  }

  problems.clear();
  // The first round writes one line for each case, in order. The second round repeats the same
  // details, so it is counted and writes nothing.
  for (int round = 0; round < 2; ++round) {
    for (const auto& each : cases) each.fault();
  }
  EXPECT_THAT(problems, ElementsAreArray(written));
  problems.clear();
  Wait(PeerWarnings::kPeriod);
  // Compared without regard to order, since the counts come out together when the period ends.
  EXPECT_THAT(problems, UnorderedElementsAreArray(counted));
  problems.clear();
  // A further period without faults writes nothing, which shows that the counts were reset once
  // reported.
  Wait(PeerWarnings::kPeriod);
  EXPECT_THAT(problems, IsEmpty());
}

TEST_F(PeerLog, AStrangerWhoPicksNewNumbersIsCountedOnceTheRoomIsFull) {
  constexpr int kExtra = 30;
  problems.clear();
  // Each kind is a new detail. The first kMostDetails of them are written in full, and the
  // remaining 30 find no room and are counted together.
  for (int kind = 0; kind < PeerWarnings::kMostDetails + kExtra; ++kind) NoticeOfKind(900000 + kind);
  EXPECT_THAT(problems, SizeIs(PeerWarnings::kMostDetails));
  problems.clear();
  Wait(PeerWarnings::kPeriod);
  EXPECT_THAT(problems, ElementsAre(concat("Not exist notice id: (", kExtra,
                                           " more with other details in the last minute)")));

  // The quiet minute made room again.
  problems.clear();
  NoticeOfKind(777777);
  EXPECT_THAT(problems, ElementsAre("Not exist notice id:777777"));
}

TEST_F(PeerLog, CountsStillPendingAreWrittenWhenTheClientEnds) {
  constexpr int kOthers = 3;
  NoticeOfKind(777771);
  NoticeOfKind(777771);
  // Starts again at 777771, so that kind has now occurred three times: one line written and two
  // counted. It holds one of the places already, so of the kMostDetails + 3 distinct kinds exactly
  // 3 find no room.
  for (int kind = 0; kind < PeerWarnings::kMostDetails + kOthers; ++kind) NoticeOfKind(777771 + kind);
  problems.clear();
  // Ends the client before a period has passed, so the pending counts have to be written as it
  // closes, with wording that says so.
  Restart();
  EXPECT_THAT(problems, Contains("Not exist notice id:777771 (2 more before the client closed)"));
  EXPECT_THAT(problems, Contains(concat("Not exist notice id: (", kOthers,
                                        " more with other details before the client closed)")));
}

}  // namespace
}  // namespace client
