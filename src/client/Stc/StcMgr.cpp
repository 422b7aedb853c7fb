/*
 * Serves the static tables by name, loading each file when it is first asked for and keeping it in
 * modules_. Requests first check the name against the registered types, which also give the
 * columns of the edition in use. Rows are then found by id or selected by column values. Outside
 * China the language table has one file for each language, chosen at the time of the request.
 * Unknown names, missing ids and unreadable files are logged and give empty results, so callers
 * must handle those.
 */
#include "client/Stc/StcMgr.h"

#include <algorithm>
#include <array>

#include "client/Stc/VOTypes.h"
#include "host/Log.h"

namespace client {
namespace {

constexpr std::array<std::string_view, 6> kLanguages = {"cn", "tw", "en", "de", "es", "fr"};
constexpr std::string_view kFallbackLanguage = "en";

// A file that fails to load counts as an empty table, and its lookups then find nothing. Only a
// TableError is handled like this; other exceptions go on to the caller.
TableModule loadOrEmpty(const std::filesystem::path& file) {
  try {
    return TableModule::load(file);
  } catch (const TableError& error) {
    logError(error.what());
    return {};
  }
}

}  // namespace

StcMgr::StcMgr(std::filesystem::path dataDir, bool isCN, std::function<std::string()> language)
    : folder_(std::move(dataDir) / "Stc" / (isCN ? "TableCN" : "Table")),
      isCN_(isCN),
      language_(std::move(language)) {}

std::optional<std::vector<StcMgr::Field>> StcMgr::getFields(std::string_view tablename, const Cell& id) {
  const auto columns = get().columnsOf(tablename);
  if (columns.empty()) {
    logWarn("No table is named [", tablename, "]");
    return std::nullopt;
  }
  std::optional<Row> row = get().findOrWarn(tablename, id);
  if (!row) return std::nullopt;

  std::vector<Field> fields;
  // Each call to next() moves on by one cell, so the columns must be listed in the order in which
  // the row stores its cells.
  for (const std::string_view column : columns) fields.emplace_back(column, row->next());
  return fields;
}

// An unregistered table has no columns, so it gives false here without a warning.
bool StcMgr::hasColumn(std::string_view tablename, std::string_view column) {
  const auto columns = get().columnsOf(tablename);
  return std::ranges::find(columns, column) != columns.end();
}

// A name without its value stands for a test that no row passes.
std::optional<std::vector<StcMgr::Field>> StcMgr::pairedByPosition(
    const std::vector<std::string>& columnNameArr, const std::vector<Cell>& valueArr) {
  // Surplus values are allowed and ignored: two names with three values make two pairs.
  if (valueArr.size() < columnNameArr.size()) return std::nullopt;
  std::vector<Field> values;
  for (size_t index = 0; index < columnNameArr.size(); ++index)
    values.emplace_back(columnNameArr[index], valueArr[index]);
  return values;
}

std::optional<Row> StcMgr::findOrWarn(std::string_view tablename, const Cell& id) {
  const TableModule* table = registeredModule(tablename);
  if (!table) return std::nullopt;
  // The id is looked up by its text, so the number 5 and the text "5" find the same row.
  const std::optional<Row> row = table->find(id.text());
  if (!row) logWarn("ID error: No ", id.text(), " in Table [", tablename, "]");
  return row;
}

// Returns the rows that hold every wanted value, in table order, by going through the whole table.
// An empty list of values therefore selects all rows. Column names are turned into positions once,
// before the loop.
std::vector<Row> StcMgr::select(std::string_view tbName, const std::vector<Field>& values) {
  const TableModule* table = registeredModule(tbName);
  if (!table) return {};
  const auto columns = columnsOf(tbName);
  std::vector<std::pair<size_t, Cell>> wanted;
  for (const auto& [name, value] : values) {
    const auto column = std::ranges::find(columns, name);
    // A test on a column that the table lacks can't be passed by any row, so the answer is empty;
    // skipping the test would return too many rows.
    if (column == columns.end()) return {};
    wanted.emplace_back(column - columns.begin(), value);
  }

  std::vector<Row> rows;
  for (size_t index = 0; index < table->size(); ++index) {
    const Row row = table->row(index);
    const auto held = [&](const auto& want) { return row.holds(want.first, want.second); };
    if (std::ranges::all_of(wanted, held)) rows.push_back(row);
  }
  return rows;
}

std::span<const std::string_view> StcMgr::columnsOf(std::string_view tablename) const {
  // The binary search needs VOTypes sorted by table name. It gives the first name not below the
  // wanted one, so the name must still be compared.
  const auto type = std::ranges::lower_bound(VOTypes, tablename, {}, &VOType::tableName);
  if (type == VOTypes.end() || type->tableName != tablename || !type->registeredIn(isCN_)) return {};
  // The columns that only China has must stand last, as they are cut off from the end: of 10
  // columns with 2 such, the other edition sees the first 8.
  return isCN_ ? type->columns : type->columns.first(type->columns.size() - type->chinaOnlyColumns);
}

const TableModule* StcMgr::registeredModule(std::string_view tablename) {
  // The check comes first so that an unknown name never reaches the file system or leaves an entry
  // in modules_.
  if (!columnsOf(tablename).empty()) return &moduleOf(tablename);
  logWarn("No table is named [", tablename, "]");
  return nullptr;
}

const TableModule& StcMgr::moduleOf(std::string_view tablename) {
  std::string name(tablename);
  // The language becomes part of the key, so after a change of language the next request loads the
  // other file, and the earlier one stays in memory.
  if (!isCN_ && tablename == StcLanguageVo::STC_NAME) name += "_" + languageCode();
  const auto [entry, isNew] = modules_.try_emplace(name);
  // Loads only for a new entry. A failed load leaves its empty table there, so it is logged once
  // and not tried again.
  if (isNew) entry->second = loadOrEmpty(folder_ / (name + ".tbl"));
  return entry->second;
}

// The code comes from a web reply and ends up in a file name, so only the known ones pass.
std::string StcMgr::languageCode() {
  std::string code = language_();
  if (std::ranges::find(kLanguages, code) != kLanguages.end()) return code;
  // Runs on each request for the language table, so a code is reported only when it differs from
  // the one refused last. The comparison must come before the move below, which empties the code
  // into the member.
  if (code != refusedLanguage_) logWarn("No texts in the language \"", code, "\"; using English");
  refusedLanguage_ = std::move(code);
  return std::string(kFallbackLanguage);
}

}  // namespace client
