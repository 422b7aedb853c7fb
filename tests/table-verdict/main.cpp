// Prints, for each module file named on the command line, what the loader makes of it: one line of
// JSON, {"rows": [[key, [cell, ...]], ...]} in file order, or {"error": "file:line: why"}.
#include <iostream>
#include <nlohmann/json.hpp>

#include "client/Stc/TableModule.h"

namespace {

nlohmann::json cellsOf(client::Row row) {
  nlohmann::json cells = nlohmann::json::array();
  while (!row.atEnd()) {
    const client::Cell cell = row.next();
    if (cell.isText()) {
      cells.push_back(cell.text());
    } else {
      cells.push_back(cell.number());
    }
  }
  return cells;
}

nlohmann::json verdictOn(const char* file) {
  try {
    const client::TableModule table = client::TableModule::load(file);
    nlohmann::json rows = nlohmann::json::array();
    for (size_t index = 0; index < table.size(); ++index) {
      // The loader holds each key to its row's first cell, so the key is that cell's text.
      nlohmann::json cells = cellsOf(table.row(index));
      const client::Cell first = cells.empty()          ? client::Cell(0)
                                 : cells[0].is_string() ? client::Cell(cells[0].get<std::string>())
                                                        : client::Cell(cells[0].get<int64_t>());
      rows.push_back({first.text(), std::move(cells)});
    }
    return {{"rows", std::move(rows)}};
  } catch (const client::TableError& error) {
    return {{"error", error.what()}};
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    // A text that is not UTF-8 is written with replacement characters, so that a lax loader shows.
    std::cout << verdictOn(argv[index]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << '\n';
  }
}
