/*
 * Drives the RolePanel screen and the popups for gear, costumes and mounts, from a login message
 * to the text, models and requests that result. LogIn fills the models with a lead hero, and its
 * two arguments add what he wears and the records of team, wardrobe or mounts. The screens draw
 * from those models, a tap may send a request, and Succeed plays the server's answer that lets the
 * figure change. Arrows, choices and wearing lock the controls for a while, so waits between taps
 * are part of what is checked.
 */
#include <limits>

#include "client/Controller/Character/PropPopPanelCtrl.h"
#include "client/Model/Bag/BagConsts.h"
#include "client/Model/Hero/RoleTeamUtil.h"
#include "client/Model/Models.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"
#include "host/Scene.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using rig::Holds;

// Slot 1 is the lead hero, 2 is Borin, 3 has no full record, 4 is empty and 5 has no table row.
constexpr const char* kTeam = R"(
  pvr {
    list { id: 2 baseId: 1200 position: 2 } list { id: 3 baseId: 1300 position: 3 }
    list { id: 5 baseId: 424242 position: 5 }
    Info { baseInfo { id: 2 baseId: 1200 level: 40 } prop { hp: 77 dodge_rating: 8 } }
    Info { baseInfo { id: 5 baseId: 424242 level: 1 } items { itemId: 424242 place: 1 } }
  })";

// Royal Guard is worn, Phoenix is activated with its wing, and so is Wayfarer, which has none.
constexpr const char* kWardrobe = R"(
  cbr {
    items { itemId: 101000 place: 1 isEquiped: true } items { itemId: 110000 place: 1 }
    items { itemId: 130000 place: 1 } items { itemId: 101300 place: 1 }
  })";

class CharacterTest : public rig::ClientTest {
 protected:
  // `worn` goes inside the player's own record and `rest` after the whole playerInfo, so fields
  // passed in the wrong argument would land in another message. The odd attribute values are there
  // to test how numbers are drawn.
  void LogIn(std::string_view worn = "", std::string_view rest = "") {
    Receive(CMD::GET_PLAYER_ONLINE_DATA, concat(R"(playerInfo { player { id: 1 name: "[b]Ann" )", worn, R"(
      playerHero {
        baseInfo { id: 1 baseId: 100 level: 85 }
        prop { hp: 1234.6 attack: 2e15 hit_rating: 6 dodge_rating: 7 block_rating: -0.2 }
        items { id: 11 itemId: 14110 place: 1 strengthId: )",
                                                StrengthRow(12), R"( }
        baowu { id: 12 baseId: 18500 level: 5 }
      } } })",
                                                rest));
  }

  // The strength rows of an item follow each other from its strength_id, so level 12 is that id
  // plus 12.
  static int64_t StrengthRow(int level) { return StcMgr::getItemVo(14110)->strength_id + level; }

  // The arrows are locked for 500 ms after a tap, and without the wait a second Step would be
  // ignored.
  void Step(const std::string& side) {
    Tap("RolePanel/Button_" + side);
    Wait(500ms);
  }
};

using RoleScreen = CharacterTest;

TEST_F(RoleScreen, ShowsTheLeadHeroWithTwoPagesOfAttributesAndItsGear) {
  LogIn("wing: 121000");
  Open(CtrlNames::RolePanel);
  EXPECT_EQ(TextOf("RolePanel/Label_SelectName"), "[b]Ann");
  EXPECT_EQ(TextOf("RolePanel/Label_SelectLevel"), "85/120");
  EXPECT_EQ(TextOf("RolePanel/SceneView"), "npc_new/101 wing/13002");
  EXPECT_FALSE(Shown("RolePanel/Sprite_defaultBody"));
  // Values are rounded to whole numbers, 1234.6 to 1235, and 2e15 is written out in full although
  // it does not fit 32 bits. On the next page -0.2 must become 0 without a minus sign.
  EXPECT_THAT(TextsOf("RolePanel/Label_v*"), ElementsAre("1235", "2000000000000000", "0", "0", "0", "6"));

  Tap("RolePanel/Button_PropLeft");
  EXPECT_THAT(TextsOf("RolePanel/Label_n*"), ElementsAre("Dodge", "Critical", "Resilience", "Block", "", ""));
  EXPECT_EQ(TextOf("RolePanel/Label_v4"), "0");
  EXPECT_EQ(MarkupOf("RolePanel/Label_v5"), "\t");
  Tap("RolePanel/Button_PropLeft");
  EXPECT_EQ(TextOf("RolePanel/Label_n1"), "Health");

  EXPECT_EQ(SpriteOf("RolePanel/Sprite_ItemIcon1"), "30012");
  EXPECT_EQ(TextOf("RolePanel/Label_itemnum1"), "12");
  EXPECT_EQ(TextOf("RolePanel/Label_itemnum9"), "5");
  Tap("RolePanel/Sprite_ItemIcon8");
  EXPECT_FALSE(Shown("PropPopPanel"));
  Tap("RolePanel/Sprite_ItemIcon9");
  EXPECT_EQ(TextOf("PropPopPanel/Label_type"), "Defence Treasure");
}

