/*
 * Checks the helpers that turn stored templates, numbers and lists into what the player reads. The
 * tests on the fixture need a client because they use its language tables; the others call plain
 * functions. Most are tables of input and expected result, with cases chosen at the edges: missing
 * parameters, empty pieces, halves and integers too large for a double.
 */
#include "client/ClientConfig.h"
#include "client/Common/ArrayUtils.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/ProtoUtils.h"
#include "client/Common/StringUtils.h"
#include "client/Common/functions.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using Texts = rig::ClientTest;

TEST_F(Texts, TemplatesAreFilledInOnePass) {
  // "@paramN" picks a parameter by number, and "@param10" is read whole, giving 11 and not "2"
  // followed by a 0. "@{value}" takes the parameter at its own place among the braces: in the
  // fifth case the second brace gives parameter 1, which is 2. Unknown braces stay as written but
  // still use up a place, so the third brace of the next case gives 3.
  const struct {
    const char* stored;
    TextParams params;
    const char* shown;
  } cases[] = {
      {"Floor @{value}", {12}, "Floor 12"},
      {"Floor @{value}", {}, "Floor @{value}"},
      {"@param0 and @param1", {"50%"}, "50% and @param1"},
      {"@param10 @param1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "11 2"},
      {"@{1|value} @{value} @{value|index:0}", {1, 2}, "2 2 1"},
      {"@{what} @{} @{value} @{value}", {1, 2, 3}, "@{what} @{} 3 @{value}"},
      {"@{cardical:998000890}", {3}, "OK"},
      {"@{arr|value}", {TextParam::listOf({1, "x"})}, "1 x"},
      {"@param0 @{value}", {9007199254740993}, "9007199254740993 9007199254740993"},
      {"@param1 @param0 @{value} @{value}", {"@{value}", "@param0"}, "@param0 @{value} @{value} @param0"},
      {"a\\nb <font color='#ff0000'>c</font>", {}, "a\nb [ff0000]c[-]"},
      {"<font color='#ff0000'>a{#123}b</font>", {}, "[ff0000]a b"},
  };
  // Inserted text is not scanned again, so a parameter that itself reads "@param0" stays as it is.
  // The "cardical" case adds its parameter to the id: 998000890 + 3 is 998000893, the text "OK".
  for (const auto& each : cases) EXPECT_EQ(LocaleMgr::format(each.stored, each.params), each.shown);
}

TEST_F(Texts, AnIdIsLookedUpInTheLanguageOfTheMoment) {
  EXPECT_EQ(LocaleMgr::getStr("998000893"), "OK");
  // Changed after a lookup has already been made, so the next one shows that the language is read
  // each time.
  ClientConfig::get().language = "cn";
  EXPECT_EQ(LocaleMgr::getStr(Text::OK), "确定");
  EXPECT_EQ(LocaleMgr::getStr(7777777), "language:7777777");
  EXPECT_EQ(LocaleMgr::getStr("a note"), "language:a note");
}

TEST_F(Texts, NoticeParametersGiveTheirFirstSetFieldOrNothing) {
  const auto notice = rig::parsed<proto::EventNotify>(R"(
    param { intv: 5 str: "unseen" } param {} param { intv: 0 bigintv: 7 } param { player { name: "no id" } }
    param { paras { intv: 1 } paras { str: "x" } } param { item { id: 3 itemId: 9 } })");
  // Six entries give four parameters: the empty one and the player without an id are left out.
  // Where intv is 5 the str beside it is ignored, and where intv is 0 the value comes from
  // bigintv, giving 7.
  const TextParams params = ProtoUtils::parseParaArr(notice.param());
  ASSERT_EQ(params.size(), 4);
  EXPECT_EQ(LocaleMgr::format("@{value} @{value} @{arr}", params), "5 7 1 x");
  EXPECT_EQ(params[3].as<proto::Item>()->itemid(), 9);
}

TEST(Strings, KeepEmptyPiecesAndWrapMarkup) {
  EXPECT_THAT(strings::split(",a,,b", ","), ElementsAre("", "a", "", "b"));
  EXPECT_EQ(strings::join({"x", "y"}, "-", "#"), "#x-#y");
  // Zero is a real colour, black, padded to six digits. To leave the colour out, the link below
  // passes nullopt; its "0" likewise leaves out the url tag.
  EXPECT_EQ(strings::colorText("x", 0), "[000000]x[-]");
  EXPECT_EQ(strings::linkHtmlText("x", 0xff00, "4|1"), "[00ff00][u][url=\"event:4|1\"]x[/url][/u][-]");
  EXPECT_EQ(strings::linkHtmlText("x", std::nullopt, "0"), "[u]x[/u]");
}

TEST(Strings, AWholeNumberKeepsEveryDigit) {
  // An exact half goes down, so 2.5 gives "2" while 2.51 gives "3". The last literal has no exact
  // double and has already become 9007199254740992 before the call.
  for (const auto& [number, text] : {std::pair(0.0, "0"),
                                     {2.5, "2"},
                                     {2.51, "3"},
                                     {-7.6, "-8"},
                                     {1e15, "1000000000000000"},
                                     {9007199254740993.0, "9007199254740992"}}) {
    EXPECT_EQ(strings::int64ToString(number), text) << number;
  }
}

TEST(Lists, AreSearchedSortedAndJoined) {
  struct Entry {
    int key;
    char tag;
    bool operator==(const Entry&) const = default;
  };
  const std::vector<int> numbers{4, 7, 4};
  EXPECT_TRUE(in_array(7, numbers));
  EXPECT_FALSE(in_array(5, numbers));
  // The cast selects the form that takes a pointer; a null list counts as one that holds nothing.
  EXPECT_FALSE(in_array(5, static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_EQ(ArrayUtils::indexOf(numbers, 4), 0);
  EXPECT_EQ(ArrayUtils::indexOf(std::vector<int>{}, 4), -1);

  std::vector<Entry> entries{{3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
  EXPECT_EQ(ArrayUtils::indexByAttr(entries, &Entry::key, 2), 2);
  EXPECT_EQ(ArrayUtils::findByAttr(entries, &Entry::key, 1)->tag, 'b');
  EXPECT_EQ(ArrayUtils::findByAttr(entries, &Entry::key, 9), nullptr);
  // The sort has to be stable: both entries with key 1 keep their order, 'b' before 'd'.
  ArrayUtils::sortOn(entries, &Entry::key);
  EXPECT_THAT(entries, ElementsAre(Entry{1, 'b'}, Entry{1, 'd'}, Entry{2, 'c'}, Entry{3, 'a'}));
  EXPECT_THAT(ArrayUtils::concat(numbers, numbers), ElementsAre(4, 7, 4, 4, 7, 4));
  EXPECT_THAT(numbers, ElementsAre(4, 7, 4));
}

TEST(Rounding, HalvesGoDown) {
  // Halves go towards minus infinity, so 0.5 gives 0 and -0.5 gives -1, whereas std::round would
  // give 1 for the first.
  for (const auto& [number, rounded] : {std::pair(0.5, 0), {1.500001, 2}, {-0.5, -1}, {-2.4, -2}}) {
    EXPECT_EQ(math::round(number), rounded);
  }
}

}  // namespace
}  // namespace client
