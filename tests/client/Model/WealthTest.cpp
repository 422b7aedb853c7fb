/*
 * Checks how cost strings, drop groups and price lists turn into wealth records, and how these
 * show their icon, name and quality. A record is made of kind, sid and count, and the display
 * values are looked up from the first two.
 */
#include "client/Model/Wealth/TimePriceUtil.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "rig/ClientTest.h"

namespace client {
namespace {

using namespace WealthUtil;
using Wealth = rig::ClientTest;

std::string amountsOf(const std::vector<WealthVo>& records) {
  std::string text;
  for (const WealthVo& wealth : records)
    text += concat('(', wealth.kind, ' ', wealth.sid, ' ', wealth.count, ')');
  return text;
}

TEST_F(Wealth, ReadsCostStrings) {
  // The count 10201 becomes 100 for kinds 3 and 4 but stays as it is for kind 1. Missing or
  // unreadable parts count as 0, a fourth part is ignored, and even an empty string gives one
  // record of zeros.
  const std::pair<const char*, const char*> cases[] = {
      {"20:60110:1|3:0:10201", "(20 60110 1)(3 0 100)"},
      {"4:0:10201", "(4 0 100)"},
      {"3:0:77", "(3 0 77)"},
      {"1:0:10201:9", "(1 0 10201)"},
      {"1:0:9007199254740993", "(1 0 9007199254740993)"},
      {"20:60110|", "(20 60110 0)(0 0 0)"},
      {"gold::5", "(0 0 5)"},
      {"0", "(0 0 0)"},
      {"", "(0 0 0)"},
  };
  for (const auto& [cost, amounts] : cases) EXPECT_EQ(amountsOf(costStrToArr(cost)), amounts) << cost;
  EXPECT_EQ(amountsOf(costStrToArr("3:0:10201", GlobalPrice::Off)), "(3 0 10201)");
}

TEST_F(Wealth, EachKindHasItsIconNameAndQuality) {
  // The expected text is icon, name and quality. An unknown hero still has the icon "0", while the
  // sid 0 has none.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "1,Gold,1"},
      {"20:60540", "30316,Soldier's Medal,2"},
      {"30:1000", "1000,Aldric,5"},
      {"2121:18000", "30081,Ring of Valour,3"},
      {"20:999", ",,0"},
      {"30:999", "0,,0"},
      {"30:0", ",,0"},
      {"0", ",,0"},
  };
  for (const auto& [entry, shown] : cases) {
    const WealthVo wealth = parseCostStr(entry);
    EXPECT_EQ(concat(wealth.iconUrl(), ',', wealth.showName(), ',', wealth.getQuality()), shown) << entry;
  }
  EXPECT_EQ(itemToVo(rig::parsed<proto::Item>("itemId: 60540 count: 7")).showCount(), 7);
}

TEST_F(Wealth, ADropGroupListsEveryPossibleDrop) {
  EXPECT_EQ(amountsOf(dropGroupIDToWealthVoArr(1020)), "(3 0 100)(30 1200 1)(20 21000 10)");
  EXPECT_EQ(amountsOf(dropGroupIDToWealthVoArr(0)), "");
  EXPECT_EQ(amountsOf(dropGroupIDToWealthVoArr(7)), "");
}

TEST_F(Wealth, TheLastListedPriceRepeats) {
  constexpr int kMysteryBoxes = 6;
  EXPECT_EQ(TimePriceUtil::getCost(kMysteryBoxes, 2).value().count, 40);
  EXPECT_EQ(TimePriceUtil::getCost(kMysteryBoxes, 15).value().count, 400);
  // Purchases are counted from 1, so number 0 has no price.
  EXPECT_FALSE(TimePriceUtil::getCost(kMysteryBoxes, 0));
  EXPECT_FALSE(TimePriceUtil::getCost(999, 1));
}

TEST_F(Wealth, NamesComeInTheColourOfTheirQuality) {
  // The extra text stands inside the colour tags and so takes the colour of the name.
  EXPECT_EQ(getItemColorName(18000, "x2"), "[49a7ff]Ring of Valourx2[-]");
  EXPECT_EQ(getNpcName(1000, NameColor::ByQuality), "[fc6c00]Aldric[-]");
  EXPECT_EQ(getNpcGroupName(2), getNpcName(100600));
  // The joined text is empty only if each of the three unknown ids gives an empty name.
  EXPECT_EQ(getItemColorName(999) + getNpcName(999) + getNpcGroupName(999999), "");
}

}  // namespace
}  // namespace client