TEST_F(RoleScreen, TheArrowsGoRoundTheTeamAndASlotWithoutARecordChangesNothingShown) {
  LogIn("", kTeam);
  Open(CtrlNames::RolePanel);
  Tap("RolePanel/Button_Right");
  Wait(499ms);
  // One millisecond too early: the tap is dropped, and the screen stays at hero 2 instead of going
  // on to 3.
  Tap("RolePanel/Button_Right");
  EXPECT_FALSE(Enabled("RolePanel/Button_Left"));
  Wait(1ms);
  EXPECT_EQ(RoleTeamModel::get().crtHeroId, 2);
  EXPECT_EQ(TextOf("RolePanel/Label_SelectLevel"), "Lv.40");
  EXPECT_EQ(SpriteOf("RolePanel/Sprite_ItemIcon1"), "");
  EXPECT_EQ(TextOf("RolePanel/Label_itemnum1"), "");

  Step("Right");
  EXPECT_THAT(problems, Contains("heroInfo is nil ,check now"));
  EXPECT_EQ(RoleTeamModel::get().crtHeroNodeId, 1300);
  Step("Right");
  EXPECT_EQ(RoleTeamModel::get().crtHeroId, 0);
  EXPECT_FALSE(RoleInfoModel::get().heroInfo);
  EXPECT_EQ(TextOf("RolePanel/SceneView"), "npc_new/11031");
  Tap("RolePanel/Button_PropRight");
  // 8 is Borin's dodge rating. Neither slot 3 nor slot 4 has a full record, so the attributes of
  // slot 2 are still drawn.
  EXPECT_EQ(TextOf("RolePanel/Label_v1"), "8");

  Step("Right");
  EXPECT_TRUE(Shown("RolePanel/Sprite_defaultBody"));
  EXPECT_THAT(scene().models(), IsEmpty());
  // From slot 5 the right arrow comes round to the lead hero, and the left one goes back to 5.
  Step("Right");
  EXPECT_EQ(TextOf("RolePanel/SceneView"), "npc_new/101");
  Step("Left");
  EXPECT_EQ(RoleTeamModel::get().crtHeroId, 5);
}

TEST_F(RoleScreen, ACostumeChangesOnlyTheLeadHeroAndNothingOutlivesTheScreen) {
  LogIn("suit: 101000", kTeam);
  Open(CtrlNames::RolePanel);
  EXPECT_EQ(TextOf("RolePanel/SceneView"), "npc_new/11811");
  Step("Right");
  // Holding on to Borin's model shows that the change of costume does not reload him while he is
  // on view. The lead hero gets the new costume when the screen returns to him.
  const host::Model borin = scene().models().at(0);
  FashionModel::get().clothesWear(BagConsts::CLOTH, 110000);
  Succeed(CMD::CLOTHES_WEAR);
  EXPECT_TRUE(borin);
  Step("Left");
  EXPECT_EQ(TextOf("RolePanel/SceneView"), "npc_new/11851");

  // The broadcast asks for a new figure and the screen closes at once, so a model that arrives
  // late must not stay in the scene.
  Event::Broadcast(Events::FashionChange);
  UIManager::CloseUI(CtrlNames::RolePanel);
  Wait(1s);
  EXPECT_THAT(scene().models(), IsEmpty());
}

TEST_F(CharacterTest, EveryScreenOpensBeforeTheLogin) {
  Open(CtrlNames::RolePanel);
  Step("Left");
  Tap("RolePanel/Button_PropRight");
  Tap("RolePanel/Sprite_Horse");
  EXPECT_EQ(Count("HorsePop/Item_HorseItem"), 0);
  Tap("HorsePop/Button_Close");
  Open(CtrlNames::PropPopPanel);
  EXPECT_EQ(TextOf("PropPopPanel/ScrollView_infos"), "Basic Attributes\nRefining\nStars");
  Tap("PropPopPanel");
  Tap("RolePanel/Sprite_Fashion");
  Tap("FashionPopNew/Button_Cloth");
  EXPECT_THAT(Sent(CMD::CLOTHES_WEAR), IsEmpty());
}

