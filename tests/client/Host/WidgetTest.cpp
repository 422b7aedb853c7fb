/*
 * Exercises the widget layer on small QML screens that the tests write themselves into a temporary
 * folder. A body passes through WriteAsset, which wraps it in a Screen, and Build, which loads it
 * under the name Test and hands back the root widget. The tests then find children by name,
 * change, tap or drag them, and read back geometry, text or pixels. Complaints land in the shared
 * list problems, and the tests that provoke some take them out with std::exchange, leaving the
 * list empty.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "client/Common/functions.h"
#include "client/View/Base/UIInterface.h"
#include "qt/Application.h"
#include "qt/widgets/Node.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using host::Vec3;
using testing::ElementsAre;
using testing::StartsWith;

// Screens written by the test itself, beside the real theme and art.
class Widgets : public rig::ClientTest {
 protected:
  // The links are made from the old assetsDir, so they must come before it is pointed at the
  // temporary folder. Restart comes last, when the folder is complete. The theme link is what lets
  // the import of "../theme" in WriteAsset resolve.
  Widgets() {
    for (const char* folder : {"theme", "atlas"})
      QFile::link(assetsDir + '/' + folder, assets_.filePath(folder));
    QDir(assets_.path()).mkdir("screens");
    assetsDir = assets_.path();
    Restart();
  }

  void WriteAsset(const QString& name, const std::string& body) const {
    QFile file(assets_.filePath("screens/" + name + ".qml"));
    file.open(QIODevice::WriteOnly);
    file.write(concat("import Companion\nimport \"../theme\"\nScreen {\n", body, "\n}").c_str());
  }

  // The callback writes to the local root, so the screen must have loaded before this returns.
  // Settle sees to that, while load keeps the subscription alive until the end of the function.
  host::Widget Build(const std::string& body) {
    WriteAsset("Test", body);
    host::Widget root;
    const Subscription load =
        stage().OnCreateOPLogic("Test", [&](const host::Widget& built) { root = built; });
    Settle();
    return root;
  }

 private:
  // Each test has a folder of its own, removed with the fixture, so one test's Test.qml never
  // reaches another.
  QTemporaryDir assets_;
};

// kName must equal the name of the Template in the asset, and kUIName the name under which Build
// loads the screen.
struct Item_Row : UIItemBase<host::Widget> {
  static constexpr std::string_view kName = "Item_Row";
  static constexpr std::string_view kUIName = "Test";
  explicit Item_Row(const host::Object& clone) { m_OPLogicBase = clone.as<host::Widget>(); }
};

TEST_F(Widgets, ABrokenAssetGivesOneErrorWithItsPlace) {
  // The property wdith does not exist, so this asset fails to load, and the error carries file and
  // line. The empty FloatUI below does parse and fails later, on a missing child, hence without a
  // line.
  WriteAsset("UpdatePanel", "Sprite { wdith: 3 }");
  Open(CtrlNames::UpdatePanel);
  EXPECT_FALSE(Shown("UpdatePanel"));
  WriteAsset("FloatUI", "");
  Open(CtrlNames::FloatUI);
  EXPECT_THAT(std::exchange(problems, {}),
              ElementsAre(StartsWith("UpdatePanel.qml:4: "), "FloatUI.qml: no child named Label_tips"));
}

TEST_F(Widgets, HandlesOutliveTheirObjects) {
  const host::Widget root =
      Build(R"(Widget { name: "A"; Widget { Body { name: "X"; text: "deep" } } } Body { name: "X" })");
  // Two bodies are named X. The one inside A is found, although the other lies nearer to the root,
  // because A comes first in the asset.
  const auto deep = root.find("X").as<host::Label>();
  EXPECT_EQ(deep.text(), "deep");
  LayerFunc(root, 8);
  EXPECT_EQ(deep.layer(), 8);

  // Destruction takes effect only in Settle, so the handle still holds right after the call.
  // Afterwards it turns false, writing to it does nothing and reading gives an empty text.
  root.find("A").destroy();
  EXPECT_TRUE(deep);
  Settle();
  deep.setText("too late");
  EXPECT_FALSE(deep);
  EXPECT_EQ(deep.text(), "");
  EXPECT_EQ(root.children().size(), 1);
}

TEST_F(Widgets, LayoutsCanBeReadRightAfterAChange) {
  const host::Widget root = Build(R"(
    Table {
      padding: 5
      Paragraph { name: "Text"; width: 200; fontSize: 25 }
      Grid { name: "Grid"; columns: 2; cellWidth: 50; cellHeight: 40
             Template { name: "Item_Row"; Widget { width: 40; height: 30 } } }
    })");
  const auto rows = UIInterface::OnCreateItems<Item_Row>(root, 3);
  // With two columns of 50 by 40, the third row is first in the second line, at (0, -40). Once row
  // 0 is hidden it moves up to second place, at (50, 0). No Settle runs in between.
  EXPECT_EQ(rows[2].m_OPLogicBase.position(), (Vec3{0, -40}));
  rows[0].SetVisible(false);
  EXPECT_EQ(rows[2].m_OPLogicBase.position(), (Vec3{50, 0}));

  const auto text = root.find("Text").as<host::Label>();
  text.setText("one\ntwo\nthree");
  EXPECT_EQ(text.height(), 96);
  // The grid stands below the text, so its place already counts the 96 of the three lines just
  // set.
  EXPECT_EQ(root.find("Grid").y(), -(5 + 96 + 10 + 15));
}

TEST_F(Widgets, AListScrollsWithinItsContentAndADragIsNoTap) {
  const host::Widget root = Build(R"(
    ScrollView { name: "List"; width: 300; height: 300
      Grid { columns: 1; Template { name: "Item_Row"; Button { width: 300; height: 100 } } } })");
  std::vector<int> tapped;
  // The index is captured by value, since each handler runs long after the loop has moved on.
  for (int index = 0; index < 10; ++index)
    root.cloneItem("Item_Row").onTap([&, index] { tapped.push_back(index); });
  const auto list = root.find("List").as<host::ScrollView>();
  // Ten rows of 100 make 1000, of which the view shows 300, leaving 700.
  EXPECT_EQ(list.distanceToEnd(), 700);

  Drag("Test/List", 0, -200);
  EXPECT_EQ(list.distanceToEnd(), 500);
  // Scrolled by 200, the view shows 200 to 500, and its middle at 350 lies in row 3.
  TapAt(0, 0);
  TapAt(0, 200);  // a row lies there, outside the view
  // Only 200 lies above, so a drag of 500 stops at the start, again 700 from the end.
  Drag("Test/List", 0, 500);
  EXPECT_EQ(list.distanceToEnd(), 700);
  Tap("Test/Item_Row[9]");
  EXPECT_THAT(tapped, ElementsAre(3, 9));
}

TEST_F(Widgets, ADisabledButtonSwallowsTapsAndAnUntappableOneLetsThemThrough) {
  const host::Widget root =
      Build(R"(GoldButton { name: "Below" } Button { name: "Above"; width: 20; height: 20 })");
  std::string tapped;
  root.find("Below").onTap([&] { tapped += 'b'; });
  const auto above = root.find("Above").as<host::Button>();
  above.onTap([&] { tapped += 'a'; });
  // The button reaches 10 from the centre, so this tap is 20 past its edge and still counts as
  // 'a'. The next tap is swallowed, and the last one falls through to 'b'.
  TapAt(30, 0);  // beside the drawing, within a finger's width
  above.setEnabled(false);
  TapAt(0, 0);
  above.setTappable(false);
  TapAt(0, 0);
  EXPECT_EQ(tapped, "ab");
}

TEST_F(Widgets, ARichLabelWrapsAroundItsFaces) {
  const host::Widget root =
      Build(R"(Body { name: "Model" } Sprite { name: "Face"; atlas: "faces"; width: 40; active: false })");
  const auto build = [&](const char* text, double width) {
    return root.find("Model").as<host::Label>().CreateRichUILabel(text, width,
                                                                  root.find("Face").as<host::Sprite>());
  };
  // The face adds its own width of 40 to that of the two letters.
  EXPECT_NEAR(build("a$05b", 500).width(), build("ab", 500).width() + 40, 2);
  const host::Label wrapped = build("$01[img src='02']$03", 100);
  // Two faces of 40 fit into 100 and the third wraps, giving two lines of 40. Its centre is then
  // 20 from the left and 40 + 20 = 60 down.
  EXPECT_EQ(wrapped.height(), 80);
  ASSERT_EQ(wrapped.children().size(), 3);
  EXPECT_EQ(wrapped.children()[2].as<host::Sprite>().spriteName(), "03");
  EXPECT_EQ(wrapped.children()[2].position(), (Vec3{20, -60}));
}

// Wrapping cannot break a letter, however many marks it carries; what does not fit is cut at the room's edge.
TEST_F(Widgets, ALetterWiderThanItsRoomIsCutAtTheEdge) {
  const host::Widget root = Build(R"(
    Body { name: "Model" }
    Body { name: "Name"; pivot: Widget.TopLeft; posY: -200; maxWidth: 200 }
    Sprite { name: "Face"; atlas: "faces"; width: 40; active: false })");
  // Combining marks join the letter before them, so all 61 characters form one unit with no place
  // to break.
  std::string letter = "b";
  for (int mark = 0; mark < 60; ++mark) letter += "\u20dd";
  const host::Label wrapped = root.find("Model").as<host::Label>().CreateRichUILabel(
      letter, 100, root.find("Face").as<host::Sprite>());
  wrapped.setActive(true);
  const auto name = root.find("Name").as<host::Label>();
  name.setText(letter);
  EXPECT_EQ(wrapped.width(), 100);
  EXPECT_EQ(name.width(), 200);
  for (const char* path : {"Test/Model[1]", "Test/Name"}) {
    const QRectF box = NodeAt(path)->mapRectToScene(NodeAt(path)->box());
    EXPECT_GT(LightPixelsIn(box), 0) << path;
    // The strip starts 2 past the right edge, so it catches ink that spills out of the box.
    EXPECT_EQ(LightPixelsIn(QRectF(box.right() + 2, box.top(), 400, box.height())), 0) << path;
  }
}

// A face's stand-in is a blank as wide as the face, which must cover it and no letter.
TEST_F(Widgets, FacesStandOverTheirPlacesInEitherDirection) {
  const host::Widget root =
      Build(R"(Body { name: "Model" } Sprite { name: "Face"; atlas: "faces"; width: 40; active: false })");
  for (const char* text : {"$01abc$02", "אבג$01דהו$02 end", "ab אב$01גד cd$02", "אבג cd$01ef הו$02"}) {
    host::Label label = root.find("Model").as<host::Label>().CreateRichUILabel(
        text, 600, root.find("Face").as<host::Sprite>());
    label.setActive(true);
    const QRectF box = NodeAt("Test/Model[1]")->mapRectToScene(NodeAt("Test/Model[1]")->box());
    // The places are recorded before the faces are hidden. After that, light inside them can come
    // only from letters.
    std::vector<QRectF> faces;
    for (int index = 0; index < Count("Test/Face"); ++index) {
      const qthost::Node* node = NodeAt(concat("Test/Face[", index, "]"));
      faces.push_back(node->mapRectToScene(node->box()));
    }
    ASSERT_EQ(faces.size(), 2) << text;
    for (const host::Object& face : label.children()) face.setActive(false);
    for (const QRectF& face : faces) {
      EXPECT_TRUE(box.contains(face)) << text;
      // Two pixels are left out on each side, so the soft edge of a neighbouring letter does not
      // count.
      EXPECT_EQ(LightPixelsIn(face.adjusted(2, 2, -2, -2)), 0) << text;
    }
    // The label goes before the next text is built, so that the new one is Model[1] again and its
    // faces are the only two.
    label.destroyImmediate();
    Settle();
  }
}

TEST_F(Widgets, ASpriteNameCannotReachOutsideItsAtlas) {
  Build(R"(Sprite { atlas: "items"; sprite: "../ui/logo"; width: 50; height: 50 })");
  // Grabbing the window forces the screen to be drawn, before the problems are read.
  application->stage().window().grabWindow();
  EXPECT_THAT(std::exchange(problems, {}), ElementsAre("The atlas items has no sprite ../ui/logo"));
}

}  // namespace
}  // namespace client
