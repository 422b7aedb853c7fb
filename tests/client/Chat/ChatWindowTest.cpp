/*
 * Drives the chat window end to end through a test client: server messages go in through Receive,
 * taps and typing go in by widget path, and the results are read from widget texts and rectangles,
 * sent messages, logged problems, played sounds and drawn pixels. The fixture fills the player's
 * data in its constructor, so a test body starts with the own id already received. Talks built by
 * said and linked then pass through Hear or HearBacklog, live or as a batch. A test has to show
 * the window before it uses a path inside it, and has to open the history before it reads bubbles
 * with InView.
 */
#include <QByteArray>
#include <QCoreApplication>
#include <QKeyEvent>

#include "client/Common/PeerWarnings.h"
#include "client/Controller/Chat/GameChatRenderCtrl.h"
#include "client/Controller/Chat/GameChatWindowCtrl.h"
#include "client/Model/Chat/ChatModel.h"
#include "client/Model/Chat/ChatUtils.h"
#include "client/Model/InitData.h"
#include "proto/notice.pb.h"
#include "proto/player.pb.h"
#include "qt/Application.h"
#include "qt/widgets/Input.h"
#include "qt/widgets/ScrollView.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using rig::Holds;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// This is 2^53 + 1, the first whole number a double cannot hold. Were the id to pass through a
// double it would round to 9007199254740992, which is the stranger's id that said uses by default,
// and the tests on own messages would fail.
constexpr int64_t kOwnId = 9007199254740993;
const std::string kTicker = "GameChatWindow/Trans_PanelContent1/Label_TextMini";
const std::string kBubbleText = "GameChatRender/Label_TextArea";
const std::string kLongText = "A long story that goes on and on, far past the end of the ticker's strip";

// The sender decides the name too: the own id gives Aria, any other id gives Nyx. Without a sender
// the talk is a stranger's, which matters because the ticker and the side a bubble stands on
// depend on it.
proto::PublicTalkNotify said(const std::string& text, int channel = ChatConsts::WORLD,
                             int64_t sender = kOwnId - 1) {
  proto::PublicTalkNotify talk;
  talk.set_pindao(channel);
  talk.set_name(sender == kOwnId ? "Aria" : "Nyx");
  talk.set_playerid(sender);
  talk.mutable_content()->set_content(text);
  return talk;
}

// The marker lands in the second field of the wire text, after the ^#@ separator. The word
// "unseen" must never reach a widget: a sound link replaces it and a broken link drops the whole
// message. The payload may hold raw bytes.
proto::PublicTalkNotify linked(const std::string& marker, const std::string& payload = "") {
  proto::PublicTalkNotify talk = said("unseen^#@" + marker);
  talk.mutable_content()->set_extracontent(payload);
  return talk;
}

// Qt puts the length in front of the stream.
std::string zipped(const std::string& bytes) {
  // Dropping those four bytes leaves a bare zlib stream.
  return qCompress(QByteArray::fromStdString(bytes)).mid(4).toStdString();
}

class ChatWindow : public rig::ClientTest {
 protected:
  ChatWindow() { Fill(); }

  void Fill() { Receive(CMD::GET_PLAYER_ONLINE_DATA, concat("playerInfo { player { id: ", kOwnId, " } }")); }
  void ShowWindow() {
    GameChatWindowCtrl::ShowChatWindow();
    // The window loads after the call returns, so without settling the next tap could come before
    // its widgets exist.
    Settle();
  }
  void OpenHistory() {
    ShowWindow();
    Tap("GameChatWindow/Button_ShowHistory");
  }
  void Hear(const proto::PublicTalkNotify& talk) { Receive(CMD::PUBLIC_TALK, talk); }
  // Both ends are included, and each number arrives as a message of its own, unlike the single
  // batch of HearBacklog.
  void HearNumbers(int first, int last) {
    for (int number = first; number <= last; ++number) Hear(said(concat(number)));
  }
  void HearBacklog(const std::vector<proto::PublicTalkNotify>& talks) {
    proto::PublicTalkMultiNotify batch;
    batch.mutable_talk()->Add(talks.begin(), talks.end());
    Receive(CMD::PUBLIC_TALK_MULTI, batch);
  }

