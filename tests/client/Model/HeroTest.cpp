/*
 * Feeds hero records, gear and attribute strings to the hero model and its helpers and compares
 * what they make of them. Login and push messages fill the shared model that the team and name
 * tests read. The attribute tests need no login: they parse strings, protobuf messages or table
 * rows into lists of attribute id and value. One fixture swaps a single table for its own rows, so
 * that totals can be checked against known numbers.
 */
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "client/Model/Hero/HeroInfoUtil.h"
#include "client/Model/Hero/NPCPropUtil.h"
#include "client/Model/Hero/RoleTeamUtil.h"
#include "client/Model/Models.h"
#include "client/Stc/StcMgr.h"
#include "host/Markup.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace NPCPropUtil;
using testing::ElementsAre;
using testing::IsEmpty;

class Heroes : public rig::ClientTest {
 protected:
  void LogIn() {
    // The records hold clashes on purpose: hero 2 has two levels, the lead hero 1 comes again with
    // another baseId, hero 4 has no position, and position 9 lies outside the five team places.
    Receive(CMD::GET_PLAYER_ONLINE_DATA, R"(
      playerInfo { player { id: 5 name: "[b]Aria" playerHero { baseInfo { id: 1 baseId: 103 } } } }
      pvr {
        list { id: 2 baseId: 1000 position: 2 } list { id: 3 baseId: 1100 position: 4 }
        list { id: 4 baseId: 1000 } list { id: 6 baseId: 1200 position: 9 }
        Info { baseInfo { id: 2 level: 40 } } Info { baseInfo { id: 2 level: 41 } }
        Info { baseInfo { id: 1 baseId: 200 } }
      })");
  }

  static std::vector<int64_t> TeamIds() {
    std::vector<int64_t> ids;
    // An empty place is written as 0, so the index in the result is always the position less one.
    for (const TeamSlot& slot : HeroModel::get().getTeamHeroArr())
      ids.push_back(slot.heroData ? slot.heroData->id() : 0);
    return ids;
  }
};

TEST_F(Heroes, TheLeadHeroHeadsTheTeamAndTheFirstRecordOfAHeroStays) {
  LogIn();
  EXPECT_THAT(TeamIds(), ElementsAre(1, 2, 0, 3, 0));
  EXPECT_EQ(HeroModel::get().GetHeroCount(1000), 2);
  EXPECT_EQ(HeroModel::get().getHeroInfo(1)->baseinfo().baseid(), 103);
  EXPECT_EQ(HeroModel::get().getHeroInfo(2)->baseinfo().level(), 40);
  // Hero 3 stands in the team through its list entry, but no Info record came for it.
  EXPECT_EQ(HeroModel::get().getHeroInfo(3), nullptr);
}

TEST_F(Heroes, APushAddsHeroesOnlyAfterTheLogin) {
  constexpr std::string_view kPush = "add_heroes { baseInfo { id: 8 baseId: 1400 position: 2 } }";
  Receive(CMD::PLAYER_DATA_NOTIFY, kPush);
  EXPECT_THAT(TeamIds(), ElementsAre(0, 0, 0, 0, 0));
  LogIn();
  Receive(CMD::PLAYER_DATA_NOTIFY, kPush);
  // Hero 8 takes position 2 from hero 2, which held it after the login.
  EXPECT_THAT(TeamIds(), ElementsAre(1, 8, 0, 3, 0));
}

TEST_F(Heroes, AreCalledByThePlayersNameTheirOwnOrTheirTitle) {
  const auto nameOf = [](int npcId) { return host::plainText(HeroInfoUtil::getNameHasTupoLevel(npcId)); };
  LogIn();
  EXPECT_EQ(nameOf(100), "[b]Aria");
  EXPECT_EQ(nameOf(103), "[b]Aria+3");
  EXPECT_EQ(nameOf(1000), "Aldric");
  EXPECT_EQ(nameOf(1402), "Night Blade+2");
  EXPECT_EQ(nameOf(999), "");
  EXPECT_TRUE(HeroModel::get().isCurPlayerHeroByStcNpcId(200));
  EXPECT_FALSE(HeroInfoUtil::isPlayerHeroByBaseId(200));
  EXPECT_EQ(HeroInfoUtil::getHeadIconUrl(5, 1000), "0");
  EXPECT_EQ(HeroInfoUtil::getHeadIconUrl(2, 1000), "1000");

  UseChinaEdition();
  EXPECT_EQ(nameOf(1402), LocaleMgr::getStr(100015) + "+2");
}

TEST_F(Heroes, GearGoesToItsPlace) {
  // Two items claim place 1 and the first, 14110, keeps it. The unknown baowu 999 is passed over,
  // so 18500 is found in place 9 and place 8 stays empty.
  const auto hero = rig::parsed<proto::HeroInfo>(R"(
    items { itemId: 13110 place: 3 } items { itemId: 14110 place: 1 } items { itemId: 11110 place: 1 }
    baowu { baseId: 999 } baowu { baseId: 18500 })");
  const auto describe = [](const std::vector<EquipSlot>& places) {
    std::string text;
    for (const auto& [place, gear] : places)
      text += concat(place, ':', gear ? concat(gear->sid, '@', gear->extraData) : "-", ' ');
    return text;
  };
  EXPECT_EQ(describe(RoleTeamUtil::toEquipVoArr(hero.items(), 100)), "1:14110@100 2:- 3:13110@100 4:- ");
  EXPECT_EQ(describe(RoleTeamUtil::toEquipBaoWuVoArr(hero.baowu(), 100)), "8:- 9:18500@100 ");
}

