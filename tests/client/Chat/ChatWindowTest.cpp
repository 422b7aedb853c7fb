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
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int64_t kOwnId = 9007199254740993;
const std::string kTicker = "GameChatWindow/Trans_PanelContent1/Label_TextMini";
const std::string kBubbleText = "GameChatRender/Label_TextArea";
const std::string kLongText = "A long story that goes on and on, far past the end of the ticker's strip";

proto::PublicTalkNotify said(const std::string& text, int channel = ChatConsts::WORLD,
                             int64_t sender = kOwnId - 1) {
  proto::PublicTalkNotify talk;
  talk.set_pindao(channel);
  talk.set_name(sender == kOwnId ? "Aria" : "Nyx");
  talk.set_playerid(sender);
  talk.mutable_content()->set_content(text);
  return talk;
}

proto::PublicTalkNotify linked(const std::string& marker, const std::string& payload = "") {
  proto::PublicTalkNotify talk = said("unseen^#@" + marker);
  talk.mutable_content()->set_extracontent(payload);
  return talk;
}

// Qt puts the length in front of the stream.
std::string zipped(const std::string& bytes) {
  return qCompress(QByteArray::fromStdString(bytes)).mid(4).toStdString();
}

class ChatWindow : public rig::ClientTest {
 protected:
  ChatWindow() { Fill(); }

  void Fill() { Receive(CMD::GET_PLAYER_ONLINE_DATA, concat("playerInfo { player { id: ", kOwnId, " } }")); }
  void ShowWindow() {
    GameChatWindowCtrl::ShowChatWindow();
    Settle();
  }
  void OpenHistory() {
    ShowWindow();
    Tap("GameChatWindow/Button_ShowHistory");
  }
  void Hear(const proto::PublicTalkNotify& talk) { Receive(CMD::PUBLIC_TALK, talk); }
  void HearNumbers(int first, int last) {
    for (int number = first; number <= last; ++number) Hear(said(concat(number)));
  }
  void HearBacklog(const std::vector<proto::PublicTalkNotify>& talks) {
    proto::PublicTalkMultiNotify batch;
    batch.mutable_talk()->Add(talks.begin(), talks.end());
    Receive(CMD::PUBLIC_TALK_MULTI, batch);
  }

  QRectF RectOf(const std::string& path) const {
    const qthost::Node* node = NodeAt(path);
    return node ? node->mapRectToScene(node->box()) : QRectF();
  }
  // The texts of the bubbles that lie wholly in the view, from the top.
  std::vector<std::string> InView() const {
    std::map<double, std::string> rows;
    for (int index = 0; index < Count("GameChatRender"); ++index) {
      const std::string path = concat("GameChatRender[", index, "]/Label_TextArea");
      if (RectOf("ScrollView_TextArea").contains(RectOf(path))) rows[RectOf(path).top()] = TextOf(path);
    }
    std::vector<std::string> texts;
    for (const auto& [top, text] : rows) texts.push_back(text);
    return texts;
  }
};

TEST_F(ChatWindow, TakesOverTheBacklogOnceEvenAfterASecondFill) {
  HearBacklog({said("stale")});
  Fill();
  HearBacklog({said("first"), said("second")});
  Succeed(CMD::PUBLIC_TALK_MULTI);
  HearBacklog({said("mine", ChatConsts::WORLD, kOwnId)});
  ShowWindow();
  EXPECT_EQ(TextOf(kTicker), "second");

  HearBacklog({said("late")});
  Succeed(CMD::PUBLIC_TALK);
  Tap("GameChatWindow/Button_ShowHistory");
  EXPECT_THAT(InView(), ElementsAre("first", "second", "mine"));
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
  EXPECT_FALSE(Shown("GameChatRender"));

  Tap("Button_Face");
  Tap("Trans_FaceClickBack");
  EXPECT_FALSE(Shown("Trans_SelFace"));
  Tap("Item_Tab[4]");
  Type("Input_Chat", std::string(250, 'a'));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(qobject_cast<qthost::Input*>(NodeAt("Input_Chat"))->editor(), &enter);
  EXPECT_THAT(
      Sent(CMD::PUBLIC_TALK),
      ElementsAre(Holds("pindao: 0 content { content: '你好^#@png::ui_ChannelChat_Face5^#@6^#@phone' }"),
                  Holds("pindao: 10 content { content: '" + std::string(200, 'a') + "^#@^#@^#@phone' }")));
}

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

