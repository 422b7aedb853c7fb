// Any text as a table module: it is refused as a whole, or every row of it can be read.
#include "Fuzz.h"
#include "client/Stc/Records.h"
#include "client/Stc/TableModule.h"

void fuzz(std::string_view input) {
  client::TableModule table;
  try {
    table = client::TableModule(std::string(input), "fuzz.tbl");
  } catch (const client::TableError& error) {
    require(std::string_view(error.what()).starts_with("fuzz.tbl:"), "an error names the file");
    return;
  }
  for (std::size_t index = 0; index < table.size(); ++index) {
    const client::Cell id = table.row(index).next();
    require(table.row(index).holds(0, id), "a row holds its own first cell");
    table.find(id.text());
    client::StcItemVo::fromRow(table.row(index));
    client::StcDropGroupVo::fromRow(table.row(index));
  }
}
