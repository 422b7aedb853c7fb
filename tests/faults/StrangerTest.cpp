// A stranger's client may send the chat anything at all, and the server passes it on as it came.
#include <QByteArray>

#include "client/Controller/Chat/GameChatWindowCtrl.h"
#include "faults/Relay.h"
#include "proto/chat.pb.h"
#include "proto/item.pb.h"

namespace faults {
namespace {

using client::concat;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const std::string kBubble = "GameChatWindow/GameChatRender";

// qCompress puts four bytes with the unpacked length before the zlib stream; they are cut off
// here, so that the payload is a plain zlib stream.
std::string zipped(const std::string& bytes) {
  return qCompress(QByteArray::fromStdString(bytes)).mid(4).toStdString();
}

class Stranger : public Relay {
 protected:
  // Both texts go into the message just as given, with no escaping on the way. The player id is
  // the same for every name, so only the name tells the speakers apart.
  void Says(const std::string& name, const std::string& wireText, const std::string& payload = "") {
    proto::PublicTalkNotify talk;
    talk.set_name(name);
    talk.set_playerid(77);
    talk.mutable_content()->set_content(wireText);
    talk.mutable_content()->set_extracontent(payload);
    Receive(CMD::PUBLIC_TALK, talk);
  }
  // The index counts from 0 among the bubbles now shown, so with `before` bubbles at the start,
  // the first new one is Bubble(before).
  std::string Bubble(int index) const { return TextOf(concat(kBubble, "[", index, "]/Label_TextArea")); }
};

INSTANTIATE_TEST_SUITE_P(Editions, Stranger, kEditions, kEditionName);

TEST_P(Stranger, CannotTurnTextAroundForgeFacesOrShowTextIds) {
  LogIn();
  Tap("BottomIconPanel/Toggle_friend");
  ExchangeHonestly();
  const int before = Count(kBubble);

  // The two editions write a face in a line differently, so the same attempt is spelled for the
  // edition under test.
  const std::string prefix = GetParam() == std::string("china") ? "face" : "png::ui_ChannelChat_Face";
  // The bytes between "$99 " and " end" are no UTF-8: an overlong form, a surrogate and a lone
  // continuation byte.
  Says("\u202eBob\u2067", "\u202eabc $00 $43 $99 \xC0\xAF\xED\xA0\x80\x80 end\u200f^#@" + prefix + "5," +
                              prefix + "43^#@0,3^#@web");
  Says("Vex", "x^#@AMStealSendChatKind:7010007^#@^#@web");
  // This is the largest 64-bit number, far beyond what a 32-bit id can hold.
  Says("Vex", "x^#@AMStealSendChatKind:9223372036854775807^#@^#@web");
  Says("Vex", "x^#@AM_HELP_REVENGE_CHAT_KIND:2030007:\u202eBob\u2066^#@^#@web");
  proto::Item hoard;
  hoard.set_itemid(16110);
  hoard.set_count(INT64_MAX);
  Says("Vex", "x^#@item^#@^#@web", zipped(hoard.SerializeAsString()));
  ExchangeHonestly();

  // The area without a name left no bubble; the other three are there.
  ASSERT_EQ(Count(kBubble), before + 3);
  const std::string words = Bubble(before);
  EXPECT_EQ(TextOf(concat(kBubble, "[", before, "]/Label_Name")), "Bob");
  // The dollar codes stay letters. The two blanks before "end" are those that stood on either side
  // of the bad bytes, of which nothing is left.
  EXPECT_THAT(words, HasSubstr("abc $00 $43 $99  end"));
  for (const char* control : {"\u202e", "\u2067", "\u200f"}) EXPECT_THAT(words, Not(HasSubstr(control)));
  // The line asked for faces 5 and 43. One is drawn, and its sprite name is the 5 filled up to two
  // digits.
  EXPECT_EQ(Count(concat(kBubble, "[", before, "]/Sprite_EmojiIcon")), 1);
  EXPECT_EQ(SpriteOf(concat(kBubble, "[", before, "]/Sprite_EmojiIcon")), "05");

  // The help line's bubble follows Bob's directly, so the two AMStealSendChatKind lines sent
  // between them have none there.
  const std::string help = Bubble(before + 1);
  EXPECT_THAT(help, HasSubstr("Bob"));
  EXPECT_THAT(help, Not(HasSubstr("\u202e")));
  EXPECT_THAT(help, Not(HasSubstr("language:")));
  EXPECT_THAT(Bubble(before + 2), Not(HasSubstr("language:")));
  EXPECT_THAT(TextsOf(concat(kBubble, "/Label_TextArea")), Not(Contains(HasSubstr("language:"))));
  EXPECT_THAT(Bubble(before + 2), HasSubstr("["));
  // Drawing comes last, while the bubbles of these lines are still on the screen.
  Draw();
}

}  // namespace
}  // namespace faults
