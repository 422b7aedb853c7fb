/*
 * Claims rewards in the sign-in and activity panels and checks the popups against the header's
 * purses. Each test reads the diamonds through diamondsOf, makes its claims and purchases, and
 * compares the new total with the sum of the single amounts. Both purses are added up, so it does
 * not matter which of them pays or receives.
 */
#include "e2e/EndToEnd.h"

namespace e2e {
namespace {

using Rewards = EndToEnd;

// The header's two purses: diamonds and bound diamonds.
int64_t diamondsOf(Player& player) {
  return std::stoll(player.textOf("HeadPanel/Label_Diamond")) +
         std::stoll(player.textOf("HeadPanel/Label_Gold"));
}

// An entry takes no taps while it unfolds, so the driver's tap would be lost.
void openEvent(Player& player, int index) {
  player.play("tap ActivityPanel/Sprite_RenderBg[" + std::to_string(index) + "]\nwait ActivityProgressPanel");
  // This starts as null, which no answer equals, so there is at least one sleep. The loop ends
  // when two answers in a row, about 100 ms apart, are the same, which means that the entry has
  // stopped moving.
  nlohmann::json before;
  for (nlohmann::json now; (now = player.ask("get ActivityProgressPanel/Sprite_Bg")) != before; before = now)
    player.play("sleep 100");
}

TEST_F(Rewards, APlayerSignsInAndRetrievesWhatWasMissed) {
  Player& player = LogIn();
  player.play(R"(
    tap BottomIconPanel/Toggle_fun
    tap GamePlayPanel/Item_BtnFunc[0]
    tap SignPanel/Button_Show
    tap BonusPop/Button_OK
    tap SignPanel/Button_Close
    tap GamePlayPanel/Item_BtnFunc[0]
    wait SignPanel/Label_Signed Signed in
    tap SignPanel/Button_Close)");
  // Read after the sign-in bonus has been collected, so that the difference below covers the
  // retrievals alone.
  const int64_t before = diamondsOf(player);
  player.play(R"(
    tap GamePlayPanel/Item_BtnFunc[1]
    tap SignPanel/Item_Retrieve1/Button_ItemDiamond
    wait BonusPop/Label_num 60000
    tap BonusPop/Button_OK
    wait SignPanel/Item_Retrieve1/Label_Name Caravan Escort
    tap SignPanel/Button_Gold
    tap AlertPanel/Button_OK
    wait BonusPop/Label_num 54000
    tap BonusPop/Button_OK
    tap SignPanel/Sprite_None/Button_OK
    gone SignPanel)");
  // The two retrievals together cost 30 diamonds, whichever purse they came from.
  EXPECT_EQ(diamondsOf(player), before - 30);
}

TEST_F(Rewards, APlayerClaimsInEveryLayoutAndExchangesSeveralAtOnce) {
  Player& player = LogIn();
  const int64_t before = diamondsOf(player);
  player.play("tap BottomIconPanel/Toggle_activity\nwait ActivityPanel/Sprite_RenderBg[5]");
  // Entry 5 is already there, so the absence of entry 6 shows that the list ends at six entries.
  EXPECT_FALSE(player.shows("ActivityPanel/Sprite_RenderBg[6]"));

  openEvent(player, 0);
  player.play(R"(
    tap ActivityProgressPanel/Button_GetReward[4]
    wait BonusPop/Label_num 450
    tap BonusPop/Button_OK
    wait ActivityProgressPanel/Label_GetReward[4] Done)");
  openEvent(player, 1);
  // The popup starts at one exchange and two taps on the right button make it three, hence 30
  // pieces in the bonus and 3/10 in the progress.
  player.play(R"(
    wait ActivityProgressPanel/Label_Cond[1] Summoner
    tap ActivityProgressPanel/Button_GetReward[1]
    tap ActivityExchangePop/Button_Right
    tap ActivityExchangePop/Button_Right
    tap ActivityExchangePop/Button_OK
    wait BonusPop/Label_num[1] 30
    tap BonusPop/Button_OK
    wait ActivityProgressPanel/Label_Progress[1] 3/10)");
  openEvent(player, 4);
  player.play(R"(
    tap ActivityProgressPanel/Button_GetRepeatReward
    wait BonusPop/Label_num 240
    tap BonusPop/Button_OK
    wait ActivityProgressPanel/Label_RewardCount 7/10)");
  openEvent(player, 5);
  player.play(R"(
    tap ActivityProgressPanel/Button_TBox[1]
    tap ActivityProgressPanel/Button_GetProgressReward[0]
    wait BonusPop/Label_num 400
    tap BonusPop/Button_OK
    wait ActivityProgressPanel/Label_GetProgressReward[1] Done
    tap ActivityProgressPanel/Button_Close
    gone ActivityProgressPanel
    tap BottomIconPanel/Toggle_fun
    wait HeadPanel)");
  // Three exchanges at 200 cost 600, while the claims bring 450, 240 and 400, so the total rises
  // by 490. The script above returns to the screen with the header first, because the purses are
  // read from its labels.
  EXPECT_EQ(diamondsOf(player), before + 450 - 3 * 200 + 240 + 400);
}

}  // namespace
}  // namespace e2e
