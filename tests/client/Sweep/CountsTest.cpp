// The wait for the counts that the hero trial, the pet road and the arena need before a sweep.
#include "client/Sweep/SweepTest.h"
#include "proto/arena.pb.h"
#include "proto/pet.pb.h"
#include "proto/trial.pb.h"
#include "wire/EC.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kBusy = "The server is busy. Please try again shortly.";
// The text that a tap shows for the code FUNCTION_NOT_OPEN, in place of the general busy text.
constexpr std::string_view kLocked = "This feature is not open yet.";

// The two commands differ for the pet road, which can need a second answer after its first.
// Whichever one fails, a tap starts again from the first question.
struct Case {
  ScreenName<int> screen;
  int asked;     // the command that a tap asks again
  int answered;  // the command whose answer comes bare
};

class Counts : public SweepTest, public testing::WithParamInterface<Case> {
 protected:
  // The test framework sets the parameter before it builds the fixture, so the constructor can
  // already read it.
  Counts() : SweepTest(GetParam().screen) {}
  std::vector<std::string> Floats() const { return TextsOf("FloatUI"); }
};

TEST_P(Counts, EndWithABareAnswerOrARefusalWhoseTextATapShowsOnce) {
  OpenScreen();
  // The second question of the pet road is only waiting once the first has been answered.
  if (GetParam().answered == CMD::PET_WAKEUP_PLAY_EVALUATE.number)
    Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 2 curStageId: 0");
  TakeSent();
  // A bare OK ends the wait without bringing any counts, so the next tap has to ask again.
  DeliverStatus(GetParam().answered, EC::OK);
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(GetParam().asked));
  // The question is open again, so this tap only shows the busy text and must not send a second
  // one.
  TapSweep();
  EXPECT_THAT(TakeSent(), IsEmpty());

  // The refusal itself shows nothing. Its text waits for the next tap, which shows it and asks
  // anew.
  DeliverStatus(GetParam().asked, EC::FUNCTION_NOT_OPEN);
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(GetParam().asked));
  TapSweep();
  // One text for each of the four taps. The last is the busy text again, because the refusal's
  // text is used up once shown.
  EXPECT_THAT(Floats(), ElementsAre(kBusy, kBusy, kLocked, kBusy));
  EXPECT_EQ(Button(), "Sweep");
}

// Test names are built from the screen and the answered command, which keeps the two pet road
// cases apart. Names must be unique within a suite, so a new case needs a new pair.
INSTANTIATE_TEST_SUITE_P(
    , Counts,
    testing::Values(Case{CtrlNames::SweepHeroTrialPanel, CMD::HERO_PRACTICE_INFO.number,
                         CMD::HERO_PRACTICE_INFO.number},
                    Case{CtrlNames::SweepPetAwakenRoadPanel, CMD::GET_PET_WAKEUP_PLAY.number,
                         CMD::GET_PET_WAKEUP_PLAY.number},
                    Case{CtrlNames::SweepPetAwakenRoadPanel, CMD::GET_PET_WAKEUP_PLAY.number,
                         CMD::PET_WAKEUP_PLAY_EVALUATE.number},
                    Case{CtrlNames::SweepArenaPanel, CMD::ARENA_INFO.number, CMD::ARENA_INFO.number}),
    [](const testing::TestParamInfo<Case>& info) {
      return concat(info.param.screen.text, info.param.answered);
    });

// Ways in which the counts question can end without an answer that can be read.
// A status that cannot be read names no command, so it may be the answer to this one.
enum class Loss { ConnectionLost, ConnectionClosed, Unreadable, UnreadableStatus };

// Uses the enumerator's value as an index, so the names must stand in the order of Loss, and a new
// enumerator needs a name here.
std::string_view nameOf(Loss loss) {
  constexpr std::string_view kNames[] = {"Lost", "Closed", "Unreadable", "UnreadableStatus"};
  return kNames[static_cast<int>(loss)];
}

struct LossCase {
  ScreenName<int> screen;
  int asked;
  Loss loss;
};

// Opens the screen under test and leaves its first question unanswered, so that each loss strikes
// while the wait is on.
class CountsLost : public SweepTest, public testing::WithParamInterface<LossCase> {
 protected:
  CountsLost() : SweepTest(GetParam().screen) {}
};

TEST_P(CountsLost, LetGoSoThatTheNextTapAsksAgain) {
  OpenScreen();
  TakeSent();
  switch (GetParam().loss) {
    case Loss::ConnectionLost: Deliver(host::kConnectionLost); break;
    case Loss::ConnectionClosed: Deliver(host::kConnectionClosed); break;
    // These bytes come under the command that was asked, so the failed reading can be tied to the
    // question by its number.
    case Loss::Unreadable: Deliver(GetParam().asked, "\xff\xff not a message"); break;
    case Loss::UnreadableStatus: Deliver(wire::kStatusReply, "\xff\xff not a message"); break;
  }
  // The first tap asks again and the other two find that question waiting. Three busy texts but a
  // single request prove it.
  for (int tap = 0; tap < 3; ++tap) TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(GetParam().asked));
  EXPECT_THAT(TextsOf("FloatUI"), ElementsAre(kBusy, kBusy, kBusy));
  EXPECT_EQ(Button(), "Sweep");
}

// A name joins the screen and the loss, so each pair may appear only once.
INSTANTIATE_TEST_SUITE_P(
    , CountsLost,
    testing::Values(
        LossCase{CtrlNames::SweepHeroTrialPanel, CMD::HERO_PRACTICE_INFO.number, Loss::ConnectionLost},
        LossCase{CtrlNames::SweepHeroTrialPanel, CMD::HERO_PRACTICE_INFO.number, Loss::ConnectionClosed},
        LossCase{CtrlNames::SweepHeroTrialPanel, CMD::HERO_PRACTICE_INFO.number, Loss::Unreadable},
        LossCase{CtrlNames::SweepHeroTrialPanel, CMD::HERO_PRACTICE_INFO.number, Loss::UnreadableStatus},
        LossCase{CtrlNames::SweepPetAwakenRoadPanel, CMD::GET_PET_WAKEUP_PLAY.number, Loss::ConnectionLost},
        LossCase{CtrlNames::SweepPetAwakenRoadPanel, CMD::GET_PET_WAKEUP_PLAY.number, Loss::Unreadable},
        LossCase{CtrlNames::SweepArenaPanel, CMD::ARENA_INFO.number, Loss::ConnectionLost},
        LossCase{CtrlNames::SweepArenaPanel, CMD::ARENA_INFO.number, Loss::Unreadable},
        LossCase{CtrlNames::SweepArenaPanel, CMD::ARENA_INFO.number, Loss::UnreadableStatus}),
    [](const testing::TestParamInfo<LossCase>& info) {
      return concat(info.param.screen.text, nameOf(info.param.loss));
    });

}  // namespace
}  // namespace client
