/*
 * Writes small table modules into a temporary folder and reads them back through the static
 * queries of StcMgr, so each rule about rows, cells, editions and languages shows on two or three
 * rows. The fixture holds the service behind those queries, the language it asks for and the lines
 * it logs. A test first writes its modules, then queries, and often ends on the log, because a
 * miss, an unregistered table and a broken module differ there while all of them answer with
 * nothing.
 */
#include "client/Stc/StcMgr.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "host/Log.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class Tables : public testing::Test {
 protected:
  // The name of the folder is the same for every test of a process, so modules left behind would
  // show up in the next test.
  ~Tables() override { std::filesystem::remove_all(folder_); }

  void write(const std::string& module, const std::vector<std::string>& rows) {
    const auto file = folder_ / "Stc" / (module + ".tbl");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "return {\n";
    for (const std::string& row : rows) out << "\tkey_" << row << ";\n";
    out << "}\n";
  }
  // emplace destroys the international service before it builds the new one, so two never exist at
  // once.
  void useChinaEdition() {
    service_.emplace(folder_, true, [this] { return language_; });
  }

  const std::filesystem::path folder_ = testing::TempDir() + concat("tables-", getpid());
  std::string language_ = "en";
  std::vector<std::string> log_;
  // Declared after the log it fills and before the service, so it still listens while the service
  // is built and destroyed. The level is dropped: a line of any level counts.
  host::LogSink sink_{[this](host::LogLevel, std::string_view line) { log_.emplace_back(line); }};
  std::optional<StcMgr> service_{std::in_place, folder_, false, [this] { return language_; }};
};