class GearPopup : public CharacterTest {
 protected:
  void SetUp() override {
    LogIn();
    // 60 is high enough for the star section, which is hidden at level 49 further down.
    PlayerModel::get().level = 60;
  }

  void Show(const WealthVo& gear) {
    UIManager::CloseUI(CtrlNames::PropPopPanel);
    Open(CtrlNames::PropPopPanel, {1, gear});
  }
  void ShowItem(std::string_view text) { Show(WealthUtil::itemToVo(rig::parsed<proto::Item>(text))); }
  void ShowTreasure(std::string_view text) {
    Show(WealthUtil::treasureToVo(rig::parsed<proto::BaoWu>(text)));
  }

  std::vector<std::string> Values(const std::string& section) {
    return TextsOf("PropPopPanel/Grid_" + section + "/Label_propValue");
  }
  // Looks the section up from the popup, since positions are also read for hidden sections. Lower
  // places have smaller values, so the numbers expected are negative.
  double TopOf(const std::string& section) { return WidgetAt("PropPopPanel").find("Sprite_" + section).y(); }
  double Cell() { return WidgetAt("PropPopPanel/Grid_basic").as<host::Grid>().cellHeight(); }
};

TEST_F(GearPopup, EquipmentListsItsStrengthRefiningAndStars) {
  ShowItem(concat("itemId: 14110 ability: 900 star: 2 starExp: 100 strengthId: ", StrengthRow(12),
                  " jinglianId: ", StcMgr::getItemVo(14110)->jinglian_id + 3));
  EXPECT_EQ(TextOf("PropPopPanel/Label_Fight"), "Power 900");
  EXPECT_EQ(TextOf("PropPopPanel/Label_type"), "Set Weapon");
  EXPECT_THAT(Values("basic"), ElementsAre("12/120", MatchesRegex(R"(\+[1-9][0-9]*\(Bonus\+[1-9][0-9]*\))")));
  EXPECT_THAT(Values("jinglian"), ElementsAre("3/50", StartsWith("+"), StartsWith("+")));
  EXPECT_THAT(Values("Shengxing"), ElementsAre("+2160", "+100", "+1500"));
  // Each title takes 35 and each row one cell. Refining stands below one title and two rows, the
  // stars below two titles and 2 + 3 rows.
  EXPECT_EQ(TopOf("jinglian"), -35 - 2 * Cell());
  EXPECT_EQ(TopOf("Shengxing"), -70 - 5 * Cell());
}

TEST_F(GearPopup, ASectionThatDoesNotApplyIsHiddenAndOneWithoutItsRowKeepsItsTitle) {
  // Without a star value or above refining level 0 a section is hidden: in the second case the id
  // is the item's first row, which is level 0. Ids that match no row keep the titles with nothing
  // under them. The stars stand at -70 in all three, two titles of 35 and no rows.
  const std::pair<std::string, const char*> cases[] = {
      {"star: 0 starExp: 0", "Basic Attributes"},
      {concat("star: 1 jinglianId: ", StcMgr::getItemVo(14110)->jinglian_id), "Basic Attributes"},
      {"jinglianId: -1 star: 2147483647 starExp: 0", "Basic Attributes\nRefining\nStars"},
  };
  for (const auto& [fields, shown] : cases) {
    ShowItem("itemId: 14110 " + fields);
    EXPECT_EQ(TextOf("PropPopPanel/ScrollView_infos"), shown) << fields;
    EXPECT_EQ(TopOf("Shengxing"), -70) << fields;
  }

  PlayerModel::get().level = 49;
  ShowItem("itemId: 14110 star: 2 starExp: 0");
  EXPECT_FALSE(Shown("PropPopPanel/Sprite_Shengxing"));
  ShowTreasure("baseId: 18000 keyin: 1");
  EXPECT_FALSE(Shown("PropPopPanel/Sprite_Shengxing"));
}

TEST_F(GearPopup, AStarValueIsRoundedUpOnlyWhenItIsNoWholePercentage) {
  // In floating point 0.07 * 100 is slightly more than 7, and plain rounding up would give 8%.
  // True fractions still go up: 7.01 becomes 8, and -0.1 becomes 0, drawn with a plus. 1.5 is
  // still a percentage, while 1500 and -3 are drawn as they are.
  for (const auto& [value, text] : {std::pair{0.07, "+7%"},
                                    {0.55, "+55%"},
                                    {0.0701, "+8%"},
                                    {1.5, "+150%"},
                                    {-0.06, "-6%"},
                                    {-0.001, "+0%"},
                                    {1500.0, "+1500"},
                                    {-3.0, "-3"}}) {
    EXPECT_EQ(PropPopPanelCtrl::starValueText(value), text);
  }
}