using Attributes = rig::ClientTest;

TEST_F(Attributes, ListsSkipEmptyPiecesAndShowLessDamageTakenAsAGain) {
  // The piece "0" yields no entry, while "7" has an id without a value and counts as 0.
  const auto props = parsePropArr("2:5|0|22:-0.06|11:-0.06|7", "+");
  ASSERT_THAT(props, ElementsAre(NpcPropVo{2, 5, "+"}, NpcPropVo{22, -0.06, "+"}, NpcPropVo{11, -0.06, "+"},
                                 NpcPropVo{7, 0, "+"}));
  EXPECT_EQ(props[1].getShowStr(), "+6%");
  EXPECT_EQ(props[2].getShowStr(), "-6%");
  EXPECT_THAT(parsePropArr("0"), IsEmpty());
}

TEST_F(Attributes, EveryFieldOfFightPropIsReadInTheOrderOfIds) {
  proto::FightProp prop = rig::parsed<proto::FightProp>("hit_ratio: 0.05 attack: 0 hp: 1200");
  EXPECT_THAT(parseFightProp(prop), ElementsAre(NpcPropVo{1, 1200}, NpcPropVo{30, 0.05}));

  const auto& fields = *prop.GetDescriptor();
  // Setting every field by reflection makes a field that parseFightProp leaves out show up as a
  // difference in size. SetDouble demands that each field of the message is a double.
  for (int i = 0; i < fields.field_count(); ++i) prop.GetReflection()->SetDouble(&prop, fields.field(i), 1);
  const auto all = parseFightProp(prop);
  EXPECT_EQ(std::ssize(all), fields.field_count());
  EXPECT_TRUE(std::ranges::is_sorted(all, {}, &NpcPropVo::propId));
}

TEST_F(Attributes, CurrentAndNextValuesPairByPosition) {
  // The first pair keeps the id 1 of the current list and takes only the value from "22:-2", which
  // arrives as 2. Where one list is shorter, its side of the pair is 0.
  EXPECT_THAT(parseTwoPropArr(parsePropArr("1:10"), parsePropArr("22:-2|2:40")),
              ElementsAre(NpcProp2Vo{1, 10, 2}, NpcProp2Vo{2, 0, 40}));
  EXPECT_THAT(parseTwoPropArr(parsePropArr("1:10"), {}), ElementsAre(NpcProp2Vo{1, 10, 0}));
}

TEST_F(Attributes, StarsAddUpTheFinishedOnesAndTheStepsOfThePresentOne) {
  constexpr int kStar0 = 1000;
  const auto gain = [](int star, int steps) {
    return parseStarArrStr(StcMgr::getEquipAddStarVo(kStar0 + star).value(), steps);
  };
  EXPECT_THAT(gain(0, 3), ElementsAre(NpcPropVo{2, 5 * 3}));
  // Star 0 gives 5 a step for 120 steps and star 1 gives 6 for 160, so star 2 with 10 steps comes
  // to 600 + 960 + 60 = 1620.
  EXPECT_THAT(gain(2, 10), ElementsAre(NpcPropVo{2, 5 * 120 + 6 * 160 + 6 * 10}));
  EXPECT_THAT(gain(3, 0), ElementsAre(NpcPropVo{2, 5 * 120 + 6 * 160 + 6 * 240}));
}

// The shipped tables, but for one that holds only the rows a test gives.
class AttributesOfRows : public rig::ClientTest {
 protected:
  // Mirrors the shipped data folder with symbolic links and writes the named table itself. The
  // replaced table must not be linked, since the stream would then write through the link into the
  // shipped file. The iterator yields a folder before its contents, so the parent of each link
  // exists by then. The restart comes last, when the folder is complete.
  void UseRows(std::string_view table, std::string_view rows) {
    const std::filesystem::path shipped = BUILD_DIR "/data";
    const std::filesystem::path data = folder_.path().toStdString();
    const std::filesystem::path replaced = data / "Stc/Table" / concat(table, ".tbl");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
      const std::filesystem::path copy = data / entry.path().lexically_relative(shipped);
      if (entry.is_directory())
        std::filesystem::create_directories(copy);
      else if (copy != replaced)
        std::filesystem::create_symlink(entry.path(), copy);
    }
    std::ofstream(replaced) << "return {\n" << rows << "}\n";
    settings.dataDir = data;
    Restart();
  }

 private:
  QTemporaryDir folder_;
};

TEST_F(AttributesOfRows, TheTopStarTotalsEveryAttributeThatTheLowerStarsGrow) {
  UseRows("static_equip_add_star",
          "\tkey_1000 = {1000,14110,0,0,0,120,[[2:5|3:4]]};\n"
          "\tkey_1001 = {1001,14110,1,0,0,160,[[2:6|3:5]]};\n"
          "\tkey_1002 = {1002,14110,2,0,0,0,0};\n");
  // The top row has no attribute list of its own, so both ids must come from the rows below: 600 +
  // 960 = 1560 for attribute 2 and 480 + 800 = 1280 for attribute 3.
  EXPECT_THAT(parseStarArrStr(StcMgr::getEquipAddStarVo(1002).value(), 0),
              ElementsAre(NpcPropVo{2, 5 * 120 + 6 * 160}, NpcPropVo{3, 4 * 120 + 5 * 160}));
}

}  // namespace
}  // namespace client