TEST_F(Tables, FindsARowByTheTextOfItsId) {
  write("Table/static_item", {"5 = {5,201004,1,4}", "0 = {0,[[Test piece]]}"});
  write("Table/static_define", {"MAX_LV = {[[MAX_LV]],14400000000}"});

  EXPECT_EQ(StcMgr::getItemVo(5)->name, Cell(201004));
  EXPECT_EQ(StcMgr::getItemVo("5")->quality, 4);
  EXPECT_EQ(StcMgr::getItemVo(0)->name, Cell("Test piece"));
  EXPECT_EQ(StcMgr::getDefineVo("MAX_LV")->define_value.number(), 14'400'000'000);
  // Asking with has about an absent row logs nothing, whereas the getter below reports its miss.
  EXPECT_FALSE(StcMgr::has<StcItemVo>(6));
  EXPECT_THAT(log_, IsEmpty());

  // Ids are compared as texts: 5 and "5" find the same row, but "05" is another key although its
  // number is equal.
  EXPECT_FALSE(StcMgr::getItemVo("05"));
  EXPECT_THAT(log_, ElementsAre("ID error: No 05 in Table [static_item]"));
}

TEST_F(Tables, ConvertsCellsToTheKindOfTheirField) {
  // Row 1 stops before correctable, which then reads 0. In row 2 the text -100 becomes a number in
  // the integer field, while the same field asked for by name still gives the stored text.
  write("Table/static_drop_group", {"1 = {1,1,1}", "2 = {2,[[-100]],[[0.2]],1,99}"});
  write("Table/static_sys_notice", {"1 = {1,7,3}"});

  EXPECT_EQ(StcMgr::getDropGroupVo(1)->correctable, 0);
  const StcDropGroupVo part = StcMgr::getDropGroupVo(2).value();
  EXPECT_EQ(part.drop_group_id, -100);
  EXPECT_EQ(part.fieldNamed("drop_group_id"), Cell("-100"));
  EXPECT_EQ(part.fieldNamed("correctable"), Cell(1));
  // An unknown name gives no cell at all, unlike a field the row stops before, which gives 0.
  EXPECT_EQ(part.fieldNamed("nothing"), std::nullopt);
}

// A text, list or decimal field holds what its row stores: the text "0.7" stays that text, and a row
// without a value holds the number 0, as does a field that the row stops before.
TEST_F(Tables, ARecordHoldsEachCellAsItsRowStoresIt) {
  write("Table/static_sys_notice", {"1 = {1,7,3}", "2 = {2,7,3,[[1|3]]}"});
  // Row 2 stores 0 as its name and stops long before init_effect_value1, so the stored and the
  // absent value can be compared.
  write("Table/static_buff", {"1 = {1,[[Guard]],1,1,1,1,1,1,1,1,1,1,1,1,1,[[0.7]]}", "2 = {2,0}"});

  const StcBuffVo guard = StcMgr::getBuffVo(1).value();
  const StcBuffVo bare = StcMgr::getBuffVo(2).value();
  for (const auto& [field, stored] : {std::pair{guard.name, Cell("Guard")},
                                      {guard.init_effect_value1, Cell("0.7")},
                                      {bare.name, Cell(0)},
                                      {bare.init_effect_value1, Cell(0)},
                                      {StcMgr::getSysNoticeVo(1)->condition, Cell(0)},
                                      {StcMgr::getSysNoticeVo(2)->condition, Cell("1|3")},
                                      {StcSysNoticeVo{}.condition, Cell(0)}}) {
    EXPECT_EQ(field, stored) << stored.text();
  }
  EXPECT_EQ(guard.fieldNamed("init_effect_value1"), Cell("0.7"));
  EXPECT_DOUBLE_EQ(guard.init_effect_value1.decimal(), 0.7);
  EXPECT_EQ(bare.fieldNamed("name"), Cell(0));
}

// A column that holds a number in one row and a text in another keeps each as its row gives it, and the
// record, its fields by name and the fields of the row all answer the same.
TEST_F(Tables, AMixedColumnKeepsTheFormOfEachRow) {
  using Vo = StcCwarCityVo;
  write("Table/static_cwar_city",
        {"1001 = {1001,1,7,1,[[10|20]],1,1010}", "1010 = {1010,2,7,1,[[30|40]],1,[[1001,1020]]}",
         "1020 = {1020,2,7,1,[[50|60]],3,1010}"});
  write("Table/static_drop_group", {"1 = {1,1,1}", "2 = {2,1,[[0.2]]}"});

  for (const auto& [id, stored] : {std::pair{1001, Cell(1010)}, {1010, Cell("1001,1020")}}) {
    const Vo city = StcMgr::getCwarCityVo(id).value();
    EXPECT_EQ(city.link_city, stored);
    EXPECT_EQ(city.fieldNamed("link_city"), stored);
    EXPECT_THAT(StcMgr::getFields(Vo::STC_NAME, id),
                testing::Optional(testing::Contains(Pair("link_city", stored))));
  }
  // The cell goes on as a number. It finds city 1010 by id, and as link_city it finds 1001 and
  // 1020, but not 1010, whose own links are a text.
  const Cell linked = StcMgr::getCwarCityVo(1001)->fieldNamed("link_city").value();
  EXPECT_THAT(StcMgr::getVoArrByColumnValue<Vo>("id", linked), ElementsAre(Field(&Vo::id, 1010)));
  EXPECT_THAT(StcMgr::getVoArrByColumnValue<Vo>("link_city", linked),
              ElementsAre(Field(&Vo::id, 1001), Field(&Vo::id, 1020)));

  EXPECT_EQ(StcMgr::getDropGroupVo(1)->call_prob, Cell(1));
  EXPECT_EQ(StcMgr::getDropGroupVo(2)->fieldNamed("call_prob"), Cell("0.2"));
  EXPECT_DOUBLE_EQ(StcMgr::getDropGroupVo(2)->call_prob.decimal(), 0.2);
}

TEST_F(Tables, KeepsTheFilesOrderAndTheLaterOfTwoRows) {
  // The second row 9 takes the place of the first: it keeps the leading position but brings its
  // own price, so the table reads 100, 30 and a search for 200 finds nothing.
  write("Table/static_global_price", {"9 = {9,0,200}", "3 = {3,0,30}", "9 = {9,162,100}"});
  const auto price = &StcGlobalPriceVo::price;

  EXPECT_THAT(StcMgr::getGlobalPriceTable(), ElementsAre(Field(price, 100), Field(price, 30)));
  EXPECT_THAT(StcMgr::getVoArrByColumnValue<StcGlobalPriceVo>("price", 200), IsEmpty());
}

TEST_F(Tables, ColumnQueriesCompareTheStoredCells) {
  using Vo = StcDropGroupVo;
  write("Table/static_drop_group", {"1 = {1,2,[[0.5]]}", "2 = {2,2,1,1}", "3 = {3,7,1,1}"});

  EXPECT_THAT(StcMgr::getVoArrByColumnValue<Vo>("drop_group_id", 2),
              ElementsAre(Field(&Vo::id, 1), Field(&Vo::id, 2)));
  // Row 1 has no fourth cell, and a column query counts that as 0.
  EXPECT_THAT(StcMgr::getVoArrByColumnValue<Vo>("correctable", 0), ElementsAre(Field(&Vo::id, 1)));
  // Nothing is converted for the comparison: the text "2" does not equal the stored number 2.
  EXPECT_THAT(StcMgr::getVoArrByColumnValue<Vo>("drop_group_id", "2"), IsEmpty());
  EXPECT_THAT(StcMgr::getVoArrByColumnValue<Vo>("nothing", 0), IsEmpty());
  // All conditions must hold in one row. Rows 2 and 3 both have call_prob 1, and only row 3 also
  // has group 7.
  EXPECT_EQ(StcMgr::getVoByMultiColumnValue<Vo>({{"call_prob", 1}, {"drop_group_id", 7}})->id, 3);
  EXPECT_FALSE(StcMgr::getVoByMultiColumnValue<Vo>({{"call_prob", "0.5"}, {"drop_group_id", 7}}));
  EXPECT_TRUE(StcMgr::getVoByMultiColumnValue<Vo>({}));
  const std::vector<std::string> columnNameArr = {"call_prob", "drop_group_id"};
  EXPECT_EQ(StcMgr::getVoByMultiColumnValue<Vo>(columnNameArr, {1, 7})->id, 3);
  // Names and values pair up by position. A surplus value is ignored, but a name without a value
  // makes the query answer nothing, even though call_prob 1 alone would fit.
  EXPECT_EQ(StcMgr::getVoByMultiColumnValue<Vo>(columnNameArr, {1, 7, 9})->id, 3);
  EXPECT_FALSE(StcMgr::getVoByMultiColumnValue<Vo>(columnNameArr, {1}));
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(Tables, TextsFollowTheLanguageButNeverLeaveTheirFolder) {
  write("Table/static_language_en", {"1 = {1,[[Gold]]}"});
  write("Table/static_language_tw", {"1 = {1,[[金幣]]}"});
  // This is the very file that the language "/secret" would reach if it were simply appended to
  // the module's name. It has to exist, or the fallback to the English text would prove nothing.
  write("Table/static_language_/secret", {"1 = {1,[[Leaked]]}"});

  EXPECT_EQ(StcMgr::getLanguageVo(1)->text, "Gold");
  language_ = "tw";
  EXPECT_EQ(StcMgr::getLanguageVo(1)->text, "金幣");
  language_ = "/secret";
  EXPECT_EQ(StcMgr::getLanguageVo(1)->text, "Gold");
  // The second query falls back again without a second log line.
  EXPECT_EQ(StcMgr::getLanguageVo(1)->text, "Gold");
  EXPECT_THAT(log_, ElementsAre(HasSubstr("/secret")));
}

TEST_F(Tables, TheChinaEditionHasItsOwnFolderAndColumns) {
  write("Table/static_signin_reward", {"1 = {1}"});
  write("TableCN/static_signin_reward", {"1 = {1,0,0,0,0,0,0,0,4}"});
  write("TableCN/static_language", {"1 = {1,[[金币]]}"});
  // The row holds only its id, yet the fields run to the edition's last column.
  EXPECT_EQ(StcMgr::getFields("static_signin_reward", 1)->back().first, "levelPara");
  EXPECT_EQ(StcMgr::getSigninRewardVo(1)->fieldNamed("turn"), std::nullopt);

  useChinaEdition();
  EXPECT_THAT(StcMgr::getFields("static_signin_reward", 1)->back(), Pair("turn", Cell(4)));
  EXPECT_EQ(StcMgr::getSigninRewardVo(1)->fieldNamed("turn"), Cell(4));
  // The language is still "en" here: this edition reads the module without a suffix.
  EXPECT_EQ(StcMgr::getLanguageVo(1)->text, Cell("金币"));
  // From TableCN this path leads to a file that exists, but only registered names are answered.
  EXPECT_FALSE(StcMgr::getFields("../Table/static_signin_reward", 1));
}

// Soul equipment, rune recipes and nicknames are the international edition's own, and the level control the
// China edition's: in the other edition each is answered as a name without a record class, whatever the
// folder holds.
TEST_F(Tables, EachEditionRegistersOnlyItsOwnTables) {
  // Both folders get both tables, so only the registration can decide what is answered.
  write("Table/static_derflinger", {"3000100 = {3000100}"});
  write("TableCN/static_derflinger", {"3000100 = {3000100}"});
  write("TableCN/static_level_control", {"100001 = {100001,30,40}"});
  write("Table/static_level_control", {"100001 = {100001,30,40}"});
  EXPECT_EQ(StcMgr::getDerflingerVo(3000100)->id, 3000100);
  EXPECT_FALSE(StcMgr::getLevelControlVo(100001));
  EXPECT_THAT(log_, ElementsAre("No table is named [static_level_control]"));

  useChinaEdition();
  log_.clear();
  EXPECT_EQ(StcMgr::getLevelControlVo(100001)->lv2, 40);
  EXPECT_FALSE(StcMgr::getDerflingerVo(3000100));
  EXPECT_FALSE(StcMgr::has<StcDerflingerVo>(3000100));
  EXPECT_THAT(StcMgr::getDerflingerTable(), IsEmpty());
  EXPECT_THAT(StcMgr::getVoArrByColumnValue<StcDerflingerVo>("id", 3000100), IsEmpty());
  EXPECT_FALSE(StcMgr::getFields("static_derflinger", 3000100));
  EXPECT_THAT(log_, testing::Each("No table is named [static_derflinger]"));
  // One line for each of the five calls above, has included: an unregistered name is reported
  // every time, unlike a broken module.
  EXPECT_THAT(log_, testing::SizeIs(5));
  for (const char* name : {"static_composite_fuwen", "static_derflinger_effect", "static_derflinger_star"})
    EXPECT_FALSE(StcMgr::getFields(name, 1)) << name;

  // Nor does it register the other tables that only the international edition ships, nicknames among them.
  log_.clear();
  write("Table/static_nicheng", {"112 = {112}"});
  EXPECT_FALSE(StcMgr::getNichengVo(112));
  EXPECT_THAT(log_, ElementsAre("No table is named [static_nicheng]"));
}

TEST_F(Tables, ABrokenModuleIsReportedOnceAndAnswersNothing) {
  write("Table/static_item", {"1 = {1}", "2 = {2,[[two\nlines]]}"});

  EXPECT_FALSE(StcMgr::has<StcItemVo>(1));
  EXPECT_THAT(StcMgr::getItemTable(), IsEmpty());
  EXPECT_THAT(StcMgr::getNpcTable(), IsEmpty());
  EXPECT_THAT(log_, ElementsAre("static_item.tbl:3: text cell is not closed with ]]",
                                HasSubstr("static_npc.tbl: No such file")));
}

}  // namespace
}  // namespace client