  // The texts of the bubbles that lie wholly in the view, from the top.
  std::vector<std::string> InView() const {
    // Keyed by the top edge, so the map's order is the order on screen whatever order the widgets
    // are counted in. Two bubbles with the same top would fall together into one entry.
    std::map<double, std::string> rows;
    for (int index = 0; index < Count("GameChatRender"); ++index) {
      const std::string path = concat("GameChatRender[", index, "]/Label_TextArea");
      // A row cut by the edge of the view is left out, so the tests can name whole rows without
      // caring about a partly scrolled one.
      if (RectOf("ScrollView_TextArea").contains(RectOf(path))) rows[RectOf(path).top()] = TextOf(path);
    }
    std::vector<std::string> texts;
    for (const auto& [top, text] : rows) texts.push_back(text);
    return texts;
  }
};

// The second fill throws away the batch that came before it, so "stale" is never shown. Batches
// received after it add up until the window opens, and one that comes after the opening is
// ignored, as "late" is.
TEST_F(ChatWindow, TakesOverTheBacklogOnceEvenAfterASecondFill) {
  HearBacklog({said("stale")});
  Fill();
  HearBacklog({said("first"), said("second")});
  Succeed(CMD::PUBLIC_TALK_MULTI);
  HearBacklog({said("mine", ChatConsts::WORLD, kOwnId)});
  ShowWindow();
  // The newest message here is the player's own, and the ticker passes over it to the last one
  // from somebody else.
  EXPECT_EQ(TextOf(kTicker), "second");

  HearBacklog({said("late")});
  Succeed(CMD::PUBLIC_TALK);
  Tap("GameChatWindow/Button_ShowHistory");
  EXPECT_THAT(InView(), ElementsAre("first", "second", "mine"));
  // The late batch must not be left waiting in the cache either.
  EXPECT_THAT(ChatModel::get().cacheBeforeStart, IsEmpty());
}

TEST_F(ChatWindow, SendsTextAndFacesOnTheChannelOfTheTab) {
  OpenHistory();
  EXPECT_THAT(TextsOf("Item_Tab"), ElementsAre("All", "World", "Guild", "Battle", "Legion", "Nation"));
  Type("Input_Chat", "你好");
  Tap("Button_Face");
  EXPECT_EQ(Count("Item_Face"), 42);
  Tap("Item_Face[4]");
  EXPECT_FALSE(Shown("Trans_SelFace"));
  Tap("Button_Send");
  EXPECT_EQ(TextOf("Input_Chat"), "");
  // Sending adds no bubble by itself. A bubble comes from a received message, and no answer has
  // been received here.
  EXPECT_FALSE(Shown("GameChatRender"));

  Tap("Button_Face");
  Tap("Trans_FaceClickBack");
  EXPECT_FALSE(Shown("Trans_SelFace"));
  Tap("Item_Tab[4]");
  Type("Input_Chat", std::string(250, 'a'));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // The key goes straight to the inner editor, to show that Return sends just as the button does.
  QCoreApplication::sendEvent(qobject_cast<qthost::Input*>(NodeAt("Input_Chat"))->editor(), &enter);
  // The face's position is counted in bytes of UTF-8: the two Chinese letters take three each,
  // hence 6. Item_Face[4] is the fifth face, hence Face5. The second message shows the text of 250
  // letters cut to 200, and the fifth tab sending on channel 10.
  EXPECT_THAT(
      Sent(CMD::PUBLIC_TALK),
      ElementsAre(Holds("pindao: 0 content { content: '你好^#@png::ui_ChannelChat_Face5^#@6^#@phone' }"),
                  Holds("pindao: 10 content { content: '" + std::string(200, 'a') + "^#@^#@^#@phone' }")));
}

// One channel may feed several tabs: 44 shows under tabs 2, 5 and 0, and 45 under 5 and 0. Channel
// 6 shows under none of these three, yet it still reaches the ticker, which is why the test ends
// by closing the history.
TEST_F(ChatWindow, EachTabShowsItsOwnChannels) {
  OpenHistory();
  Tap("Item_Tab[2]");
  for (const int channel : {0, 3, 45, 44, 6}) Hear(said(concat(channel), channel));
  EXPECT_THAT(InView(), ElementsAre("3", "44"));
  Tap("Item_Tab[0]");
  EXPECT_THAT(InView(), ElementsAre("0", "3", "45", "44"));
  Tap("Item_Tab[5]");
  EXPECT_THAT(InView(), ElementsAre("45", "44"));
  Tap("Button_Close");
  EXPECT_EQ(TextOf(kTicker), "6");
}

