/*
 * Checks how notices become texts and how those texts cross the band one after another. Some tests
 * convert a notice directly and compare the plain text; others deliver it as a received record and
 * step the scheduler tick by tick. One crossing takes 1200 ticks whatever the text, and the tests
 * use that figure to look just before and just after a change. One test runs through the whole
 * notice table with several sets of parameters.
 */
#include <set>

#include "client/Common/LocaleMgr.h"
#include "client/Model/Horse/HorseUtil.h"
#include "client/Model/Notice/NoticeText.h"
#include "client/Stc/StcMgr.h"
#include "host/Markup.h"
#include "proto/notice.pb.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Marquee : public rig::ClientTest {
 protected:
  // Reduces each text to the letters that are drawn, so a player's "[b]" shows up in the result
  // only if it was escaped and not taken as markup.
  static std::vector<std::string> Drawn(const std::string& notice) {
    auto texts = marqueeTextsOf(rig::parsed<proto::EventNotify>(notice));
    for (std::string& text : texts) text = host::plainText(text);
    return texts;
  }
};

TEST_F(Marquee, TextsCrossTheBandInTurnAndThenItRests) {
  Open(CtrlNames::SystemNoticePanel);
  Receive(CMD::EVENT_NOTIFY, "kind: 1 param { str: 'first' }");
  Receive(CMD::EVENT_NOTIFY, "kind: 1 param { str: 'second' }");
  const host::Widget label = WidgetAt("SystemNoticePanel/Label_Notice");
  EXPECT_EQ(label.x(), 320);
  // The label moves from x = 320 to -320 minus its own width, so it leaves the band completely.
  // One tick before the end it is within one unit of that point, and the next tick brings on the
  // second text.
  WaitTicks(1199);
  EXPECT_THAT(TextOf("SystemNoticePanel"), HasSubstr("first"));
  EXPECT_NEAR(label.x(), -320 - label.width(), 1);
  WaitTicks(1);
  EXPECT_THAT(TextOf("SystemNoticePanel"), HasSubstr("second"));
  WaitTicks(1200);
  EXPECT_FALSE(Shown("SystemNoticePanel/Sprite_Bg"));
  // With the queue empty nothing may remain scheduled, so a resting band costs no ticks.
  EXPECT_EQ(scheduler.nextDue(), std::nullopt);
}

TEST_F(Marquee, IdsBecomeNamesAndStrangersTextsStayLetters) {
  const std::string player = " param { player { id: 5 name: '[b]Eve' } } ";
  const std::int64_t mount = StcMgr::getSaddlehorseTable().front().id;
  const std::pair<std::string, std::string> cases[] = {
      {R"(kind: 1 param { str: '{"cn":"你好","en":"Hello"}' })", "Hello"},
      {"kind: 1 param { str: '<font color=\"#ff0000\">[u]@{value}' }", "<font color=\"#ff0000\">[u]@{value}"},
      {"kind: 1 param { str: '[42]' }", "[42]"},
      {"kind: 611 param { intv: 9141400 }", "Hero Trial"},
      {"kind: 1002" + player + "param { str: '1:0:500' }", "GoldX500"},
      {concat("kind: 685", player, "param { intv: ", mount, " }"), HorseUtil::getHorseName(mount)},
      {"kind: 1000" + player + "param { intv: 11110 }", LocaleMgr::getStr(201001)},
      {"kind: 100" + player + "param { intv: 60 }", "[b]Eve"},
      {"kind: 1 param { str: 'ab\u202ecd\u2066' }", "abcd"},
      {"kind: 100 param { player { id: 5 name: 'E\u202eve' } } param { intv: 60 }", "Eve"},
  };
  for (const auto& [notice, part] : cases) EXPECT_THAT(Drawn(notice), ElementsAre(HasSubstr(part)));
  // The value 35 must be drawn as two separate numbers, 3 and 5, and not as 35.
  EXPECT_THAT(Drawn(concat("kind: 630", player, "param { intv: ", mount, " } param { intv: 35 }")),
              ElementsAre(AllOf(HasSubstr("3"), HasSubstr("5"), Not(HasSubstr("35")))));
}

TEST_F(Marquee, OnlyNoticesForTheBandShowWhateverTheirParameters) {
  EXPECT_THAT(Drawn("kind: 99"), IsEmpty());
  EXPECT_THAT(Drawn("kind: 2"), IsEmpty());
  EXPECT_THAT(Drawn("kind: 424242"), IsEmpty());
  EXPECT_THAT(problems, testing::Contains("Not exist notice id:424242"));

  // The rows of the shipped table that name no marquee, and the one kind that the band keeps quiet.
  const std::set<std::int64_t> offTheBand{2, 3, 105, 657};
  const std::string eve = "param { player { id: 5 name: 'Eve' } }";
  Open(CtrlNames::SystemNoticePanel);
  for (const StcSysNoticeVo& row : StcMgr::getSysNoticeTable()) {
    // Looks in the raw template for a player at place 0; only for such rows may the test demand
    // that the name appears.
    const bool namesPlayer =
        StcMgr::getLanguageVo(row.text)->text.text().find("@{0|player}") != std::string::npos;
    for (const std::string& param : {std::string(), std::string("param { str: 'x' }"),
                                     std::string("param { paras { hero { id: 1 } } }"), eve}) {
      // The same parameter is given three times, so templates that read places 0 to 2 find
      // something there, even if of the wrong type. The first variant gives none at all.
      const std::string notice = concat("kind: ", row.id, ' ', param, param, param);
      Receive(CMD::EVENT_NOTIFY, notice);
      const bool shows = !offTheBand.contains(row.id);
      // Stops at the first mismatch, with the notice in the message.
      ASSERT_EQ(Shown("SystemNoticePanel/Label_Notice"), shows) << notice;
      if (shows && param == eve && namesPlayer) {
        EXPECT_THAT(TextOf("SystemNoticePanel/Label_Notice"), HasSubstr("Eve")) << notice;
      }
      // Once, and then the band rests.
      WaitTicks(1200);
      EXPECT_FALSE(Shown("SystemNoticePanel/Sprite_Bg")) << notice;
    }
  }
}

// A notice may fill its template with nothing; its turn on the band is as long, and the next one follows.
TEST_F(Marquee, AnEmptyTextTakesItsTurnLikeAnyOther) {
  Open(CtrlNames::SystemNoticePanel);
  // The player has an id but no name, so the template is filled with an empty text of width 0.
  Receive(CMD::EVENT_NOTIFY, "kind: 1 param { player { id: 5 } }");
  Receive(CMD::EVENT_NOTIFY, "kind: 1 param { str: 'next' }");
  const host::Widget label = WidgetAt("SystemNoticePanel/Label_Notice");
  EXPECT_EQ(label.width(), 0);
  EXPECT_TRUE(Shown("SystemNoticePanel/Sprite_Bg"));
  // With no width the path runs from 320 to -320, so half of the 1200 ticks brings the label to
  // 320 - 320 = 0.
  WaitTicks(600);
  EXPECT_NEAR(label.x(), 0, 1e-6);
  WaitTicks(599);
  EXPECT_EQ(TextOf("SystemNoticePanel/Label_Notice"), "");
  WaitTicks(1);
  EXPECT_EQ(TextOf("SystemNoticePanel/Label_Notice"), "next");
  EXPECT_EQ(label.x(), 320);
}

}  // namespace
}  // namespace client
