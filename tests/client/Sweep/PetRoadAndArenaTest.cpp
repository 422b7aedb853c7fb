#include "client/Model/Sweep/PetRoadRules.h"
#include "client/Sweep/SweepTest.h"
#include "proto/arena.pb.h"
#include "proto/pet.pb.h"
#include "wire/EC.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using rig::Holds;
using testing::ElementsAre;
using testing::IsEmpty;

class PetRoad : public SweepTest {
 protected:
  PetRoad() : SweepTest(CtrlNames::SweepPetAwakenRoadPanel) { OpenScreen(); }
};

TEST_F(PetRoad, TheStageSweptIsTheOneBeforeTheCurrent) {
  const std::pair<int, int> cases[] = {{10103, 10102}, {10201, 10107}, {20101, 10307}, {10101, 0}, {77, 0}};
  for (const auto& [current, swept] : cases) {
    const auto stage = PetRoadRules::petStageBefore(current);
    EXPECT_EQ(stage ? stage->id : 0, swept) << current;
  }
}

TEST_F(PetRoad, ATapBeforeTheStageIsKnownSaysWhyAndAsksAgainAfterARefusal) {
  Refuse(CMD::GET_PET_WAKEUP_PLAY, EC::PARAM_ERROR);
  TapSweep();
  EXPECT_EQ(TextOf("FloatUI"), "The request was not valid.");
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 2 curStageId: 0");
  Refuse(CMD::PET_WAKEUP_PLAY_EVALUATE, EC::PARAM_ERROR);
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(8650, 8650, 8656, 8650));
  EXPECT_EQ(Button(), "Sweep");
}

TEST_F(PetRoad, WaitsForTheStageThenSweepsOnceForEachCount) {
  TapSweep();
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 2 curStageId: 0");
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(8650, 8656));
  EXPECT_EQ(Button(), "Sweep");
  EXPECT_EQ(TextOf("FloatUI"), "The server is busy. Please try again shortly.");
  Receive(CMD::PET_WAKEUP_PLAY_EVALUATE, "stageId: 10103");
  EXPECT_THAT(Captions(), ElementsAre("Sweep Whisperwood I to earn:"));
  const auto preview = Amounts();

  TapSweep();
  EXPECT_THAT(Sent(CMD::PET_WAKEUP_PLAY_SAODANG), ElementsAre(Holds("stageId: 10102")));
  PlayerModel::get().ChangeWealth(WealthConsts::PET_AWAKEN_COIN, 77);
  Succeed(CMD::PET_WAKEUP_PLAY_SAODANG);
  EXPECT_EQ(Remaining(), "Remaining: [06ff00]1/15[-]");
  EXPECT_EQ(TextOf(In("Label_RewardCount")), "77");
  EXPECT_EQ(Amounts(), preview);
  Succeed(CMD::PET_WAKEUP_PLAY_SAODANG);
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(8653, 8653));
  EXPECT_EQ(Remaining(), "Remaining: [ff3000]0/15[-]");
  EXPECT_EQ(Button(), "Completed");
  EXPECT_THAT(Captions(), ElementsAre("Completed", "Completed"));
}

// The stage question of an earlier opening is answered after the screen opened again: that answer is
// not the new opening's, whose taps still wait for its own counts and ask again once they are lost.
TEST_F(PetRoad, AnEarlierOpeningsStageAnswerEndsNoWaitOfTheNewOne) {
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 2 curStageId: 0");
  Reopen();
  Receive(CMD::PET_WAKEUP_PLAY_EVALUATE, "stageId: 10103");
  TapSweep();
  EXPECT_EQ(TextOf("FloatUI"), "The server is busy. Please try again shortly.");
  EXPECT_THAT(Captions(), IsEmpty());
  EXPECT_THAT(TakeSent(), ElementsAre(8650, 8656, 8650));

  Deliver(host::kConnectionLost);
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(8650));
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 1 curStageId: 10203");
  EXPECT_THAT(Captions(), ElementsAre("Sweep Whisperwood II to earn:"));
  TapSweep();
  EXPECT_THAT(Sent(CMD::PET_WAKEUP_PLAY_SAODANG), ElementsAre(Holds("stageId: 10202")));
}

// A status that cannot be read may have answered the earlier opening's question, so the answer after it
// may be the new opening's own, and the new opening takes it.
TEST_F(PetRoad, AfterAnUnreadableStatusTheNextAnswerMayBeTheNewOpenings) {
  Reopen();
  Deliver(wire::kStatusReply, "\xff\xff not a message");
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 1 curStageId: 10203");
  EXPECT_THAT(Captions(), ElementsAre("Sweep Whisperwood II to earn:"));
  EXPECT_EQ(Remaining(), "Remaining: [06ff00]1/15[-]");
}

// A question that is never answered keeps its place only for a while, so that the screen opened again
// later is not left without its answers.
TEST_F(PetRoad, AnAnswerThatNeverComesHoldsNoLaterOpeningForLong) {
  Wait(11s);
  Reopen();
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 1 curStageId: 10203");
  EXPECT_THAT(Captions(), ElementsAre("Sweep Whisperwood II to earn:"));
}

// Opened again at once, the screen's first answer is taken for the one that never came; a tap once the
// question has waited ten seconds asks again.
TEST_F(PetRoad, ATapAsksAgainOnceTheQuestionHasWaitedTenSeconds) {
  Reopen();
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 1 curStageId: 10203");
  TapSweep();
  EXPECT_EQ(TextOf("FloatUI"), "The server is busy. Please try again shortly.");
  EXPECT_THAT(TakeSent(), ElementsAre(8650, 8650));
  Wait(11s);
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(8650));
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 1 curStageId: 10203");
  EXPECT_THAT(Captions(), ElementsAre("Sweep Whisperwood II to earn:"));
}

