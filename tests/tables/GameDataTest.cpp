// The shipped tables, read through the loader: the rows whose shape or value a reader could trip over.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "client/Model/Horse/HorseUtil.h"
#include "client/Stc/StcMgr.h"
#include "client/Stc/VOTypes.h"

namespace client {
namespace {

const std::filesystem::path kData = BUILD_DIR "/data";

struct Spot {
  const char* oddity;
  const char* table;
  Cell id;
  const char* field;
  Cell value;
};

void expectCells(const std::vector<Spot>& spots) {
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.oddity);
    EXPECT_THAT(StcMgr::getFields(spot.table, spot.id),
                testing::Optional(testing::Contains(StcMgr::Field(spot.field, spot.value))));
  }
}

int countRegistered(bool isCN) {
  return static_cast<int>(
      std::ranges::count_if(VOTypes, [&](const VOType& type) { return type.registeredIn(isCN); }));
}

// The registered tables that the edition's folder holds; each must load and have rows.
int countLoadedTables(bool isCN, const std::string& folder, const std::string& languageModule) {
  int count = 0;
  for (const VOType& type : VOTypes) {
    if (!type.registeredIn(isCN)) continue;
    const bool isLanguage = type.tableName == StcLanguageVo::STC_NAME;
    const auto file =
        kData / "Stc" / folder / (std::string(isLanguage ? languageModule : type.tableName) + ".tbl");
    if (!std::filesystem::exists(file)) continue;
    EXPECT_GT(TableModule::load(file).size(), 0u) << file;
    ++count;
  }
  return count;
}

TEST(GameData, EveryTableOfBothEditionsLoads) {
  constexpr int kShared = 157;
  constexpr int kInternationalOnly = 27;
  constexpr int kChinaOnly = 1;
  EXPECT_EQ(std::ssize(VOTypes), kShared + kInternationalOnly + kChinaOnly);
  EXPECT_EQ(countRegistered(false), kShared + kInternationalOnly);
  EXPECT_EQ(countRegistered(true), kShared + kChinaOnly);
  EXPECT_EQ(countLoadedTables(false, "Table", "static_language_en"), kShared + kInternationalOnly);
  EXPECT_EQ(countLoadedTables(true, "TableCN", "static_language"), kShared + kChinaOnly);
}