// The small history has room for five whole rows, so after six messages the first is out of view.
// After forty messages thirty bubbles are left.
TEST_F(ChatWindow, FollowsNewMessagesUnlessTheReaderHasScrolledUp) {
  OpenHistory();
  HearNumbers(1, 6);
  EXPECT_THAT(InView(), ElementsAre("2", "3", "4", "5", "6"));
  HearNumbers(7, 40);
  EXPECT_EQ(Count("GameChatRender"), 30);
  EXPECT_THAT(InView(), ElementsAre("36", "37", "38", "39", "40"));

  // A one-line row is 42 units high, so this scrolls up by two rows, far enough that the newest
  // one leaves the view.
  Drag("ScrollView_TextArea", 0, 84);
  const auto reading = InView();
  EXPECT_THAT(reading, testing::Not(testing::Contains("40")));
  HearNumbers(41, 45);
  // Five rows were added below, yet the rows being read must not move.
  EXPECT_EQ(InView(), reading);

  Tap("Button_Scale");
  EXPECT_EQ(InView().size(), 16U);  // below the notice band
  // Changing the size jumps to the newest message, even for a reader who had scrolled up.
  EXPECT_EQ(InView().back(), "45");
  Tap("Button_Close");
  HearNumbers(46, 80);
  Tap("Button_ShowHistory");
  // The history reopens at the size it had when closed, and at its end, with the messages heard
  // meanwhile.
  EXPECT_EQ(WidgetAt("Trans_ShowHistory/Sprite_Bg").height(), 800);
  EXPECT_EQ(InView().back(), "80");
}

// Loading ends some time after LoadUI returns, and its callback shows the bubble. The second half
// disposes of the controller before that moment, so the callback must not bring an object to life
// for it.
TEST_F(ChatWindow, ADisposedBubbleIsGoneAndOneStillLoadingNeverArrives) {
  GameChatRenderCtrl loaded;
  loaded.LoadUI([&] { loaded.Show(); });
  Settle();
  ASSERT_TRUE(loaded.gameObject());
  EXPECT_EQ(Count("GameChatRender"), 1);
  loaded.Dispose();
  EXPECT_FALSE(loaded.gameObject());

  GameChatRenderCtrl loading;
  loading.LoadUI([&] { loading.Show(); });
  loading.Dispose();
  Settle();
  EXPECT_FALSE(loading.gameObject());
  EXPECT_EQ(Count("GameChatRender"), 0);
}

// A row is 620 units wide. A stranger's row starts with the name at its left edge, and an own row
// ends with the name at its right edge, with the same gap of 17 between name and text.
TEST_F(ChatWindow, OwnBubblesAreMirroredAndFacesTakeTheirRoom) {
  OpenHistory();
  Hear(said("ab"));
  Hear(said("a$05$12b", ChatConsts::WORLD, kOwnId));
  const auto part = [&](int bubble, const char* name) {
    return RectOf(concat("GameChatRender[", bubble, "]/", name));
  };
  EXPECT_EQ(part(0, "Label_TextArea").left(), part(0, "Label_Name").right() + 17);
  EXPECT_EQ(part(1, "Label_Name").right(), part(0, "Label_Name").left() + 620);
  EXPECT_EQ(part(1, "Label_TextArea").right(), part(1, "Label_Name").left() - 17);
  // The background comes within 12 units of the name and the text within 17, so a margin of 5
  // stays between the text and the edge of its background.
  EXPECT_EQ(part(1, "Sprite_Bg").right(), part(1, "Label_Name").left() - 12);
  EXPECT_EQ(SpriteOf("GameChatRender[1]/Sprite_EmojiIcon[1]"), "12");
  const QRectF face = part(1, "Sprite_EmojiIcon[0]");
  EXPECT_NEAR(part(1, "Sprite_EmojiIcon[1]").left(), face.right(), 0.1);
  // Both bubbles hold the letters a and b, so the whole difference in width must be the room kept
  // for the two faces.
  EXPECT_NEAR(part(1, "Label_TextArea").width(), part(0, "Label_TextArea").width() + 2 * face.width(), 1);
}