TEST_F(GearPopup, ATreasureListsItsBaseItsRandomAttributesItsBuffsAndItsEngraving) {
  ShowTreasure(R"(baseId: 18000 level: 5 keyin: 1 base { attack: 100 agility: -8 }
                  random { hp_add: 0.125 hurt_add: 0.02 } buff { id: 101000 value: 0.155 } buff { id: 7 })");
  EXPECT_EQ(TextOf("PropPopPanel/Label_Fight"), "");
  EXPECT_THAT(Values("basic"), ElementsAre("5/30", "+100(Bonus+125)", "-8(Bonus-10)"));
  // hurt_add is drawn with its sign turned, 0.02 as -2%. The known buff puts its whole text in the
  // name and leaves the value empty, and buff 7 gets no row, so three rows remain.
  EXPECT_THAT(Values("jinglian"), ElementsAre("+12.5%", "-2%", ""));
  EXPECT_EQ(TextOf("PropPopPanel/Item_Jinglian[2]/Label_propName"), "Takes 15.5% less damage");
  EXPECT_EQ(TextOf("PropPopPanel/Label_Shengxing"), "Engraving");
  EXPECT_THAT(Values("Shengxing"), AllOf(Not(IsEmpty()), Each(MatchesRegex(R"(\+[0-9.]+%)"))));
  EXPECT_EQ(WidgetAt("PropPopPanel/ScrollView_infos").as<host::ScrollView>().distanceToEnd(), 0);
}

TEST_F(GearPopup, LongBuffTextsGetRoomAndAFloodOfThemIsCutShortAndScrolls) {
  auto treasure = rig::parsed<proto::BaoWu>("baseId: 18000");
  for (int count = 0; count < 5000; ++count) {
    proto::BaoWuBuff& buff = *treasure.add_buff();
    buff.set_id(102200);
    // The lowest double has 309 digits before its point, which makes the buff's text far too long
    // for one row. The row after it is left empty to give it room, and 5000 such buffs must end in
    // fewer than 100 rows.
    buff.set_value(std::numeric_limits<double>::lowest());
  }
  Show(WealthUtil::treasureToVo(treasure));
  ASSERT_GT(WidgetAt("PropPopPanel/Item_Jinglian/Label_propName").height(), Cell());
  EXPECT_EQ(TextOf("PropPopPanel/Item_Jinglian[1]/Label_propName"), "");
  EXPECT_LT(Count("PropPopPanel/Item_Jinglian"), 100);
  EXPECT_GT(WidgetAt("PropPopPanel/ScrollView_infos").as<host::ScrollView>().distanceToEnd(), 0);
}

class CostumePopup : public CharacterTest {
 protected:
  void SetUp() override {
    LogIn("suit: 101000", kWardrobe);
    Open(CtrlNames::RolePanel);
    Tap("RolePanel/Sprite_Fashion");
  }
  void Choose(int position) { Tap(concat("FashionPopNew/Item_FashionItem[", position, "]")); }
};

TEST_F(CostumePopup, EachSuitShowsItsStateItsModelAndWhatCanBePutOn) {
  // Each suit has its state, whether its cloth and its wing can be put on, and the models shown. A
  // suit that is not activated can be looked at with its wing but not worn.
  const std::tuple<const char*, bool, bool, const char*> suits[] = {
      {"On", false, false, "npc_new/11811 wing/13002"},
      {"Activated", true, true, "npc_new/11851 wing/13010"},
      {"Activated", true, false, "npc_new/101"},
      {"Not activated", false, false, "npc_new/11861 wing/13012"},
  };
  // `position` is raised in the last check of the body that uses it, so any check that needs it
  // has to stand before that one.
  for (int position = 0; const auto& [state, cloth, wing, models] : suits) {
    SCOPED_TRACE(position);
    Choose(position);
    EXPECT_EQ(TextOf("FashionPopNew/Label_state"), state);
    EXPECT_EQ(Enabled("FashionPopNew/Button_Cloth"), cloth);
    EXPECT_EQ(Enabled("FashionPopNew/Button_Wing"), wing);
    EXPECT_EQ(TextOf("FashionPopNew/Texture_Model"), models);
    EXPECT_EQ(Count("FashionPopNew/Sprite_IconSelect"), 1);
    EXPECT_TRUE(Shown(concat("FashionPopNew/Item_FashionItem[", position++, "]/Sprite_IconSelect")));
    Wait(500ms);
  }

  // Model 0 is the figure on the screen behind, and the popup's body comes after it.
  const host::Model body = scene().models().at(1);
  Tap("FashionPopNew/Texture_Model");
  EXPECT_TRUE(body.animatorFlag("State"));
  Drag("FashionPopNew/Texture_Model", 100, 0);
  EXPECT_GT(body.rotation().y, 100);

  TapAt(0, -540);
  EXPECT_EQ(sound.played.back(), "sound/close_ui");
  EXPECT_THAT(scene().models(), SizeIs(1));
}