TEST(GameData, KeepsItsOddRows) {
  const StcMgr tables(kData, /*isCN=*/false, [] { return "en"; });
  expectCells({
      {"a repeated key gives its later row", "static_global_price", 10001, "price", 100},
      {"a key between repeated ones", "static_global_price", 10005, "price", 2000},
      {"a text key", "static_define", "EQUIP_STRENGTH_MAXLV", "define_value", 120},
      {"a lower-case text key", "static_define", "hero_peiyang_cost_1", "define_value", "20:60510:5"},
      {"a short row", "static_drop_group", 101, "correctable", 0},
      {"a column that no row reaches", "static_npc_group", 1001, "battle_power", 0},
      {"a decimal is a text", "static_drop_group", 100, "call_prob", "0.2"},
      {"a whole decimal is a number", "static_drop_group", 101, "call_prob", 1},
      {"one channel is a number", "static_sys_notice", 2, "show", 3},
      {"a comma inside a text", "static_sys_notice", 3, "show", "1,3"},
      {"a privilege not yet earned", "static_vip", 10060, "vip_4", 0},
      {"the same privilege as a decimal", "static_vip", 10060, "vip_5", "0.5"},
      {"a privilege that is a list", "static_vip", 10010, "vip_15", "93400|10114"},
      {"a quality among attribute lists", "static_militaryrank", 204, "prop", 4},
      {"a negative attribute", "static_equip_add_star", 1011, "extra_property", "22:-0.06"},
      {"a label in place of a text id", "static_item", 10, "name", "Test sword A"},
      {"empty formation slots", "static_npc_group", 3, "formation_group", "||||100520||||"},
      {"a key column that is not named id", "static_nvshendian_buff", 1999, "layer", 1999},
      {"the key 0", "static_playerquality", 0, "quality", 3},
      {"an account name as key", "static_fengcejiangli", "madeup01", "level", 51},
      {"an account name of digits", "static_fengcejiangli", "10000000001", "account", 10'000'000'001},
      {"a date that is a list", "static_define_special", "DLC_TIME", "define_value", "2016|11|14|5"},
      {"a key stored out of order", "static_fade", 10210001, "time", 1000},
      {"a short row among full ones", "static_hero_shengjie", 101, "glory_rating", 0},
      {"a full row among short ones", "static_hero_shengjie", 201, "glory_rating", "0.04"},
      {"eleven digits", "static_world_boss", 75, "ability", 14'400'000'000},
      {"just beyond a signed 32 bits", "static_world_boss", 39, "ability", 2'170'000'000},
      {"null is a value of its own", "static_fade", 100, "alpha", "null"},
      {"a negative number is a text", "static_fade", 100, "offset_x", "-50"},
      {"a list of zeros is not 0", "static_gamble", 100, "result_ratio_2", "0|0"},
      {"a closing semicolon", "static_horsedivine", 1, "drops", "1:0:5000,50;20:600404:1,50;"},
      {"braces inside a text", "static_model", 101, "extra", R"({"model3d":{"winRo":-30}})"},
      {"a stray blank", "static_stage_npc_relation", 103, "position", "1580,1630 :30|1110,380"},
      {"a note of two lines", "static_facebook_feed", 12001, "comment",
       R"(主线战斗胜利分享\n参数0为关卡名称)"},
  });
}

// Every field of every row, asked for by name, answers the cell as the row stores it.
template <class Record>
void expectAnswersAsStored() {
  const auto type = std::ranges::find(VOTypes, Record::STC_NAME, &VOType::tableName);
  ASSERT_NE(type, VOTypes.end());
  // A table of the other edition has no rows here; every table's loading is proved above.
  for (const Record& record : StcMgr::getTabel<Record>()) {
    const Cell id = record.fieldNamed(type->columns.front()).value();
    const auto fields = StcMgr::getFields(Record::STC_NAME, id);
    ASSERT_TRUE(fields) << Record::STC_NAME << " row " << id.text();
    for (const auto& [column, stored] : *fields)
      EXPECT_EQ(record.fieldNamed(column), stored)
          << Record::STC_NAME << " row " << id.text() << ", " << column;
  }
}

TEST(GameData, ARecordAnswersEachFieldByNameAsItsRowStoresIt) {
  for (const bool isCN : {false, true}) {
    const StcMgr tables(kData, isCN, [] { return "en"; });
    [&]<class... Record>(std::type_identity<std::tuple<Record...>>) {
      (expectAnswersAsStored<Record>(), ...);
    }(std::type_identity<StcRecordTypes>());
  }
}

// A city with one link stores it as a number, and every reader by name answers that number, which a
// column query then finds.
TEST(GameData, AMixedColumnAnswersAsItsRowStoresIt) {
  const StcMgr tables(kData, /*isCN=*/false, [] { return "en"; });
  const StcCwarCityVo city = StcMgr::getCwarCityVo(1001).value();
  ASSERT_EQ(city.link_city, Cell(1010));
  EXPECT_EQ(city.fieldNamed("link_city"), Cell(1010));
  expectCells({{"one link is a number", "static_cwar_city", 1001, "link_city", 1010}});
  EXPECT_EQ(StcMgr::getVoArrByColumnValue<StcCwarCityVo>("id", *city.fieldNamed("link_city")).size(), 1u);

  const StcGonghuiZhiweiVo post = StcMgr::getGonghuiZhiweiVo(1).value();
  EXPECT_EQ(post.fieldNamed("normalAuth"), Cell(202));
  EXPECT_TRUE(StcMgr::getVoByMultiColumnValue<StcAuthorityVo>({{"id", post.normalAuth}}));
}

// Ten rows to a rank: nine levels that training fills, then the rank's own step, which it does not.
TEST(GameData, EveryMasteryRankEndsInItsRankStep) {
  const StcMgr tables(kData, /*isCN=*/false, [] { return "en"; });
  const auto masteries = StcMgr::getHorsejingtongTable();
  ASSERT_FALSE(masteries.empty());
  for (const StcHorsejingtongVo& mastery : masteries) {
    SCOPED_TRACE(mastery.id);
    EXPECT_EQ(mastery.id, 10 * (mastery.rank - 1) + mastery.level + 1);
    const bool closesTheRank = mastery.level == 9;
    EXPECT_EQ(mastery.skilltype, closesTheRank ? HORSE_JINGTONG_TYPE_RANK : HORSE_JINGTONG_TYPE_LEVEL);
    if (mastery.skilltype == HORSE_JINGTONG_TYPE_RANK) {
      EXPECT_EQ(mastery.exp + mastery.singleexp, 0);
      EXPECT_EQ(mastery.singlecost, Cell(0));
    }
  }
}

// The equipment popup reaches the lower stars of a piece by id, so each piece's stars run without a gap
// from star 0, and the top star has nothing left to fill.
TEST(GameData, EveryPieceHasItsStarsInARow) {
  const StcMgr tables(kData, /*isCN=*/false, [] { return "en"; });
  const auto stars = StcMgr::getEquipAddStarTable();
  ASSERT_FALSE(stars.empty());
  for (const StcEquipAddStarVo& star : stars) {
    SCOPED_TRACE(star.id);
    for (int64_t lower = 0; lower < star.star; ++lower) {
      const auto row = StcMgr::getEquipAddStarVo(star.id - star.star + lower);
      ASSERT_TRUE(row);
      EXPECT_EQ(row->equipId, star.equipId);
      EXPECT_EQ(row->star, lower);
      EXPECT_GT(row->totalstep, 0);
    }
    const auto higher = StcMgr::getVoByMultiColumnValue<StcEquipAddStarVo>(
        {{"equipId", star.equipId}, {"star", star.star + 1}});
    EXPECT_EQ(star.totalstep == 0, !higher.has_value());
  }
}

// A position without its blanks, which a reader of the cell ignores.
std::string withoutBlanks(const Cell& position) {
  std::string text = position.text();
  std::erase(text, ' ');
  return text;
}

// The three home scenes have the same ten placements, each at a spot of its own in each scene. A
// placement may add a second point after "|", and some scene has several placements that share one.
TEST(GameData, EachHomeSceneHasItsOwnPositions) {
  const StcMgr tables(kData, /*isCN=*/false, [] { return "en"; });
  for (int n = 0; n < 10; ++n) {
    std::set<std::string> spots;
    for (int scene = 0; scene < 3; ++scene) {
      const StcStageNpcRelationVo placement = StcMgr::getStageNpcRelationVo(100 + 10 * scene + n).value();
      EXPECT_EQ(placement.stage_id, 10000 + scene);
      spots.insert(withoutBlanks(placement.position));
    }
    EXPECT_EQ(spots.size(), 3u) << "placement " << n;
  }

  std::map<std::pair<int64_t, std::string>, int> placementsBySecondPoint;
  for (const StcStageNpcRelationVo& placement : StcMgr::getStageNpcRelationTable()) {
    const std::string position = withoutBlanks(placement.position);
    const auto bar = position.find('|');
    if (bar != std::string::npos && position.substr(0, bar) != "0")
      ++placementsBySecondPoint[{placement.stage_id, position.substr(bar + 1)}];
  }
  EXPECT_TRUE(
      std::ranges::any_of(placementsBySecondPoint, [](const auto& entry) { return entry.second > 1; }));
}

// A breakthrough level is named after its bonus, so every hero's levels that raise one attribute
// share one name, and the level without a bonus has none.
TEST(GameData, NamesEachBreakthroughBonusByItsAttribute) {
  const StcMgr tables(kData, /*isCN=*/false, [] { return "en"; });
  const auto levels = StcMgr::getTupoTable();
  ASSERT_FALSE(levels.empty());
  std::map<std::string, Cell> nameByAttribute;
  for (const StcTupoVo& level : levels) {
    SCOPED_TRACE(level.id);
    EXPECT_EQ(level.attr == Cell(0), level.name == Cell(0));
    if (level.attr == Cell(0)) continue;
    const std::string bonus = level.attr.text();
    const auto named = nameByAttribute.try_emplace(bonus.substr(0, bonus.find(':')), level.name).first;
    EXPECT_EQ(named->second.text(), level.name.text()) << "bonus " << bonus;
  }
}

// Every gear quality and slot breaks through the same eleven levels: each level raises the slot's own
// attribute, and the top one has no step left to pay for or to strengthen towards.
TEST(GameData, EveryGearQualityAndSlotHasItsBreakthroughLevels) {
  const StcMgr tables(kData, /*isCN=*/false, [] { return "en"; });
  const std::map<int64_t, std::string> attributeOfSlot = {{17, "2:"}, {18, "1:"}, {19, "3:"}, {20, "4:"}};
  for (int64_t quality = 2; quality <= 6; ++quality) {
    for (const auto& [slot, attribute] : attributeOfSlot) {
      for (int64_t level = 0; level <= 10; ++level) {
        const int64_t key = quality * 10000 + slot * 100 + level;
        SCOPED_TRACE(key);
        const auto row = StcMgr::getHorseEquipTupoVo(key);
        ASSERT_TRUE(row);
        EXPECT_EQ(std::tuple(row->quality, row->position, row->level), std::tuple(quality, slot, level));
        if (level == 0) {
          EXPECT_EQ(row->add_attr, Cell(0));
        } else {
          EXPECT_THAT(row->add_attr.text(), testing::StartsWith(attribute));
        }
        const bool top = level == 10;
        EXPECT_THAT(row->cost.text(), testing::MatchesRegex(top ? "20:[0-9]+:0" : "20:[0-9]+:[1-9][0-9]*"));
        EXPECT_EQ(row->need_strn == 0, top);
        if (quality == 2) {
          EXPECT_EQ(row->release_attr, 0);
        }
      }
    }
  }
}

// Every pet that has forms rises through the stars 0 to 15 under keys of its own, each star but the top
// one paid for partly with the pet's own item.
TEST(GameData, EveryPetHasItsStars) {
  const StcMgr tables(kData, /*isCN=*/false, [] { return "en"; });
  std::set<int64_t> pets;
  for (const StcPetStatusVo& form : StcMgr::getPetStatusTable()) pets.insert(form.node);
  ASSERT_FALSE(pets.empty());
  std::set<int64_t> firstKeys;
  for (const int64_t pet : pets) {
    SCOPED_TRACE(pet);
    auto stars = StcMgr::getVoArrByColumnValue<StcPetStarVo>("node", pet);
    std::ranges::sort(stars, {}, &StcPetStarVo::level);
    ASSERT_EQ(stars.size(), 16u);
    firstKeys.insert(stars.front().id);
    for (int64_t level = 0; level <= 15; ++level) {
      const StcPetStarVo& star = stars[level];
      EXPECT_EQ(star.level, level);
      EXPECT_EQ(star.id, stars.front().id + level);
      if (level < 15) {
        EXPECT_THAT(star.cost.text(), testing::HasSubstr("20:" + std::to_string(pet) + ":"));
      } else {
        EXPECT_EQ(star.cost, Cell(0));
      }
    }
  }
  EXPECT_EQ(firstKeys.size(), pets.size());
  EXPECT_TRUE(std::ranges::all_of(firstKeys, [](int64_t key) { return key % 1000 == 0; }));
}

TEST(GameData, GivesTheChinaEditionItsOwnRows) {
  const StcMgr tables(kData, /*isCN=*/true, [] { return "en"; });
  expectCells({
      {"level control", "static_level_control", 100001, "lv2", 25},
      {"a month becomes a turn", "static_signin_reward", 200, "turn", 2},
      {"Chinese whatever the language", "static_language", 1001, "text", "生      命"},
  });
}

TEST(GameData, HasASignInRewardForEveryDayAndLevel) {
  const StcMgr tables(kData, /*isCN=*/false, [] { return "en"; });
  constexpr int kTopLevel = 120;
  for (int month = 1; month <= 12; ++month) {
    std::vector<int> daysByLevel(kTopLevel + 1);
    for (const auto& row : StcMgr::getVoArrByColumnValue<StcSigninRewardVo>("month", month)) {
      const std::string band = row.levelPara.text();
      const int highest = std::stoi(band.substr(band.find(':') + 1));
      for (int level = std::stoi(band); level <= highest; ++level) ++daysByLevel.at(level);
    }
    EXPECT_EQ(std::ranges::count(daysByLevel, 31), kTopLevel) << "month " << month;
  }
}

}  // namespace
}  // namespace client
