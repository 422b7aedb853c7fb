/*
 * Holds the markup functions to exact results. plainText gives the letters that are drawn,
 * parseMarkup the same as runs with a style, and HtmlToUbb turns HTML tags into bracket tags.
 * escapeMarkup has to make a text pass through these stages as mere letters, and unescapeMarkup
 * has to give it back.
 */
#include "host/Markup.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Markup, DrawsOnlyWhatIsNoTag) {
  // What only resembles a tag is drawn as it stands: "[ff00]" has too few digits, "[gggggg]" no
  // hex ones, and "[b" no end.
  const std::pair<const char*, const char*> cases[] = {
      {"[ff0000]red[-] [b]bold[/b]", "red bold"},
      {"[u][url=\"event:4|11110\"][Iron Sword][/url][/u]", "[Iron Sword]"},
      {"[-][-]stray ends", "stray ends"},
      {"[ff00] [gggggg] [ [b", "[ff00] [gggggg] [ [b"},
      {"<img src='/etc/passwd'>", "<img src='/etc/passwd'>"},
      {"$05 [img src='05']", "$05 [img src='05']"},
  };
  for (const auto& [markup, drawn] : cases) EXPECT_EQ(plainText(markup), drawn);
}

TEST(Markup, ColoursNestAndBothFaceFormsBecomeImages) {
  const TextStyle red{.color = 0xff0000};
  // The first [-] ends green and brings back red for face 05; the second ends red, so face 12 has
  // the default style. "$1" lacks a digit and "../x" is no face, so both stay letters in one run.
  EXPECT_THAT(parseMarkup("[ff0000]a[00ff00]b[-]$05[-][img src='12']$1[img src='../x']", Faces::AsImages),
              ElementsAre(FieldsAre("a", red, false), FieldsAre("b", TextStyle{.color = 0x00ff00}, false),
                          FieldsAre("05", red, true), FieldsAre("12", TextStyle{}, true),
                          FieldsAre("$1[img src='../x']", TextStyle{}, false)));
}

TEST(Markup, AnEscapedTextSurvivesEveryStageLetterForLetter) {
  const std::string forged = "[ff0000]<font color='#00ff00'>$05[img src='01']\"][/url]云";
  const std::string escaped = escapeMarkup(forged);
  // The escaped text stands both inside the quoted address and as the link's words. Its own quote
  // and "[/url]" must not end the tag early, and only the words are drawn.
  EXPECT_EQ(plainText(HtmlToUbb("[url=\"event:" + escaped + "\"]" + escaped + "[/url]"), Faces::AsImages),
            forged);
  EXPECT_EQ(unescapeMarkup(escaped), forged);
  EXPECT_EQ(escapeMarkup("Ordinary 文字, 100%!"), "Ordinary 文字, 100%!");
}

TEST(Markup, AnEscapedTextCannotTurnTheWordsAroundIt) {
  const std::string controls[] = {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
                                  "\u2067", "\u2068", "\u2069", "\u200E", "\u200F", "\u061C"};
  for (const std::string& control : controls) EXPECT_EQ(escapeMarkup(control + "Bob" + control), "Bob");
  // Only the controls go: Hebrew letters and the blanks around them stay.
  EXPECT_EQ(escapeMarkup("\u202E\u202EBob\u2069 שלום \u202C"), "Bob שלום ");
  // These letters are direct neighbours of the removed ones, so a range that is one too wide shows
  // here.
  EXPECT_EQ(escapeMarkup("\u202F\u2065\u061B\u200D"), "\u202F\u2065\u061B\u200D");
}

TEST(Markup, FontsBecomeColours) {
  // The inner font has no colour and leaves no tag, so its end must not close the colour around
  // it. The third end has nothing to close and vanishes.
  EXPECT_EQ(HtmlToUbb("<FONT color=\"#FFcc00\">a<font size='12'>b</font>c</font></font><br/>1 < 2 <b>x</b>"),
            "[ffcc00]abc[-]\n1 < 2 [b]x[/b]");
}

}  // namespace
}  // namespace host