// A full history of long messages would otherwise hold a texture for every bubble.
TEST_F(ChatWindow, OnlyBubblesNearTheViewHoldTheirPictures) {
  OpenHistory();
  for (int number = 1; number <= 30; ++number) Hear(said(concat(number, " ", kLongText, " ", kLongText)));
  // Both references are used again after the history is closed, so this test relies on closing to
  // hide the bubbles and not to destroy them.
  const qthost::Node& oldest = *NodeAt("GameChatRender[0]/Label_TextArea");
  const qthost::Node& newest = *NodeAt("GameChatRender[29]/Label_TextArea");
  // Grabbing the window forces a frame. Each check follows one, since what a bubble holds is
  // settled by the drawing.
  const auto draw = [&] { application->stage().window().grabWindow(); };
  draw();
  EXPECT_TRUE(newest.holdsPicture());
  EXPECT_FALSE(oldest.holdsPicture());

  dynamic_cast<qthost::ScrollView&>(*NodeAt("ScrollView_TextArea")).scrollToStart();
  draw();
  EXPECT_TRUE(oldest.holdsPicture());
  EXPECT_FALSE(newest.holdsPicture());

  Tap("Button_Close");
  draw();
  // Closing must release the pictures as well, or a hidden history would go on holding those last
  // in view.
  EXPECT_FALSE(oldest.holdsPicture());
  Tap("Button_ShowHistory");
  draw();
  EXPECT_TRUE(newest.holdsPicture());
}

// A message many views tall is drawn only around the part of it that shows, wherever the reader is.
TEST_F(ChatWindow, ATallMessageIsDrawnOnlyNearTheView) {
  OpenHistory();
  std::string dashes;
  for (int count = 0; count < 400; ++count) dashes += "⸻";
  Hear(said(dashes));
  Hear(said("after"));
  auto& view = dynamic_cast<qthost::ScrollView&>(*NodeAt("ScrollView_TextArea"));
  const qthost::Node& tall = *NodeAt("GameChatRender[0]/Label_TextArea");
  // Guards the premise: a message that almost fitted the view would satisfy the bound below
  // without testing anything.
  ASSERT_GT(tall.height(), 4 * view.height());
  // Half a view beyond each edge, and the outline's room.
  const qreal bound = 2 * view.height() + 2;
  // A failed ASSERT leaves just this lambda, so the other positions are still tried, and the trace
  // says which one failed.
  const auto drawnAround = [&](const char* where) {
    SCOPED_TRACE(where);
    application->stage().window().grabWindow();
    ASSERT_TRUE(tall.holdsPicture());
    EXPECT_LE(tall.heldPictureRect().height(), bound);
    // The part both on screen and in the message, in scene coordinates. The held picture has to
    // cover it, while the bound above keeps it from covering much more.
    const QRectF shown = view.mapRectToScene(view.box()) & tall.mapRectToScene(tall.box());
    EXPECT_TRUE(tall.mapRectToScene(tall.heldPictureRect()).contains(shown));
  };
  drawnAround("at the end");
  view.scrollToStart();
  drawnAround("at the start");
  // Five steps of 0.4 view end two views below the start. The view then reaches down to three
  // views, which is still inside a message more than four views tall.
  for (int step = 0; step < 5; ++step) view.dragBy({0, -0.4 * view.height()});
  drawnAround("in the middle");
}

// The line rests for 60 ticks, moves one unit a tick until its end shows, rests again and comes
// back. Time spent hidden or unfolded does not count towards the slide.
TEST_F(ChatWindow, ALongTickerLineSlidesToAndFroOnlyWhileItIsSeen) {
  ShowWindow();
  EXPECT_FALSE(Shown("Sprite_MiniBg_Normal"));
  Hear(said(kLongText));
  const host::Widget line = WidgetAt(kTicker);
  const double room = 516 - WidgetAt("Label_Name").width();
  EXPECT_EQ(WidgetAt("Sprite_MiniBg_Normal").width(), room);
  // After the rest of 60 ticks, five more ticks move the line by five units.
  WaitTicks(60 + 5);
  EXPECT_EQ(line.x(), -5);

  GameChatWindowCtrl::HideChatWindow();
  WaitTicks(20);
  ShowWindow();
  Tap("Sprite_MiniBg_Normal");
  WaitTicks(20);
  // Neither the 20 ticks behind the hidden window nor the 20 under the unfolded text moved the
  // line.
  EXPECT_EQ(line.x(), -5);
  EXPECT_EQ(TextOf("Trans_H_Big"), kLongText);
  EXPECT_EQ(WidgetAt("Sprite_MiniBg_Big").height(), WidgetAt("Label_TextMiniBig").height() + 10);

  Tap("Sprite_MiniBg_Big");
  // How far the line must slide for its end to show, with 10 units to spare. A line of 700 in a
  // room of 450 gives 260: from -5 it needs 255 ticks to reach -260, rests for 60, and three ticks
  // later stands at -257.
  const int overhang = static_cast<int>(line.width() + 10 - room);
  WaitTicks(overhang - 5 + 60 + 3);
  EXPECT_EQ(line.x(), 3 - overhang);

  Hear(said("short"));
  Hear(said(kLongText, ChatConsts::WORLD, kOwnId));
  EXPECT_EQ(TextOf(kTicker), "short");
  // The short line fits and the own long one never reaches the ticker, so nothing may be due at
  // the next tick. With nothing scheduled at all, the maximum stands in and the check still
  // passes.
  EXPECT_GT(scheduler.nextDue().value_or(host::Duration::max()), clock.passed + host::kTickInterval);
}

