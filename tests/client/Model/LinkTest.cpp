/*
 * Checks the markup that chat and notice templates produce for players, items, heroes, mounts and
 * mines. A token in the template picks the formatter, the parameter supplies the record or id, and
 * the result is either a coloured link with an event string or plain coloured text. The last test
 * parses the markup back, to see that a player's name comes out unchanged.
 */
#include "client/Model/Models.h"
#include "host/Markup.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace LinkUtils;
using rig::parsed;

std::string Link(std::string_view color, std::string_view event, std::string_view text) {
  return concat('[', color, "][u][url=\"event:", event, "\"]", text, "[/url][/u][-]");
}

class Links : public rig::ClientTest {
 protected:
  // The login makes 7 the player's own id, which decides below whether a name becomes a link.
  Links() {
    Receive(CMD::GET_PLAYER_ONLINE_DATA,
            "playerInfo { player { id: 7 playerHero { baseInfo { baseId: 100 } } } }");
  }
};

TEST_F(Links, TemplateTokensBecomeLinks) {
  const auto player = [](std::string_view fields) {
    return parsed<proto::PlayerInfo>(concat("name: 'Bo' dist: 5 ", fields));
  };
  // Only the player with id 42 gets a link: 7 is the player himself and 0 is nobody. The colour
  // follows the military rank, and an unknown rank falls back to d8d6af. An unknown id gives an
  // error text, whereas a parameter of the wrong type leaves the token as it stands. In the wealth
  // link the event keeps the raw 10201 although the text shows x100.
  const std::tuple<const char*, TextParam, std::string> cases[] = {
      {"@{player}", player("id: 42"), Link("d8d6af", "1|42|Bo|5|0|0", "Bo")},
      {"@{player}", player("id: 7 militaryRank: 203"), "[49a7ff]Bo[-]"},
      {"@{player}", player("id: 0 militaryRank: 204"), "[c348f1]Bo[-]"},
      {"@{player}", player("id: 7 militaryRank: 999"), "[d8d6af]Bo[-]"},
      {"@{stcItem}", 18000, Link("49a7ff", "4|18000", "[Ring of Valour]")},
      {"@{stcNpc}", 1000, Link("fc6c00", "2|1000", "Aldric")},
      {"@{stcHorse}", 2000, Link("c348f1", "5|2000", "Grey Wolf")},
      {"@{item|style:2}", parsed<proto::Item>("itemId: 60540 count: 3"),
       Link("6fd534", "4|60540", "[Soldier's Medal]x3")},
      {"@{treasure|style:2}", parsed<proto::BaoWu>("baseId: 18000"),
       Link("49a7ff", "4|18000", "[Ring of Valour]x1")},
      {"@{wealthVo|style:2}", "3:0:10201", Link("d8d6af", "9|3:0:10201", "[Diamonds]x100")},
      {"@{wealthVo}", "1:0:5", Link("d8d6af", "9|1:0:5", "[Gold]")},
      {"@{teamGuajiID}", 12, Link("06ff00", "7|12", "Join")},
      {"@{cityId}", "Highgate", Link("fff300", "16|Highgate", "Highgate")},
      {"@{stcItem}", 999, "ERROR stcItem ID(999)"},
      {"@{item}", parsed<proto::Item>("itemId: 999"), "ERROR stcItem ID(999)"},
      {"@{stcNpc}", 999, "Error stcNpc ID(999)"},
      {"@{stcHorse}", 999, "Error stcSaddlehorseVo ID(999)"},
      {"@{player}", 42, "@{player}"},
      {"@{item}", player("id: 42"), "@{item}"},
  };
  for (const auto& [token, param, text] : cases) EXPECT_EQ(LocaleMgr::format(token, {param}), text) << token;
}

TEST_F(Links, MineNoticesNameTheAreaAndTheHill) {
  // The digit separators mark the parts: area 1, hill 02 and row 1005.
  constexpr MinePointId kPoint{1'02'1005};
  EXPECT_EQ(kPoint.row(), 1005);
  EXPECT_EQ(minePublicStealSendChat(kPoint), "I found a mine ripe for raiding: Copper Hills, Hill 2" +
                                                 Link("fff300", "13|1021005", " (Raid it)"));
  EXPECT_EQ(minePublicHelpSendChat(kPoint, "Bo"),
            "Bo is raiding my mine at Copper Hills, Hill 2! " + Link("fff300", "13|1021005", "Help"));
}

TEST_F(Links, APlayersNameIsDrawnLetterForLetter) {
  for (const char* name : {"[ff0000]red[-]", "x\"][b]y", "<font color='#ff0000'>x</font>",
                           "$01[img src='02']", "a\\nb{#123}", "@param1@{value}"}) {
    // Both forms of the name are covered, plain for the player's own id 7 and inside a link for
    // 42.
    for (const int id : {7, 42}) {
      proto::PlayerInfo player;
      player.set_id(id);
      player.set_name(name);
      const auto runs = host::parseMarkup(LocaleMgr::format("@{player}", {player, 1}), host::Faces::AsImages);
      // More than one run would mean that part of the name was taken for markup. The assertion
      // also guards the access to runs[0].
      ASSERT_EQ(runs.size(), 1u) << name;
      EXPECT_EQ(runs[0].text, name);
    }
    EXPECT_THAT(host::plainText(minePublicHelpSendChat({1'02'1005}, name), host::Faces::AsImages),
                testing::StartsWith(concat(name, " is raiding")));
  }
}

}  // namespace
}  // namespace client
