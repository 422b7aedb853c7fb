/*
 * Opens alerts, tips and reward popups through the interface manager and checks what is shown,
 * which callbacks run and which problems are reported. Screens load asynchronously, so several
 * tests call Settle before they look, or leave it out on purpose to act on a screen that is still
 * loading. The rest covers how list items find their owner, and how reward and tip texts follow
 * from the item table and the player's level.
 */
#include "client/Logic/Alert.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"
#include "client/View/UI/BonusPop.h"
#include "client/View/UI/PanelTest.h"
#include "qt/widgets/Sprites.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using Popups = rig::ClientTest;

TEST_F(Popups, OnlyOkRunsTheAlertsCallbackAndASecondAlertIsDropped) {
  std::string called;
  Alert::Show(
      "first", [&] { called += "first"; }, /*hasClose=*/true);
  // The first alert is still loading here, and that is enough for this one to be dropped: after
  // Settle a single text is found.
  Alert::Show("second", [&] { called += "second"; });
  Settle();
  EXPECT_THAT(TextsOf("AlertPanel/Label_Content"), ElementsAre("first"));
  Tap("AlertPanel/Button_Close");
  EXPECT_EQ(called, "");

  // Records whether the panel is still up when the callback runs. It is, so OK runs the callback
  // before it closes the alert.
  Alert::Show("third", [&] { called += Shown("AlertPanel") ? "third, while open" : "third"; });
  Settle();
  Tap("AlertPanel/Button_OK");
  EXPECT_EQ(called, "third, while open");
  EXPECT_THAT(sound.played, ElementsAre("sound/close_ui", "sound/close_ui"));
}

TEST_F(Popups, AScreenClosedWhileItLoadsNeverShows) {
  Alert::Show("dropped");
  // Cancels the load. Otherwise the first alert would still appear, or would cause the next one to
  // be dropped as a second.
  UIManager::CloseUI(CtrlNames::AlertPanel);
  Alert::Show("kept");
  Settle();
  EXPECT_THAT(TextsOf("AlertPanel/Label_Content"), ElementsAre("kept"));

  Open(CtrlNames::SweepPanel);
  UIManager::CloseUI(CtrlNames::SweepPanel);
  // Both lines come from SweepPanel, which has no controller to open and so nothing to close.
  // Closing the alert while it was loading is not reported as a problem.
  EXPECT_THAT(problems, ElementsAre("SweepPanelCtrl required", "CloseUI no Find named == SweepPanel"));
}

// Notes, as it closes, whether the manager can still find it by its name.
struct ClosingProbe final : PanelTest {
  void OnClose() override {
    foundWhileClosing() = UIManager::GetUI(CtrlNames::PanelTest) == this;
    UIManager::CloseUI(CtrlNames::PanelTest);  // closing again from inside OnClose changes nothing
  }
  // Held in a static because the manager creates the probe, so the test has no object of its own
  // to ask. An empty value means that OnClose has not run; it outlives a test, so it must be reset
  // before use.
  static std::optional<bool>& foundWhileClosing() {
    static std::optional<bool> found;
    return found;
  }
};