TEST_F(CostumePopup, WearingWaitsForTheLockAndChangesTheFigureBehind) {
  Choose(1);
  // Choosing locks the popup for 500 ms, so this second choice is ignored, as is the tap to wear.
  // The request sent later is for 110000, the cloth of suit 1.
  Choose(2);
  Tap("FashionPopNew/Button_Cloth");
  EXPECT_THAT(Sent(CMD::CLOTHES_WEAR), IsEmpty());
  Wait(500ms);
  Tap("FashionPopNew/Button_Cloth");
  EXPECT_FALSE(Enabled("FashionPopNew/Button_Cloth"));
  Succeed(CMD::CLOTHES_WEAR);
  // After a success the lock lasts a full second. The wing's tap is dropped at 999 ms and sent at
  // 1000 ms.
  Wait(999ms);
  Tap("FashionPopNew/Button_Wing");
  EXPECT_THAT(Sent(CMD::CLOTHES_WEAR), SizeIs(1));
  Wait(1ms);
  Tap("FashionPopNew/Button_Wing");
  Succeed(CMD::CLOTHES_WEAR);
  EXPECT_THAT(Sent(CMD::CLOTHES_WEAR), ElementsAre(Holds("id: 110000 kind: 1"), Holds("id: 130000 kind: 1")));
  EXPECT_EQ(TextOf("RolePanel/SceneView"), "npc_new/11851 wing/13010");

  Wait(1s);
  Choose(1);
  EXPECT_EQ(TextOf("FashionPopNew/Label_state"), "On");
  EXPECT_FALSE(Enabled("FashionPopNew/Button_Wing"));
}

using MountPopup = CharacterTest;

TEST_F(MountPopup, EachMountShowsItsStateItsModelAndItsAura) {
  LogIn("", "pgsh { star: 15 horseid: 1000 horseid: 2000 curhorse: 2000 }");
  // Drops what the login sent, so that the last check sees just the popup's own requests, of which
  // there are none.
  TakeSent();
  Open(CtrlNames::HorsePop);
  EXPECT_THAT(sound.played, ElementsAre("sound/call_horse"));
  EXPECT_FALSE(Shown("HorsePop/Button_Ride"));
  EXPECT_EQ(Count("HorsePop/Item_HorseItem"), 16);
  EXPECT_THAT(SpriteOf("HorsePop/Sprite_icon"), MatchesRegex("30[1-4]"));

  // The ridden mount comes first although its id is listed second, then the other activated one,
  // then those not activated.
  const std::tuple<const char*, const char*, const char*> mounts[] = {
      {"Grey Wolf", "Riding", "horse/14010"},
      {"Chestnut Courser", "Activated", "horse/14070"},
      {"Mountain Bear", "Not activated", "horse/14020"},
  };
  for (int position = 0; const auto& [name, state, model] : mounts) {
    Tap(concat("HorsePop/Item_HorseItem[", position++, "]"));
    EXPECT_EQ(TextOf("HorsePop/Label_Name"), name);
    EXPECT_EQ(TextOf("HorsePop/Label_state"), state);
    EXPECT_EQ(TextOf("HorsePop/Texture_Model"), model);
    Wait(500ms);
  }
  Tap("HorsePop/Button_Close");
  EXPECT_THAT(scene().models(), IsEmpty());
  EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(MountPopup, ARiddenMountThatIsNotActivatedSaysSoAndWithoutMasteryThereIsNoAura) {
  // Mount 8000 is ridden but not among the activated ids, and the state follows that list. No star
  // is given either, so the aura's name stays empty.
  LogIn("", "pgsh { curhorse: 8000 }");
  Open(CtrlNames::HorsePop);
  EXPECT_EQ(TextOf("HorsePop/Label_Name"), "Fire Drake");
  EXPECT_EQ(TextOf("HorsePop/Label_state"), "Not activated");
  EXPECT_EQ(TextOf("HorsePop/Label_skillName"), "");
}

}  // namespace
}  // namespace client