TEST_F(ChatWindow, TheNoticeBandLiesOverNoBubbleInEitherSize) {
  Open(CtrlNames::SystemNoticePanel);
  OpenHistory();
  HearNumbers(1, 30);
  Receive(CMD::EVENT_NOTIFY, "kind: 1 param { str: 'A notice for everyone' }");
  const QRectF band = RectOf("SystemNoticePanel/Sprite_Bg");
  // A rectangle without area intersects nothing, so the checks below would pass even if the notice
  // had not appeared.
  ASSERT_FALSE(band.isEmpty());
  EXPECT_FALSE(band.intersects(RectOf("ScrollView_TextArea")));
  Tap("Button_Scale");
  // The big history reaches up to the band, which covers only its frame.
  EXPECT_TRUE(band.intersects(RectOf("GameChatWindow/Sprite_Bg")));
  EXPECT_FALSE(band.intersects(RectOf("ScrollView_TextArea")));
  // Thirty rows of 42 units are 1260 high, so this drag surely reaches the top, where the oldest
  // bubble comes closest to the band.
  Drag("ScrollView_TextArea", 0, 4000);
  EXPECT_FALSE(band.intersects(RectOf("GameChatRender[0]/Sprite_Bg")));
}

TEST_F(ChatWindow, TheTabBarOpensHidesAndBringsItBack) {
  Open(CtrlNames::BottomIconPanel);
  // No settling between the two calls: hiding must also hold for a window that is still loading.
  GameChatWindowCtrl::ShowChatWindow();
  GameChatWindowCtrl::HideChatWindow();
  Settle();
  EXPECT_FALSE(Shown("GameChatWindow"));
  Tap("Toggle_fun");
  Tap("Toggle_friend");
  Tap("Button_Scale");
  Tap("Button_Face");
  Tap("Toggle_activity");
  EXPECT_FALSE(Shown("GameChatWindow"));
  Hear(said("meanwhile"));
  Tap("Toggle_fun");
  // The bar brings the window back with its history open, with no tap on Button_ShowHistory, and
  // with the message heard while it was hidden.
  EXPECT_THAT(InView(), ElementsAre("meanwhile"));
}

TEST_F(ChatWindow, TheShortcutOpensTheRetrievalWhetherMinimisedOrOpen) {
  ShowWindow();
  // The tap at the end of a round sets the state for the next one: the first round runs minimised
  // and then opens the history, the second runs with it open.
  for (const char* next : {"Button_ShowHistory", "Button_Close"}) {
    Tap("GameChatWindow/Button_Funs");
    EXPECT_EQ(TextOf("SignPanel/Label_PanelTitle"), "Retrieval");
    Tap("SignPanel/Button_Close");
    Tap(concat("GameChatWindow/", next));
  }
}

// Markup and face codes typed by a stranger must stay plain letters. In a name even a valid code
// such as $01 is left as text, so no face may appear.
TEST_F(ChatWindow, StrangersAreDrawnLetterForLetter) {
  const std::string forged = "[ff0000][url=\"event:7|1\"]Join[/url][img src='01']";
  proto::PublicTalkNotify talk = said(forged);
  talk.set_name("[b]GM$01");
  ShowWindow();
  Hear(talk);
  EXPECT_EQ(TextOf(kTicker), forged);
  Tap("Button_ShowHistory");
  EXPECT_EQ(TextOf("GameChatRender"), "[b]GM$01\n" + forged);
  EXPECT_FALSE(Shown("Sprite_EmojiIcon"));

  // A name and a text of 1,048,576 letters each must be cut short, or the bubble would run off the
  // canvas or grow past the height of the big history.
  talk = said(std::string(1 << 20, 'W'));
  talk.set_name(talk.content().content());
  Hear(talk);
  EXPECT_LE(RectOf("GameChatRender[1]/Sprite_Bg").right(), host::kCanvasWidth);
  EXPECT_LT(RectOf("GameChatRender[1]/Sprite_Bg").height(), 800);
}

