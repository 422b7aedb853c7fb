// Edges that the sweeps share: how far a block reaches, how many floors are left, and a chain cut short.
#include <QRectF>

#include "client/Model/Sweep/SweepUtil.h"
#include "client/Sweep/SweepTest.h"
#include "proto/abyss.pb.h"
#include "proto/arena.pb.h"
#include "proto/pet.pb.h"
#include "proto/trial.pb.h"
#include "qt/widgets/Node.h"
#include "wire/AbyssCommands.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kTrialSweep = CMD::HERO_PRACTICE_SAO_DANG;

class Blocks : public SweepTest {
 protected:
  Blocks() : SweepTest(CtrlNames::SweepHeroTrialPanel) {}

  // Each reward has its own dropId, so none are merged and the block shows exactly as many icons
  // as asked for.
  static std::string Rewards(int kinds) {
    std::string rewards;
    for (int sid = 1; sid <= kinds; ++sid)
      rewards += concat("rewards { dropType: 20 dropId: ", sid, " count: 1 }");
    return rewards;
  }
};

TEST_F(Blocks, EveryIconLiesOnItsBlockAndNoBlockOnAnother) {
  // Up to five icons fit the base height of 158. From six on, each full five adds 85: 9 icons give
  // 158 + 85 = 243, and 10 give 158 + 2 * 85 = 328.
  const std::pair<int, double> cases[] = {{1, 158},  {5, 158},  {6, 243}, {9, 243},
                                          {10, 328}, {11, 328}, {15, 413}};
  // One sweep answer makes one block, so there must be as many trial types as cases, each with one
  // challenge.
  const int steps = std::size(cases);
  OpenScreen();
  std::string types;
  for (int type = 1; type <= steps; ++type)
    types += concat("infos { typeid: ", type, "00 ChallengeTimes: 1 }");
  Receive(CMD::HERO_PRACTICE_INFO, types);
  // The types are counted one after another, and all must be answered before a tap can start the
  // sweep.
  for (int type = 1; type <= steps; ++type)
    Receive(CMD::HERO_PRACTICE_ENTER_NODE, concat("nanduinfos { id: ", type, "00 state: 1 }"));
  TapSweep();
  for (const auto& [kinds, height] : cases) Receive(kTrialSweep, Rewards(kinds));

  for (int block = 0; block < steps; ++block) {
    const auto& [kinds, height] = cases[block];
    const std::string path = In(concat("Item_Render[", block, "]"));
    const QRectF background = RectOf(path + "/Sprite_Bg");
    EXPECT_EQ(background.height(), height) << kinds << " rewards";
    // Stops here on a wrong count, since the loop below looks up each icon by its index.
    ASSERT_EQ(Count(path + "/Item_SweepWealthRender"), kinds);
    for (int icon = 0; icon < kinds; ++icon) {
      EXPECT_TRUE(background.contains(RectOf(concat(path, "/Item_SweepWealthRender[", icon, "]"))))
          << "icon " << icon << " of " << kinds;
    }
    // Blocks of different heights follow each other, so an offset taken from the wrong block's
    // height would show as an overlap with the one before.
    if (block > 0) {
      EXPECT_FALSE(background.intersects(RectOf(In(concat("Item_Render[", block - 1, "]/Sprite_Bg")))))
          << kinds << " rewards";
    }
  }
}

class AbyssFloors : public SweepTest {
 protected:
  AbyssFloors() : SweepTest(CtrlNames::SweepAbyssPanel) {}
};

// The count is of floors still to climb, the current one among them, and none once at the top or stuck.
TEST_F(AbyssFloors, TheFloorsLeftDecideWhetherATapSweeps) {
  // Floor 7 of 10 leaves 10 - 7 + 1 = 4, counting itself. Floor 10 shows 0 although the same sum
  // would give 1, and so does a floor that cannot be cleared.
  const struct {
    int floor;
    const char* clears;
    const char* left;
    bool sweeps;
  } cases[] = {
      {1, "tongguan: true", "[06ff00]10/10[-]", true},
      {7, "tongguan: true", "[06ff00]4/10[-]", true},
      {10, "tongguan: true", "[ff3000]0/10[-]", false},
      {7, "tongguan: false", "[ff3000]0/10[-]", false},
  };
  for (const auto& each : cases) {
    // A case that sweeps leaves the screen busy, so the next one needs a restarted client.
    Restart();
    OpenScreen();
    Receive(wire::kAbyss.info,
            concat("currentlayer: ", each.floor, " canReachLayer: 10 monster {} ", each.clears));
    EXPECT_EQ(Remaining(), concat("Remaining: ", each.left)) << each.floor << ' ' << each.clears;
    TakeSent();
    TapSweep();
    EXPECT_EQ(Button(), each.sweeps ? "Sweeping..." : "Sweep") << each.floor << ' ' << each.clears;
    EXPECT_EQ(TakeSent().empty(), !each.sweeps) << each.floor << ' ' << each.clears;
  }
}