TEST_F(ChatWindow, FollowsNewMessagesUnlessTheReaderHasScrolledUp) {
  OpenHistory();
  HearNumbers(1, 6);
  EXPECT_THAT(InView(), ElementsAre("2", "3", "4", "5", "6"));
  HearNumbers(7, 40);
  EXPECT_EQ(Count("GameChatRender"), 30);
  EXPECT_THAT(InView(), ElementsAre("36", "37", "38", "39", "40"));

  Drag("ScrollView_TextArea", 0, 84);
  const auto reading = InView();
  EXPECT_THAT(reading, testing::Not(testing::Contains("40")));
  HearNumbers(41, 45);
  EXPECT_EQ(InView(), reading);

  Tap("Button_Scale");
  EXPECT_EQ(InView().size(), 16U);  // below the notice band
  EXPECT_EQ(InView().back(), "45");
  Tap("Button_Close");
  HearNumbers(46, 80);
  Tap("Button_ShowHistory");
  EXPECT_EQ(WidgetAt("Trans_ShowHistory/Sprite_Bg").height(), 800);
  EXPECT_EQ(InView().back(), "80");
}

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
  EXPECT_EQ(part(1, "Sprite_Bg").right(), part(1, "Label_Name").left() - 12);
  EXPECT_EQ(SpriteOf("GameChatRender[1]/Sprite_EmojiIcon[1]"), "12");
  const QRectF face = part(1, "Sprite_EmojiIcon[0]");
  EXPECT_NEAR(part(1, "Sprite_EmojiIcon[1]").left(), face.right(), 0.1);
  EXPECT_NEAR(part(1, "Label_TextArea").width(), part(0, "Label_TextArea").width() + 2 * face.width(), 1);
}

// A full history of long messages would otherwise hold a texture for every bubble.
TEST_F(ChatWindow, OnlyBubblesNearTheViewHoldTheirPictures) {
  OpenHistory();
  for (int number = 1; number <= 30; ++number) Hear(said(concat(number, " ", kLongText, " ", kLongText)));
  const qthost::Node& oldest = *NodeAt("GameChatRender[0]/Label_TextArea");
  const qthost::Node& newest = *NodeAt("GameChatRender[29]/Label_TextArea");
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
  EXPECT_FALSE(oldest.holdsPicture());
  Tap("Button_ShowHistory");
  draw();
  EXPECT_TRUE(newest.holdsPicture());
}

TEST_F(ChatWindow, ALongTickerLineSlidesToAndFroOnlyWhileItIsSeen) {
  ShowWindow();
  EXPECT_FALSE(Shown("Sprite_MiniBg_Normal"));
  Hear(said(kLongText));
  const host::Widget line = WidgetAt(kTicker);
  const double room = 516 - WidgetAt("Label_Name").width();
  EXPECT_EQ(WidgetAt("Sprite_MiniBg_Normal").width(), room);
  WaitTicks(60 + 5);
  EXPECT_EQ(line.x(), -5);

  GameChatWindowCtrl::HideChatWindow();
  WaitTicks(20);
  ShowWindow();
  Tap("Sprite_MiniBg_Normal");
  WaitTicks(20);
  EXPECT_EQ(line.x(), -5);
  EXPECT_EQ(TextOf("Trans_H_Big"), kLongText);
  EXPECT_EQ(WidgetAt("Sprite_MiniBg_Big").height(), WidgetAt("Label_TextMiniBig").height() + 10);

  Tap("Sprite_MiniBg_Big");
  const int overhang = static_cast<int>(line.width() + 10 - room);
  WaitTicks(overhang - 5 + 60 + 3);
  EXPECT_EQ(line.x(), 3 - overhang);

  Hear(said("short"));
  Hear(said(kLongText, ChatConsts::WORLD, kOwnId));
  EXPECT_EQ(TextOf(kTicker), "short");
  EXPECT_GT(scheduler.nextDue().value_or(host::Duration::max()), clock.passed + host::kTickInterval);
}

