/*
 * Plays the game modes through their panels, with a new login in each test. The tests enter
 * through the grid that AtModesGrid opens, except for the arena, which is opened by name. Progress
 * is read from labels and result rows, or from the log where the screen shows none. Counts read
 * before and after an action show that it earned something.
 */
#include "e2e/EndToEnd.h"

namespace e2e {

class Modes : public EndToEnd {
 protected:
  Player& AtModesGrid() {
    Player& player = LogIn();
    player.play("tap BottomIconPanel/Toggle_fun");
    return player;
  }
};

// The hero trial starts with 21/21 and is reopened after the sweep to show 0/21, so the spent
// attempts must outlast the panel.
TEST_F(Modes, TheHeroTrialAndThePetRoadAreSweptUntilNothingIsLeft) {
  Player& player = AtModesGrid();
  player.play(R"(
    tap GamePlayPanel/Item_BtnFunc[2]
    wait SweepHeroTrialPanel/Label_Content 21/21
    tap SweepHeroTrialPanel/Button_OK
    wait SweepHeroTrialPanel/Label_btn Completed
    wait SweepHeroTrialPanel/Item_Render[0]/Label_Count 810000
    tap SweepHeroTrialPanel/Button_Close
    tap GamePlayPanel/Item_BtnFunc[2]
    wait SweepHeroTrialPanel/Label_Content 0/21
    tap SweepHeroTrialPanel/Button_Close
    tap GamePlayPanel/Item_BtnFunc[4]
    wait SweepPetAwakenRoadPanel/Label_Cond to earn)");
  // The wait for the condition label comes first, so that the panel is up when this baseline is
  // read.
  const int coins = std::stoi(player.textOf("SweepPetAwakenRoadPanel/Label_RewardCount"));
  player.play(R"(
    tap SweepPetAwakenRoadPanel/Button_OK
    wait SweepPetAwakenRoadPanel/Label_btn Completed
    wait SweepPetAwakenRoadPanel/Item_Render[14])");
  EXPECT_GT(std::stoi(player.textOf("SweepPetAwakenRoadPanel/Label_RewardCount")), coins);
}

TEST_F(Modes, TheDarkAbyssIsClimbedToItsTop) {
  AtModesGrid().play(R"(
    tap GamePlayPanel/Item_BtnFunc[3]
    tap SweepAbyssPanel/Sprite_Tab2
    wait SweepAbyssPanel/Label_Content 11/2060
    tap SweepAbyssPanel/Button_OK
    wait SweepAbyssPanel/Item_Render[5]
    wait SweepAbyssPanel/Item_Render[9]/Label_Cond Floor 2060
    wait SweepAbyssPanel/Label_btn Completed)");
}

TEST_F(Modes, TheAbyssIsClimbedAsFarAsTheCharacterReachesInChina) {
  // The edition must be chosen before AtModesGrid, whose LogIn needs a running sandbox.
  StartSandbox({"--edition", "china"});
  AtModesGrid().play(R"(
    tap GamePlayPanel/Item_BtnFunc[3]
    wait SweepAbyssPanel/Label_Content 16/16
    tap SweepAbyssPanel/Button_OK
    wait SweepAbyssPanel/Item_Render[5]
    wait SweepAbyssPanel/Item_Render[10]
    wait SweepAbyssPanel/Item_Render[13]/Label_Cond 第16层
    wait SweepAbyssPanel/Label_btn 扫荡完成)");
}

TEST_F(Modes, TheArenaIsSweptUpToItsScoreRewards) {
  Player& player = LogIn();
  // This screen shows no progress; the log tells how far it has come.
  player.play("open SweepArenaPanel");
  // The arena's data must have arrived before the sweep is started.
  player.waitForLog("ArenaInfoRes");
  player.play("tap SweepArenaPanel/Button_OK");
  player.waitForLog("SwapActionsInBatchRes");
}

// The first mine ends in defeat and the third one on the next page is won. Reopening the panel
// must lead straight to that page, Hill 2, where the held mine can be given up.
TEST_F(Modes, AMineIsTakenHeldAndAbandoned) {
  Player& player = AtModesGrid();
  player.play(R"(
    tap GamePlayPanel/Item_BtnFunc[5]
    wait MinedPanel/Item_MinedRender[2]/Label_StartMined Full
    tap MinedPanel/Item_MinedRender[0]/Button_StartMined
    wait FloatUI/Label_tips Defeat
    tap MinedPanel/Button_Right
    wait MinedPanel/Item_MinedRender[3]/Label_StartMined Full
    tap MinedPanel/Item_MinedRender[2]/Button_StartMined
    wait MinedPanel/Item_MinedRender[2]/Label_StartMined Abandon
    tap MinedPanel/Button_Close
    tap GamePlayPanel/Item_BtnFunc[5]
    wait MinedPanel/Label_MinedTitle Hill 2)");
  // Read while the mine is still held; once it is abandoned and offers Occupy again, the count
  // must be higher.
  const int ore = std::stoi(player.textOf("MinedPanel/Label_RCount1"));
  player.play(R"(
    tap MinedPanel/Item_MinedRender[2]/Button_StartMined
    wait MinedPanel/Item_MinedRender[2]/Label_StartMined Occupy)");
  EXPECT_GT(std::stoi(player.textOf("MinedPanel/Label_RCount1")), ore);
}

}  // namespace e2e