// Closed in the middle of its chain, a screen sends nothing more, and opens again from the start.
class ClosedMidChain : public SweepTest {
 protected:
  explicit ClosedMidChain(ScreenName<int> screen) : SweepTest(screen) {}

  // The record is emptied after closing, so anything found later was caused by the late answers.
  // Opening again then shows whether they left a running state or a block behind.
  void CloseThenHear(const std::function<void()>& lateAnswers) {
    Tap(In("Button_Close"));
    TakeSent();
    lateAnswers();
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_FALSE(Shown(In("")));
    OpenScreen();
    EXPECT_EQ(Button(), "Sweep");
    EXPECT_THAT(Captions(), IsEmpty());
  }
};

class PetRoadClosed : public ClosedMidChain {
 protected:
  PetRoadClosed() : ClosedMidChain(CtrlNames::SweepPetAwakenRoadPanel) {}
};

TEST_F(PetRoadClosed, SendsNoFurtherSweep) {
  OpenScreen();
  // Three sweeps are left, so on an open screen each of the two late successes would call for
  // another.
  Receive(CMD::GET_PET_WAKEUP_PLAY, "restCounts: 3 curStageId: 10103");
  TapSweep();
  ASSERT_THAT(TakeSent(), ElementsAre(8650, 8653));
  CloseThenHear([&] {
    Succeed(CMD::PET_WAKEUP_PLAY_SAODANG);
    Succeed(CMD::PET_WAKEUP_PLAY_SAODANG);
  });
}

class ArenaClosed : public ClosedMidChain {
 protected:
  // The level is set before the screen opens. At 35 the player is in the score reward bracket that
  // begins at 30, so there are rewards to claim.
  ArenaClosed() : ClosedMidChain(CtrlNames::SweepArenaPanel) { PlayerModel::get().level = 35; }
};

TEST_F(ArenaClosed, SendsNoFurtherChallengeNorClaim) {
  OpenScreen();
  Receive(CMD::ARENA_INFO, "residualTimes: 2 arenaPlayers { rank: 40 playerInfo { id: 1 } }");
  TapSweep();
  ASSERT_THAT(TakeSent(), ElementsAre(4030, 4031));
  // The answers follow a whole chain: a won attempt, a new opponent and the last attempt.
  CloseThenHear([&] {
    Receive(CMD::ARENA_CHALLENGE, "residualTimes: 1");
    Receive(CMD::ARENA_CHANGE_ENEMY, "arenaPlayers { rank: 2 playerInfo { id: 5 } }");
    Receive(CMD::ARENA_CHALLENGE, "residualTimes: 0");
  });
}

using SwapIds = rig::ClientTest;

// The arena's score rewards come in brackets of ten ids for the levels 12, 30, 40, 60 and 80.
TEST_F(SwapIds, AreThoseOfTheHighestBracketThePlayerHasReached) {
  // A level below the first bracket gives no ids, and one past the last keeps the highest. Levels
  // 29 and 30 show that a bracket begins exactly at its level.
  const std::pair<int, int64_t> cases[] = {{11, 0},     {12, 10201}, {29, 10201},
                                           {30, 10301}, {35, 10301}, {1000, 10601}};
  for (const auto& [level, first] : cases) {
    PlayerModel::get().level = level;
    std::vector<int64_t> bracket;
    // A first id of 0 stands for an empty bracket, and otherwise ten ids follow, such as 10201 to
    // 10210.
    for (int64_t id = first; first != 0 && id < first + 10; ++id) bracket.push_back(id);
    auto ids = SweepUtil::GetSwapIDs(1);
    // The order of the ids is not part of what is checked.
    std::ranges::sort(ids);
    EXPECT_EQ(ids, bracket) << "level " << level;
  }
}

}  // namespace
}  // namespace client
