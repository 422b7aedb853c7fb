/*
 * Feeds module text straight to the parser, without files or a service. It pins down what a text
 * cell may contain, which line an error names, and how a cell's text turns into a number.
 */
#include "client/Stc/TableModule.h"

#include <gmock/gmock.h>

#include "host/Concat.h"

namespace client {
namespace {

TEST(TableModule, TakesTextsLiterally) {
  // Each text looks like syntax at some point: the "]]" before a blank must not end the cell, and
  // the backslash with its n stays two characters.
  for (const std::string text : {"a,b", "[ff0000]red[-]", "[[x]] y", "one\\ntwo", " = {1};", "null"}) {
    const TableModule table(
        host::concat("\xEF\xBB\xBFreturn {\r\n\tkey_1 = {1,[[", text, "]],[[", text, "]]};\r\n}\r\n"),
        "t.tbl");
    Row row = table.find("1").value();
    // The row has three cells. The fourth read runs past its end and gives 0.
    for (const Cell& expected : {Cell(1), Cell(text), Cell(text), Cell(0)}) {
      EXPECT_EQ(row.next(), expected) << text;
    }
  }
}

TEST(TableModule, NamesTheLineThatBreaksTheForm) {
  // A bare cell is digits only, so -5 and 0.5 are refused and must be written as texts.
  const std::pair<std::string, std::string> cases[] = {
      {"", "t.tbl:1: the first line"},
      {"return {\n\tkey_1 = {1};\n", "t.tbl:2: the file ends"},
      {"return {\n\t1 = {1};\n}", "t.tbl:2: a row must begin"},
      {"return {\n\tkey_1 = {1};\n\tkey_2 = {2\n}", "t.tbl:3: row is not closed"},
      {"return {\n\tkey_1 = {1,-5};\n}", "t.tbl:2: cell is neither"},
      {"return {\n\tkey_1 = {1,0.5};\n}", "t.tbl:2: cell is neither"},
      {"return {\n\tkey_1 = {1,,2};\n}", "t.tbl:2: cell is neither"},
      {"return {\n\tkey_1 = {1,99999999999999999999};\n}", "t.tbl:2: number cell does not fit"},
      {"return {\n}\n\tkey_1 = {1};\n", "t.tbl:2: text follows"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { TableModule(fault.first, "t.tbl"); },
                testing::ThrowsMessage<TableError>(testing::StartsWith(fault.second)));
  }
}

TEST(Cell, ConvertsATextOnlyWhenAllOfItIsANumber) {
  // The first number is 2^53 + 1, which a double would round. A fraction is cut off, and 1e300
  // gives 0 because it exceeds 64 bits.
  const std::pair<const char*, int64_t> cases[] = {{"9007199254740993", 9'007'199'254'740'993},
                                                   {"-100", -100},
                                                   {"2.9", 2},
                                                   {"1|2", 0},
                                                   {"nan", 0},
                                                   {"1e300", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(Cell(text).number(), number) << text;
}

}  // namespace
}  // namespace client
