// The static data service: records of the game's tables by id or by column values.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/Stc/Cell.h"
#include "client/Stc/Records.h"
#include "client/Stc/TableModule.h"
#include "host/Single.h"

namespace client {

// A table loads at its first lookup and stays. One that cannot be read logs one error and has no rows.
// Every lookup builds new records, which belong to the caller.
//
// StcAccessors adds a pair for each table, such as `getItemVo(id)` and `getItemTable()`. A record reads a
// field whose name is only known at run time with `record.fieldNamed("vip_3")`.
class StcMgr : public Single<StcMgr>, public StcAccessors {
 public:
  using Field = std::pair<std::string, Cell>;

  // `language` gives the active language code, and is asked at every lookup of a text.
  StcMgr(std::filesystem::path dataDir, bool isCN, std::function<std::string()> language);

  // Warns when the row is absent.
  template <class Vo>
  static std::optional<Vo> GetVo(const Cell& id) {
    const std::optional<Row> row = get().findOrWarn(Vo::STC_NAME, id);
    if (!row) return std::nullopt;
    return Vo::fromRow(*row);
  }

  template <class Vo>
  static bool has(const Cell& id) {
    const TableModule* table = get().registeredModule(Vo::STC_NAME);
    return table && table->find(id.text()).has_value();
  }

  // Every record, in the order of the file.
  template <class Vo>
  static std::vector<Vo> getTabel() {
    return recordsOf<Vo>(get().select(Vo::STC_NAME, {}));
  }

  // The first record whose stored cells equal all the values. A number never equals a text.
  template <class Vo>
  static std::optional<Vo> getVoByMultiColumnValue(const std::vector<Field>& values) {
    const std::vector<Row> rows = get().select(Vo::STC_NAME, values);
    if (rows.empty()) return std::nullopt;
    return Vo::fromRow(rows.front());
  }
  // The same with the names and the values in two lists, paired by position; a name without a value
  // matches no row, and a value without a name is not looked at.
  template <class Vo>
  static std::optional<Vo> getVoByMultiColumnValue(const std::vector<std::string>& columnNameArr,
                                                   const std::vector<Cell>& valueArr) {
    const std::optional<std::vector<Field>> values = pairedByPosition(columnNameArr, valueArr);
    if (!values) return std::nullopt;
    return getVoByMultiColumnValue<Vo>(*values);
  }

  template <class Vo>
  static std::vector<Vo> getVoArrByColumnValue(std::string columnName, Cell value) {
    return recordsOf<Vo>(get().select(Vo::STC_NAME, {{std::move(columnName), std::move(value)}}));
  }

  // One row of a table named at run time: its fields in column order, each cell as it is stored.
  static std::optional<std::vector<Field>> getFields(std::string_view tablename, const Cell& id);
  // A record class serves both editions, and the China edition's tables have a few columns of their own.
  static bool hasColumn(std::string_view tablename, std::string_view column);

 private:
  template <class Vo>
  static std::vector<Vo> recordsOf(const std::vector<Row>& rows) {
    std::vector<Vo> records;
    records.reserve(rows.size());
    for (const Row& row : rows) records.push_back(Vo::fromRow(row));
    return records;
  }

  static std::optional<std::vector<Field>> pairedByPosition(const std::vector<std::string>& columnNameArr,
                                                            const std::vector<Cell>& valueArr);
  std::optional<Row> findOrWarn(std::string_view tablename, const Cell& id);
  std::vector<Row> select(std::string_view tbName, const std::vector<Field>& values);
  std::span<const std::string_view> columnsOf(std::string_view tablename) const;
  // Warns and gives nothing for a table that the edition does not register.
  const TableModule* registeredModule(std::string_view tablename);
  const TableModule& moduleOf(std::string_view tablename);
  std::string languageCode();

  std::filesystem::path folder_;
  bool isCN_;
  std::function<std::string()> language_;
  std::optional<std::string> refusedLanguage_;
  std::map<std::string, TableModule> modules_;
};

}  // namespace client
