#include "e2e/EndToEnd.h"

namespace e2e {
namespace {

using testing::HasSubstr;

// Taps are ignored for a moment after the last, so this taps until one has had its effect.
void tapUntil(Player& player, const std::string& target, const std::string& path, const std::string& text) {
  constexpr int kMostTaps = 100;
  for (int taps = 0; taps < kMostTaps; ++taps) {
    player.play("tap " + target + "\nsleep 100");
    if (player.textOf(path).find(text) != std::string::npos) return;
  }
  FAIL() << path << " never showed " << text;
}

using Character = EndToEnd;

TEST_F(Character, StepsThroughTheTeamAndReadsItsGear) {
  Player& player = SignIn();
  player.play(R"(
    wait LoginGO/SceneView npc_new/101
    tap LoginGO/Button_Start
    wait RolePanel/SceneView npc_new/11861 wing/13012
    tap RolePanel/Sprite_ItemIcon1
    wait PropPopPanel/Label_type Weapon
    wait PropPopPanel/Grid_Shengxing/Item_Shengxing/Label_propValue +
    tap PropPopPanel/Button_Close
    tap RolePanel/Sprite_ItemIcon8
    wait PropPopPanel/Label_type Attack Treasure
    wait PropPopPanel/Grid_jinglian 15.5
    tap PropPopPanel
    gone PropPopPanel)");
  for (const char* model : {"11101", "11051", "11091", "11011", "11861"})
    tapUntil(player, "RolePanel/Button_Right", "RolePanel/SceneView", model);
}

TEST_F(Character, WearsACostumeAndAWingAndBrowsesTheMounts) {
  Player& player = LogIn();
  player.play(R"(
    tap RolePanel/Sprite_Fashion
    tap FashionPopNew/Item_FashionItem[1]
    wait FashionPopNew/Texture_Model npc_new/11851 wing/13010)");
  tapUntil(player, "FashionPopNew/Button_Cloth", "RolePanel/SceneView", "npc_new/11851");
  tapUntil(player, "FashionPopNew/Button_Wing", "RolePanel/SceneView", "wing/13010");
  player.play(R"(
    tap FashionPopNew/Button_Close
    tap RolePanel/Sprite_Horse
    wait HorsePop/Label_state Riding
    tap HorsePop/Item_HorseItem[15]
    wait HorsePop/Texture_Model horse/9000046)");
  EXPECT_THAT(player.textOf("HorsePop/Label_state"), HasSubstr("Not activated"));
}

}  // namespace
}  // namespace e2e
