/*
 * Checks with tables of given and expected strings how chat text is turned into its wire form and
 * back. ChatClientToServer takes face codes out of the text and lists them with their positions,
 * and ChatServerToClient puts them back as image markup and escapes the rest. The printable
 * function cleans letters by itself. No window or client is needed, as each call depends on its
 * arguments alone.
 */
#include "client/Model/Chat/ChatWireText.h"

#include <gmock/gmock.h>

#include "host/Markup.h"

namespace client::ChatUtils {
namespace {

struct Case {
  std::string given;
  std::string expected;
};

TEST(ChatWireText, TheInternationalEditionHasItsOwnFacePrefix) {
  // Positions count the text without its codes: "hi" ends at 2 and "hi there" at 8.
  const std::string wire = ChatClientToServer("hi$05 there$12", false);
  EXPECT_EQ(wire, "hi there^#@png::ui_ChannelChat_Face5,png::ui_ChannelChat_Face12^#@2,8^#@phone");
  EXPECT_EQ(ChatServerToClient(wire, false), "hi[img src='05'] there[img src='12']");
}

TEST(ChatWireText, TypedTextIsEncodedAndCannotStartAField) {
  // A code is a $ with two digits, so $123 is face 12 followed by a 3. Five codes become faces and
  // later ones stay text. Separators must go until none is left: taking one out of "a^^#@#@b"
  // forms another, and so does taking $01 out of "a^#$01@b", after which the positions have to
  // shrink too.
  const Case cases[] = {
      {"", "^#@^#@^#@phone"},
      {"$5 $ab $123", "$5 $ab 3^#@face12^#@7^#@phone"},
      {"$01$02你好$00", "你好^#@face1,face2,face0^#@0,0,6^#@phone"},
      {"$01$02$03$04$05$06$07", "$06$07^#@face1,face2,face3,face4,face5^#@0,0,0,0,0^#@phone"},
      {"a^#@TeamGuajiInvite:1", "aTeamGuajiInvite:1^#@^#@^#@phone"},
      {"a^^#@#@b", "ab^#@^#@^#@phone"},
      {"a^#$01@b$02", "ab^#@face1,face2^#@1,2^#@phone"},
  };
  for (const auto& [typed, wire] : cases) EXPECT_EQ(ChatClientToServer(typed, true), wire) << typed;
}

TEST(ChatWireText, ReceivedTextKeepsWhatIsSound) {
  // A position past the end puts the face at the end, but one that is negative, not a number, too
  // big to read or inside a letter drops the face. In the Chinese case 1 falls within the first
  // letter's three bytes, while 3 falls right after it.
  const Case cases[] = {
      {"no fields $07", "no fields [img src='07']"},
      {"ab^#@face1,face2^#@0,0^#@phone", "[img src='01'][img src='02']ab"},
      {"ab^#@face1^#@9000000000000", "ab[img src='01']"},
      {"ab^#@face1", "ab"},
      {"ab^#@face1,face2,face3,face4^#@-1,x,1", "a[img src='03']b"},
      {"ab^#@face1^#@99999999999999999999999", "ab"},
      {"你好^#@face1,face2^#@1,3", "你[img src='02']好"},
      {"ab^#@fa^#@1", host::escapeMarkup("a$b")},
      {"$00 $01$42 $43$99",
       host::escapeMarkup("$00 ") + "[img src='01'][img src='42']" + host::escapeMarkup(" $43$99")},
      {"ab^#@face0^#@1", host::escapeMarkup("a$00b")},
      {"a\xFF\xC0\x80\xED\xA0\x80z\xE4\xBD", "az"},
      {"one\ntwo\u2028three", "one two three"},
      {std::string(1 << 20, 'x'), std::string(kMostLetters, 'x')},
  };
  for (const auto& [wire, shown] : cases)
    EXPECT_EQ(ChatServerToClient(wire, true), shown) << wire.substr(0, 60);
}

TEST(ChatWireText, AStrangersControlLettersBecomeBlanks) {
  // Each control letter gives one blank, so \r\n gives two. A stray byte that is not valid UTF-8
  // vanishes instead.
  const Case cases[] = {
      {"a\tb\r\nc", "a b  c"},
      {"del\x7f!", "del !"},
      {"\u0080c1\u0085\u009f!", " c1  !"},
      {"\u00a0\u00a1\u00ff", "\u00a0\u00a1\u00ff"},
      {"你好，世界\U0001F600", "你好，世界\U0001F600"},
      {"line\u2028para\u2029", "line para "},
      {"\x85\xc2\x9f", " "},
  };
  for (const auto& [given, kept] : cases) EXPECT_EQ(printable(given, kMostLetters), kept) << given;
}

// Marks that extend a letter are kept up to a bound, whatever their kind; real writing stays whole.
TEST(ChatWireText, ALetterKeepsOnlySoManyMarks) {
  const auto repeated = [](std::string_view letter, std::size_t count) {
    std::string text;
    for (std::size_t copy = 0; copy < count; ++copy) text += letter;
    return text;
  };
  // The count starts anew at each letter and mixes all kinds of marks: of ten groups of four, four
  // groups stay, 16 marks in all.
  const Case cases[] = {
      {"b" + repeated("\u20dd", 300) + "c", "b" + repeated("\u20dd", kMostMarks) + "c"},
      {"e" + repeated("\u0301", kMostMarks + 1), "e" + repeated("\u0301", kMostMarks)},
      {repeated("\u0903", 40) + "x" + repeated("\u0488", 40),
       repeated("\u0903", kMostMarks) + "x" + repeated("\u0488", kMostMarks)},
      {"a" + repeated("\u200d\ufe0f\U000e0100\u200c", 10), "a" + repeated("\u200d\ufe0f\U000e0100\u200c", 4)},
      {"\U0001F3F3\uFE0F\u200D\U0001F308 Vi\u1EC7t e\u0323\u0302",
       "\U0001F3F3\uFE0F\u200D\U0001F308 Vi\u1EC7t e\u0323\u0302"},
      {"\u05e9\u05c1\u05b8\u0591\u05dc \u0f67\u0fb9\u0fa8\u0fb3\u0fba\u0fbc\u0fbb\u0f82",
       "\u05e9\u05c1\u05b8\u0591\u05dc \u0f67\u0fb9\u0fa8\u0fb3\u0fba\u0fbc\u0fbb\u0f82"},
  };
  for (const auto& [given, kept] : cases) EXPECT_EQ(printable(given, kMostLetters), kept) << given;
  const std::string sent = "b" + repeated("\u20dd", 60);
  // The bound is not applied on sending: all 60 marks go out.
  EXPECT_EQ(ChatClientToServer(sent, true), sent + "^#@^#@^#@phone");
}

}  // namespace
}  // namespace client::ChatUtils