TEST_F(Popups, AScreenCanStillBeFoundByItsNameWhileItCloses) {
  ClosingProbe::foundWhileClosing().reset();
  // Puts the probe in place of the screen usually opened under this name.
  UIManager::get().Define<ClosingProbe>(CtrlNames::PanelTest);
  Open(CtrlNames::PanelTest);
  Settle();
  UIManager::CloseUI(CtrlNames::PanelTest);
  EXPECT_EQ(ClosingProbe::foundWhileClosing(), true);
  EXPECT_EQ(UIManager::GetUI(CtrlNames::PanelTest), nullptr);
  // The repeated close from inside OnClose must not be reported as a close of an unknown screen.
  EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(Popups, AListItemBelongsToTheScreenThatMadeItOrElseToTheOneOpenUnderItsViewsName) {
  Open(CtrlNames::BonusPop);
  Open(CtrlNames::PanelTest);
  Settle();
  const UIBase* popup = UIManager::GetUI(CtrlNames::BonusPop);
  const UIBase* other = UIManager::GetUI(CtrlNames::PanelTest);
  ASSERT_TRUE(popup && other);

  // The last argument names the owner outright, and it wins although the item is created under the
  // other screen's object.
  const auto owned =
      UIInterface::OnCreateItems<BonusPop::Item_bonus>(popup->GetSelfGameObj(), 1, 1, 0, 0, other);
  const auto unowned = UIInterface::OnCreateItems<BonusPop::Item_bonus>(popup->GetSelfGameObj(), 2);
  EXPECT_EQ(owned[0].m_bindUIBase, other);
  for (const auto& item : unowned) {
    EXPECT_EQ(item.m_bindUIBase, popup);
    EXPECT_EQ(item.name, "Item_bonus");
  }
  // Each item's widgets are those inside its own clone.
  unowned[0].Label_num.setText("7");
  // Index 0 is the owned item made first, so the two unowned ones are 1 and 2. Only the first of
  // these had its label set.
  EXPECT_THAT(TextsOf("BonusPop/Item_bonus[1]/Label_num"), ElementsAre("7"));
  EXPECT_THAT(TextsOf("BonusPop/Item_bonus[2]/Label_num"), ElementsAre(""));
}

TEST_F(Popups, FloatingTipsShowTogetherAndGoByThemselves) {
  Alert::Float("one");
  Wait(1s);
  Alert::Float("two");
  Settle();
  EXPECT_THAT(TextsOf("FloatUI"), ElementsAre("one", "two"));
  // The first tip is now about 2.5 seconds old and gone, while the second, about 1.5 seconds old,
  // remains. One more second brings the second to the same age.
  Wait(1500ms);
  EXPECT_THAT(TextsOf("FloatUI"), ElementsAre("two"));
  Wait(1s);
  EXPECT_FALSE(Shown("FloatUI"));
}

TEST_F(Popups, RewardsAreListedInOrderInTheEditionsAtlas) {
  UseChinaEdition();
  // Entries are separated by "|" and their fields by ":". The first count, 14400000000, does not
  // fit in 32 bits and must still be shown in full.
  const auto rewards = WealthUtil::costStrToArr("1:0:14400000000|20:11110:2");
  Alert::showGetItemsDisplayPanel(rewards);
  Settle();
  EXPECT_THAT(TextsOf("BonusPop/Item_bonus"),
              ElementsAre(rewards[0].showName() + "\n14400000000", rewards[1].showName() + "\n2"));
  for (const auto& [row, sprite] :
       {std::pair(0, std::string("1")), {1, concat(StcMgr::getItemVo(11110)->icon)}}) {
    const std::string icon = concat("BonusPop/Item_bonus[", row, "]/Sprite_icon");
    EXPECT_EQ(SpriteOf(icon), sprite);
    // The cast gives null if the node is no sprite, so the assertion has to come before the atlas
    // is read.
    const auto* drawn = qobject_cast<const qthost::Sprite*>(NodeAt(icon));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->atlas().toStdString(), "items_cn") << icon;
  }
  Tap("BonusPop/Button_OK");
  EXPECT_FALSE(Shown("BonusPop"));
}

TEST_F(Popups, TheTipTellsWhetherThePlayerMayUseAnItem) {
  const auto items = StcMgr::getItemTable();
  // Picks a table row that suits the checks below: a required level above 1 leaves room for a
  // player one level short, and a price other than "0" is needed for the sales part.
  const auto gear = std::ranges::find_if(items, [](const StcItemVo& item) {
    return item.kind == 1 && item.need_level > 1 && item.extend_1 != 0 && item.sell_price != "0";
  });
  ASSERT_NE(gear, items.end());
  // A player one level short gets the first colour and one exactly at the required level gets the
  // second, so reaching the level is enough.
  for (const auto& [levelsShort, color] : {std::pair(1, "[ff3000]"), {0, "[06ff00]"}}) {
    PlayerModel::get().level = static_cast<int>(gear->need_level) - levelsShort;
    Open(CtrlNames::TipItemPanel, WealthUtil::createItemVo(gear->id, 1));
    EXPECT_EQ(MarkupOf("TipItemPanel/Label_UseLevel"),
              concat(color, "Required level: ", gear->need_level, "[-]"));
    EXPECT_THAT(TextOf("TipItemPanel/Label_Type"), StartsWith("Set "));
    EXPECT_TRUE(Shown("TipItemPanel/Trans_SalesInfo") && !Shown("TipItemPanel/Trans_SalesNo"));
    Tap("TipItemPanel/Label_Content");
    EXPECT_FALSE(Shown("TipItemPanel"));
  }
}

TEST_F(Popups, TheTipOfACurrencyHasNoPriceAndThatOfAnUnknownItemStaysAway) {
  Open(CtrlNames::TipItemPanel, WealthUtil::createItemVo(424242, 1));
  EXPECT_FALSE(Shown("TipItemPanel"));
  EXPECT_THAT(problems, Contains("ID error: No 424242 in Table [static_item]"));

  // A default-constructed value names nothing that can be shown, so the tip stays closed for it as
  // well.
  Open(CtrlNames::TipItemPanel, WealthVo{});
  EXPECT_FALSE(Shown("TipItemPanel"));

  Open(CtrlNames::TipItemPanel, WealthUtil::createWealthVo(WealthConsts::DIAMOND, 0, 5));
  EXPECT_TRUE(Shown("TipItemPanel/Trans_SalesNo") && !Shown("TipItemPanel/Trans_SalesInfo"));
  // A text that cannot be found is shown with the prefix "language:", so its absence means that no
  // label fell back to its bare id.
  EXPECT_THAT(TextOf("TipItemPanel"), Not(testing::HasSubstr("language:")));
}

}  // namespace
}  // namespace client