// U+202E makes the text after it run from right to left, so a name holding it could reverse the
// words around it. Such direction marks are removed and not turned into blanks: "Nyx" and "olleh
// done" keep no extra spaces.
TEST_F(ChatWindow, StrangersCannotTurnOurWordsAround) {
  const std::string help = ChatUtils::parseContent(linked("AM_HELP_REVENGE_CHAT_KIND:2030007:\u202eBob")).txt;
  EXPECT_THAT(help, HasSubstr("Bob is raiding"));
  EXPECT_THAT(help, Not(HasSubstr("\u202e")));

  proto::PublicTalkNotify talk = said("\u2067olleh\u202c \u200fdone\u061c");
  talk.set_name("\u202eNyx\u2066");
  ShowWindow();
  Hear(talk);
  EXPECT_EQ(TextOf("GameChatWindow/Label_Name"), "Nyx");
  EXPECT_EQ(TextOf(kTicker), "olleh done");
}

TEST_F(ChatWindow, AStrangersTextKeepsToItsRoomWhateverItHolds) {
  // U+20DD draws a circle around the letter before it. Hundreds of them on one letter count as a
  // long text but can pile up in a single place, where wrapping by letters is no help.
  const auto marked = [](const char* letter, int marks) {
    std::string text = letter;
    for (int mark = 0; mark < marks; ++mark) text += "\u20dd";
    return text;
  };
  proto::PublicTalkNotify talk = said(marked("b", 399));
  talk.set_name(marked("n", 39));
  ShowWindow();
  Hear(talk);
  Tap("Sprite_MiniBg_Normal");
  EXPECT_LT(RectOf("Label_TextMiniBig").right(), RectOf("Button_Funs").left());
  EXPECT_LE(RectOf("GameChatWindow/Label_Name").width(), 200);
  Tap("Sprite_MiniBg_Big");

  Tap("Button_ShowHistory");
  Hear(said(marked("b", 60), ChatConsts::WORLD, kOwnId));
  const auto part = [&](int bubble, const char* name) {
    return RectOf(concat("GameChatRender[", bubble, "]/", name));
  };
  // Taken from the stranger's bubble, whose name begins the row. In the own bubble the name stands
  // at the other end.
  const double rowStart = part(0, "Label_Name").left();
  EXPECT_LE(part(0, "Label_Name").width(), 200);
  for (const char* name : {"Label_TextArea", "Sprite_Bg"}) {
    for (const int bubble : {0, 1}) {
      EXPECT_GE(part(bubble, name).left(), rowStart) << name << bubble;
      EXPECT_LE(part(bubble, name).right(), rowStart + 620) << name << bubble;
    }
  }
}

// Each face lies over its stand-in, a blank as wide as the face, and over no letter.
TEST_F(ChatWindow, FacesStandWhereTheyWereWrittenInHebrewAndMixedText) {
  const auto expectFacesOnBlanks = [&](const std::string& label) {
    const std::string faces = concat(label, "/Sprite_EmojiIcon");
    ASSERT_EQ(Count(faces), 2) << label;
    std::vector<QRectF> places;
    // The places are measured before the faces are hidden. Hiding them then uncovers what the
    // label itself drew beneath.
    for (int face = 0; face < 2; ++face) places.push_back(RectOf(concat(faces, "[", face, "]")));
    for (const host::Object& face : WidgetAt(label).children()) face.setActive(false);
    for (const QRectF& place : places) {
      EXPECT_GE(place.left(), RectOf(label).left()) << label;
      EXPECT_LE(place.right(), RectOf(label).right()) << label;
      // Two units are taken off each side, so the edge of a neighbouring letter does not count as
      // text under the face.
      EXPECT_EQ(LightPixelsIn(place.adjusted(2, 2, -2, -2)), 0) << label;
    }
  };
  ShowWindow();
  // One text runs mainly from right to left and the other from left to right with Hebrew inside.
  // In both, the order on screen differs from the order in memory, so a place worked out from the
  // width of the preceding letters would be wrong.
  for (const char* text : {"אבג$01דהו$02 end", "ab אב$01גד cd$02"}) {
    Hear(said(text));
    expectFacesOnBlanks(kTicker);
  }
  Tap("Button_ShowHistory");
  expectFacesOnBlanks("GameChatRender[0]/Label_TextArea");
  expectFacesOnBlanks("GameChatRender[1]/Label_TextArea");
}

