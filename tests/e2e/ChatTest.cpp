#include "e2e/EndToEnd.h"

namespace e2e {
namespace {

class Chat : public EndToEnd, public testing::WithParamInterface<const char*> {};

TEST_P(Chat, OnePlayersWordsAndFacesReachAnother) {
  StartSandbox({"--edition", GetParam()});
  Player& speaker = LogIn();
  speaker.play(R"(
    tap BottomIconPanel/Toggle_friend
    tap GameChatWindow/Item_Tab[2]
    type GameChatWindow/Input_Chat 你好$05 friend
    tap GameChatWindow/Button_Face
    tap GameChatWindow/Item_Face[11])");
  // The listener comes last, so that the other characters have not begun to talk over the message.
  Player& listener = LogIn("novice");
  listener.play("wait GameChatWindow/Label_Name Valeska");
  speaker.play("tap GameChatWindow/Button_Send");

  listener.play("wait GameChatWindow/Label_TextMini 你好 friend");
  EXPECT_EQ(listener.textOf("GameChatWindow/Label_Name"), "Aldric");
  EXPECT_EQ(listener.spriteOf("GameChatWindow/Label_TextMini/Sprite_EmojiIcon[0]"), "05");

  // The backlog has twelve lines.
  const std::string bubble = "GameChatWindow/GameChatRender[12]";
  listener.play("tap GameChatWindow/Button_ShowHistory\nwait " + bubble + "/Label_TextArea 你好 friend");
  EXPECT_EQ(listener.spriteOf(bubble + "/Sprite_EmojiIcon[1]"), "12");
  EXPECT_TRUE(listener.shows(bubble + "/Sprite_TLeft"));
  speaker.play("wait GameChatWindow/GameChatRender/Sprite_TRight");
}

INSTANTIATE_TEST_SUITE_P(Editions, Chat, testing::Values("international", "china"),
                         [](const auto& edition) { return edition.param; });

}  // namespace
}  // namespace e2e