// A later info or stage answer that nothing asked for, such as a doubled one, changes nothing.
TEST_F(PetRoad, AnAnswerThatNothingAwaitsChangesNothing) {
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 1 curStageId: 10103");
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 2 curStageId: 0");
  Receive(CMD::PET_WAKEUP_PLAY_EVALUATE, "stageId: 10203");
  EXPECT_THAT(TakeSent(), ElementsAre(8650));
  EXPECT_EQ(Remaining(), "Remaining: [06ff00]1/15[-]");
  TapSweep();
  Succeed(CMD::PET_WAKEUP_PLAY_SAODANG);
  Succeed(CMD::PET_WAKEUP_PLAY_SAODANG);
  EXPECT_THAT(Sent(CMD::PET_WAKEUP_PLAY_SAODANG), ElementsAre(Holds("stageId: 10102")));
  EXPECT_EQ(Button(), "Completed");
  EXPECT_THAT(Captions(), ElementsAre("Completed"));
}

TEST_F(PetRoad, ANegativeCountRefusesTheSweep) {
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: -1 curStageId: 10103");
  TapSweep();
  EXPECT_EQ(TextOf("FloatUI"), "No sweeps left.");
  EXPECT_THAT(TakeSent(), ElementsAre(8650));
}

TEST_F(PetRoad, TheVeryFirstStageLeavesNothingToSweep) {
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 3 curStageId: 10101");
  TapSweep();
  EXPECT_THAT(Captions(), IsEmpty());
  EXPECT_THAT(TakeSent(), ElementsAre(8650));
}

class Arena : public SweepTest {
 protected:
  Arena() : SweepTest(CtrlNames::SweepArenaPanel) {
    PlayerModel::get().level = 35;
    OpenScreen();
  }
};

TEST_F(Arena, ChallengesTheWeakestUntilNoChallengeIsLeftThenClaims) {
  TapSweep();
  Receive(CMD::ARENA_INFO, R"(residualTimes: 2
    arenaPlayers { rank: 40 playerInfo { id: 1 } } arenaPlayers { rank: 300 playerInfo { id: 9007199254740993 } }
    arenaPlayers { rank: 300 playerInfo { id: 3 } } arenaPlayers { rank: 1 playerInfo { id: 4 } })");
  TapSweep();
  Receive(CMD::ARENA_CHALLENGE, "residualTimes: 1");
  Receive(CMD::ARENA_CHANGE_ENEMY, "arenaPlayers { rank: 2 playerInfo { id: 5 } }");
  Receive(CMD::ARENA_CHALLENGE, "residualTimes: 0");
  EXPECT_THAT(Sent(CMD::ARENA_CHALLENGE),
              ElementsAre(Holds("id: 9007199254740993 rank: 300 kind: 1"), Holds("id: 5 rank: 2 kind: 1")));
  EXPECT_THAT(
      Sent(CMD::SWAP_ACTIONS_IN_BATCH),
      ElementsAre(Holds("ids: [10301, 10302, 10303, 10304, 10305, 10306, 10307, 10308, 10309, 10310]")));
  EXPECT_THAT(TakeSent(), ElementsAre(4030, 4031, 4036, 4031, 8009));
  EXPECT_EQ(Button(), "Sweep");
  EXPECT_EQ(Remaining(), "");
}

TEST_F(Arena, ATapBeforeTheInfoSaysWhyAndAsksAgainAfterARefusal) {
  TapSweep();
  EXPECT_EQ(TextOf("FloatUI"), "The server is busy. Please try again shortly.");
  Refuse(CMD::ARENA_INFO, EC::PARAM_ERROR);
  TapSweep();
  EXPECT_THAT(TakeSent(), ElementsAre(4030, 4030));
}

TEST_F(Arena, ATapActsOnWhatIsLeft) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"residualTimes: 3 arenaPlayers { rank: 1 } canGetScoreReward: true", {}},
      {"residualTimes: 0 canGetScoreReward: false", {}},
      {"residualTimes: 0 canGetScoreReward: true", {8009}}};
  for (const auto& [info, sent] : cases) {
    Restart();
    PlayerModel::get().level = 35;
    OpenScreen();
    TakeSent();
    Receive(CMD::ARENA_INFO, info);
    TapSweep();
    EXPECT_EQ(TakeSent(), sent) << info;
  }
}

// A challenge sent before the screen closed is answered after it opened again: the new opening spends
// no challenge by itself, and a claim answer that nothing awaits sends nothing either.
TEST_F(Arena, AnEarlierOpeningsAnswersSendNothing) {
  Receive(CMD::ARENA_INFO, "residualTimes: 2 arenaPlayers { rank: 300 playerInfo { id: 3 } }");
  TapSweep();
  Reopen();
  EXPECT_THAT(TakeSent(), ElementsAre(4030, 4031, 4030));
  Receive(CMD::ARENA_CHALLENGE, "residualTimes: 1");
  Receive(CMD::ARENA_INFO, "residualTimes: 2 arenaPlayers { rank: 300 playerInfo { id: 3 } }");
  Receive(CMD::ARENA_CHANGE_ENEMY, "arenaPlayers { rank: 2 playerInfo { id: 5 } }");
  Receive(CMD::ARENA_CHALLENGE, "residualTimes: 0");
  EXPECT_THAT(TakeSent(), IsEmpty());
  EXPECT_FALSE(Shown("FloatUI"));

  TapSweep();
  EXPECT_THAT(Sent(CMD::ARENA_CHALLENGE), ElementsAre(Holds("id: 3 rank: 300 kind: 1")));
}

}  // namespace
}  // namespace client