// A face code takes three letters and the input holds 200. After 197 letters it just fits, while
// after 199 it would need 202, and nothing is added, not even part of the code. The face list
// closes in both cases.
TEST_F(ChatWindow, AFaceThatNoLongerFitsAddsNothing) {
  OpenHistory();
  for (const std::size_t typed : {197, 199}) {
    Type("Input_Chat", std::string(typed, 'a'));
    Tap("Button_Face");
    Tap("Item_Face[4]");
    EXPECT_FALSE(Shown("Trans_SelFace"));
  }
  EXPECT_EQ(TextOf("Input_Chat"), std::string(199, 'a'));
  Type("Input_Chat", std::string(197, 'a'));
  Tap("Button_Face");
  Tap("Item_Face[41]");
  EXPECT_EQ(TextOf("Input_Chat"), std::string(197, 'a') + "$42");
}

TEST_F(ChatWindow, LinksReplaceTheTextAndBrokenOnesLeaveNoTrace) {
  const std::string sword = rig::parsed<proto::Item>("itemId: 16110").SerializeAsString();
  const std::string treasure = rig::parsed<proto::BaoWu>("baseId: 18030").SerializeAsString();
  // In the raid links the millions give the mine area and the next two digits the hill: 6030007 is
  // area 6, hill 3, and 10007 is area 0, hill 1.
  const std::pair<proto::PublicTalkNotify, std::string> sound[] = {
      {linked("baowu,item", zipped(sword)), "event:4|16110"},
      {linked("baowu", zipped(treasure)), "event:4|18030"},
      {linked("TeamGuajiInvite:41"), "event:7|41"},
      {linked("battlefieldInviteKind:88"), "event:10|88"},
      {linked("AMStealSendChatKind:2030007"), "event:13|2030007"},
      {linked("AMStealSendChatKind:10007"), "Old Diggings, Hill 1"},
      {linked("AMStealSendChatKind:6030007"), "World's Root, Hill 3"},
      {linked("AM_HELP_REVENGE_CHAT_KIND:2030007:Corvin"), "Corvin is raiding"},
  };
  for (const auto& [talk, shown] : sound) {
    EXPECT_THAT(ChatUtils::parseContent(talk),
                AllOf(Field(&ChatUtils::ParsedContent::type, ChatUtils::NORMAL_CONTENT),
                      Field(&ChatUtils::ParsedContent::txt, HasSubstr(shown))));
  }

  OpenHistory();
  // These fail at different stages: no payload, one that is not compressed, one that unpacks to no
  // valid item or to nothing, one that unpacks to over 70,000 bytes, a missing or non-numeric
  // argument, the lowest 64-bit number, which cannot be negated, places without a name, and a call
  // for help that lacks its name.
  for (const auto& broken :
       {linked("item"), linked("item", sword), linked("item", zipped("\xFF\xFF")), linked("item", zipped("")),
        linked("baowu", zipped("")), linked("item", zipped(sword + std::string(70'000, '\x18'))),
        linked("TeamGuajiInvite"), linked("battlefieldInviteKind:x"),
        linked("AMStealSendChatKind:-9223372036854775808"), linked("AMStealSendChatKind:20030007"),
        linked("AMStealSendChatKind:7010007"), linked("AMStealSendChatKind:8010007"),
        linked("AM_HELP_REVENGE_CHAT_KIND:7010007:Corvin"), linked("AM_HELP_REVENGE_CHAT_KIND:2030007")}) {
    Hear(broken);
  }
  // A sound message at the end shows that the window still takes messages, so the missing bubbles
  // are not due to a window that stopped listening.
  Hear(said("still here"));
  EXPECT_THAT(TextsOf(kBubbleText), ElementsAre("still here"));
}

// Counted by what broke, not by who sent it: a stranger may send from many names.
TEST_F(ChatWindow, AFloodOfBrokenMessagesWritesEachReasonOnceAndThenHowOften) {
  constexpr int kFlood = 50;
  ShowWindow();
  problems.clear();
  for (int sent = 0; sent < kFlood; ++sent) {
    proto::PublicTalkNotify raid = linked("AMStealSendChatKind:7010007");
    // Each message comes from another player, 1000 to 1049, so counting by sender would write
    // fifty lines here.
    raid.set_playerid(1000 + sent);
    Hear(raid);
  }
  Hear(linked("item"));
  // The first raid writes two lines, one for the area and one for the link. The broken item link
  // is a reason of its own and gets its own line despite the flood.
  EXPECT_THAT(
      problems,
      ElementsAre("A chat message names a mine area that has no name: 7",
                  "A chat message was dropped, its link being broken: AMStealSendChatKind (from player 1000)",
                  HasSubstr("broken: item (from player")));
  problems.clear();
  Wait(PeerWarnings::kPeriod);
  // The first of the 50 was written at once, which leaves 49 for each summary. The item link broke
  // once, so it has no summary.
  EXPECT_THAT(problems,
              UnorderedElementsAre(EndsWith(concat("no name: 7 (", kFlood - 1, " more in the last minute)")),
                                   EndsWith(concat("broken: AMStealSendChatKind (", kFlood - 1,
                                                   " more in the last minute)"))));

  problems.clear();
  Wait(PeerWarnings::kPeriod);
  EXPECT_THAT(problems, IsEmpty());
  // After a quiet period the count starts afresh, and the same reason is written at once again.
  Hear(linked("AMStealSendChatKind:7010007"));
  EXPECT_THAT(problems, ElementsAre(HasSubstr("no name: 7"), HasSubstr("link being broken")));
}

// Only the size and the close buttons make a sound; the history grows upward and reopens at its last size.
TEST_F(ChatWindow, EachTapHasItsSoundAndTheHistoryKeepsItsBottomEdge) {
  OpenHistory();
  const double bottom = RectOf("Trans_ShowHistory/Sprite_Bg").bottom();
  // Each step starts in the state the one before it left, so the order matters: the size set
  // before a close is the size expected at the next opening.
  const struct {
    const char* tap;
    std::vector<std::string> sounds;
    double height;  // of the open history; 0 when minimised
  } steps[] = {
      {"Button_Face", {}, 260},
      {"Trans_FaceClickBack", {}, 260},
      {"Button_Scale", {"sound/button_click"}, 800},
      {"Button_Close", {"sound/close_ui"}, 0},
      {"Button_ShowHistory", {"sound/button_click"}, 800},
      {"Button_Scale", {"sound/button_click"}, 260},
      {"Button_Close", {"sound/close_ui"}, 0},
      {"Button_ShowHistory", {"sound/button_click"}, 260},
      {"Button_Send", {}, 260},
  };
  for (const auto& step : steps) {
    sound.played.clear();
    Tap(concat("GameChatWindow/", step.tap));
    EXPECT_EQ(sound.played, step.sounds) << step.tap;
    // A minimised history has no background to measure, hence the ASSERT and the skip that
    // follows.
    ASSERT_EQ(Shown("Trans_ShowHistory/Sprite_Bg"), step.height > 0) << step.tap;
    if (step.height == 0) continue;
    const QRectF background = RectOf("Trans_ShowHistory/Sprite_Bg");
    EXPECT_EQ(background.height(), step.height) << step.tap;
    EXPECT_NEAR(background.bottom(), bottom, 0.5) << step.tap;
    EXPECT_TRUE(background.contains(RectOf("ScrollView_TextArea"))) << step.tap;
  }
}

// A bubble stays inside its row of the history, and the next one starts below it: 42 units for one line.
TEST_F(ChatWindow, BubblesKeepToTheirRowAndStackWithoutOverlap) {
  OpenHistory();
  const std::string story = kLongText + ", and then it goes on some more, " + kLongText;
  Hear(said("a"));
  Hear(said("b"));
  Hear(said(story));
  Hear(said(story, ChatConsts::WORLD, kOwnId));
  Hear(said("c", ChatConsts::WORLD, kOwnId));
  const auto part = [&](int bubble, const char* name) {
    return RectOf(concat("GameChatRender[", bubble, "]/", name));
  };
  const double rowLeft = part(0, "Label_Name").left();
  EXPECT_EQ(part(1, "Label_Name").top() - part(0, "Label_Name").top(), 42);
  // Makes sure the story really takes several lines, without which the stacking checks below would
  // cover single lines alone.
  EXPECT_GT(part(2, "Label_TextArea").height(), 2 * part(0, "Label_TextArea").height())
      << "a long text wraps";
  for (int bubble = 0; bubble < 5; ++bubble) {
    for (const char* name : {"Label_Name", "Label_TextArea", "Sprite_Bg"}) {
      EXPECT_GE(part(bubble, name).left(), rowLeft - 0.5) << bubble << ' ' << name;
      EXPECT_LE(part(bubble, name).right(), rowLeft + 620 + 0.5) << bubble << ' ' << name;
    }
    EXPECT_TRUE(part(bubble, "Sprite_Bg").contains(part(bubble, "Label_TextArea"))) << bubble;
    if (bubble > 0) {
      EXPECT_FALSE(part(bubble, "Sprite_Bg").intersects(part(bubble - 1, "Sprite_Bg"))) << bubble;
    }
  }
}

}  // namespace
}  // namespace client