TEST_F(ChatWindow, TheNoticeBandLiesOverNoBubbleInEitherSize) {
  Open(CtrlNames::SystemNoticePanel);
  OpenHistory();
  HearNumbers(1, 30);
  Receive(CMD::EVENT_NOTIFY, "kind: 1 param { str: 'A notice for everyone' }");
  const QRectF band = RectOf("SystemNoticePanel/Sprite_Bg");
  ASSERT_FALSE(band.isEmpty());
  EXPECT_FALSE(band.intersects(RectOf("ScrollView_TextArea")));
  Tap("Button_Scale");
  // The big history reaches up to the band, which covers only its frame.
  EXPECT_TRUE(band.intersects(RectOf("GameChatWindow/Sprite_Bg")));
  EXPECT_FALSE(band.intersects(RectOf("ScrollView_TextArea")));
  Drag("ScrollView_TextArea", 0, 4000);
  EXPECT_FALSE(band.intersects(RectOf("GameChatRender[0]/Sprite_Bg")));
}

TEST_F(ChatWindow, TheTabBarOpensHidesAndBringsItBack) {
  Open(CtrlNames::BottomIconPanel);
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
  EXPECT_THAT(InView(), ElementsAre("meanwhile"));
}

TEST_F(ChatWindow, TheShortcutOpensTheRetrievalWhetherMinimisedOrOpen) {
  ShowWindow();
  for (const char* next : {"Button_ShowHistory", "Button_Close"}) {
    Tap("GameChatWindow/Button_Funs");
    EXPECT_EQ(TextOf("SignPanel/Label_PanelTitle"), "Retrieval");
    Tap("SignPanel/Button_Close");
    Tap(concat("GameChatWindow/", next));
  }
}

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

  talk = said(std::string(1 << 20, 'W'));
  talk.set_name(talk.content().content());
  Hear(talk);
  EXPECT_LE(RectOf("GameChatRender[1]/Sprite_Bg").right(), host::kCanvasWidth);
  EXPECT_LT(RectOf("GameChatRender[1]/Sprite_Bg").height(), 800);
}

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
  for (const auto& broken :
       {linked("item"), linked("item", sword), linked("item", zipped("\xFF\xFF")), linked("item", zipped("")),
        linked("baowu", zipped("")), linked("item", zipped(sword + std::string(70'000, '\x18'))),
        linked("TeamGuajiInvite"), linked("battlefieldInviteKind:x"),
        linked("AMStealSendChatKind:-9223372036854775808"), linked("AMStealSendChatKind:20030007"),
        linked("AMStealSendChatKind:7010007"), linked("AMStealSendChatKind:8010007"),
        linked("AM_HELP_REVENGE_CHAT_KIND:7010007:Corvin"), linked("AM_HELP_REVENGE_CHAT_KIND:2030007")}) {
    Hear(broken);
  }
  Hear(said("still here"));
  EXPECT_THAT(TextsOf(kBubbleText), ElementsAre("still here"));
}

TEST_F(ChatWindow, AFloodOfBrokenMessagesWritesEachWarningOnceAndThenHowOften) {
  ShowWindow();
  problems.clear();
  for (int sent = 0; sent < 50; ++sent) Hear(linked("AMStealSendChatKind:7010007"));
  EXPECT_THAT(problems, ElementsAre("A chat message names a mine area that has no name: 7",
                                    HasSubstr("dropped, its link being broken")));
  problems.clear();
  Wait(PeerWarnings::kPeriod);
  EXPECT_THAT(problems, ElementsAre(HasSubstr("no name: 7 (the last of 49 more like it"),
                                    HasSubstr("broken: from player 9007199254740992 (the last of 49 more")));

  problems.clear();
  Wait(PeerWarnings::kPeriod);
  EXPECT_THAT(problems, IsEmpty());
  Hear(linked("AMStealSendChatKind:8010007"));
  EXPECT_THAT(problems, ElementsAre(HasSubstr("no name: 8"), HasSubstr("link being broken")));
}

}  // namespace
}  // namespace client
