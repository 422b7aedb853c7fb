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
constexpr std::string_view kLocked = "This feature is not open yet.";

struct Case {
  ScreenName<int> screen;
  int asked;     // the command that a tap asks again
  int answered;  // the command whose answer comes bare
};

class Counts : public SweepTest, public testing::WithParamInterface<Case> {
 protected:
  Counts() : SweepTest(GetParam().screen) {}
  std::vector<std::string> Floats() const { return TextsOf("FloatUI"); }
};

TEST_P(Counts, EndWithABareAnswerOrARefusalWhoseTextATapShowsOnce) {
  OpenScreen();
  if (GetParam().answered == CMD::PET_WAKEUP_PLAY_EVALUATE.number)
    Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 2 curStageId: 0");
  TakeSent();
  DeliverStatus(GetParam().answered, EC::OK);
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(GetParam().asked));
  TapSweep();
  EXPECT_THAT(TakeSent(), IsEmpty());

  DeliverStatus(GetParam().asked, EC::FUNCTION_NOT_OPEN);
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(GetParam().asked));
  TapSweep();
  EXPECT_THAT(Floats(), ElementsAre(kBusy, kBusy, kLocked, kBusy));
  EXPECT_EQ(Button(), "Sweep");
}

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

}  // namespace
}  // namespace client
