// One .tbl file in memory: its text as read, and an index of its rows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "client/Stc/Cell.h"

namespace client {

// Says where a module breaks the form: "static_item.tbl:41: text cell is not closed with ]]".
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the cells of one stored row from left to right; past the row's end it reads the number 0.
// Valid while its module lives.
class Row {
 public:
  explicit Row(std::string_view cells) : rest_(cells) {}

  Cell next();
  // Whether every cell that the row stores has been read.
  bool atEnd() const { return rest_.empty(); }
  // Whether the cell that lies `column` places ahead equals the value, without building the cell.
  bool holds(size_t column, const Cell& value) const;

 private:
  std::string_view rest_;
};

// Cells stay in the file's own text until a record is built, so a module costs little more than its size.
class TableModule {
 public:
  TableModule() = default;
  // Both throw TableError.
  TableModule(std::string text, std::string_view fileName);
  static TableModule load(const std::filesystem::path& file);

  size_t size() const { return rows_.size(); }
  // Rows keep the file's order; a key that is stored again replaces its earlier row in place.
  Row row(size_t index) const;
  std::optional<Row> find(std::string_view id) const;

 private:
  struct Span {
    uint32_t start = 0;
    uint32_t length = 0;
  };
  struct StoredRow {
    Span id;
    Span cells;
  };

  void addRow(std::string_view line);
  size_t slotOf(std::string_view id) const;
  Span spanOf(std::string_view piece) const;
  std::string_view textOf(Span span) const { return {text_.data() + span.start, span.length}; }

  std::string text_;
  std::vector<StoredRow> rows_;
  std::vector<uint32_t> slots_;  // open addressing by id: a row's index plus 1, or 0 when free
};

}  // namespace client
