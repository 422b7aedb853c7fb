/*
 * Turns the text of one table file into rows that can be reached by position or by id. The
 * constructor goes through the text line by line and hands each row line to addRow, which checks
 * its cells and enters it in a hash index. Rows and index hold offsets into text_, so a cell is
 * parsed again whenever a Row is read, by the same takeCell that checked it. A break of the form
 * ends construction with a TableError.
 */
#include "client/Stc/TableModule.h"

#include <bit>
#include <charconv>
#include <fstream>
#include <limits>

#include "host/Concat.h"

namespace client {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFirstLine = "return {";
constexpr std::string_view kLastLine = "}";
constexpr std::string_view kRowStart = "\tkey_";
constexpr std::string_view kCellsStart = " = {";
constexpr std::string_view kRowEnd = "};";
constexpr std::string_view kTextStart = "[[";
constexpr std::string_view kTextEnd = "]]";
constexpr auto kNowhere = std::string_view::npos;

// `text` is a view and counts only when `isText` is set; otherwise `number` does. The defaults
// make the number 0.
struct StoredCell {
  bool isText = false;
  int64_t number = 0;
  std::string_view text;
};

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate,
// nothing beyond U+10FFFF.
bool isUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto byte = [&](size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80;  // the range of the byte after the lead, which rules out the bad forms
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // E0 80 80 would be a longer form of U+0000 and fails the A0 limit; ED A0 80 would be the
      // surrogate U+D800 and fails the 9F limit.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // Has to precede the loop, since byte() reads without a bounds check.
    if (at + length > text.size()) return false;
    for (size_t offset = 1; offset < length; ++offset) {
      const unsigned char next = byte(offset);
      if (next < (offset == 1 ? low : 0x80) || next > (offset == 1 ? high : 0xBF)) return false;
    }
    at += length;
  }
  return true;
}

// The text of a cell as a row key writes it; a row without cells has the id 0.
std::string keyOf(const StoredCell& cell) {
  return cell.isText ? std::string(cell.text) : std::to_string(cell.number);
}

// Markup may end a text with "]", so the closing pair is the one before a comma or the row's end.
std::string_view takeText(std::string_view& cells) {
  // In "[[a[b]]],5" the first "]]" is followed by "]" and is passed over; the next, one byte on,
  // stands before the comma, which leaves "a[b]".
  for (size_t end = cells.find(kTextEnd); end != kNowhere; end = cells.find(kTextEnd, end + 1)) {
    const size_t after = end + kTextEnd.size();
    if (after < cells.size() && cells[after] != ',') continue;
    const std::string_view text = cells.substr(kTextStart.size(), end - kTextStart.size());
    cells.remove_prefix(after);
    return text;
  }
  throw TableError("text cell is not closed with ]]");
}

int64_t takeNumber(std::string_view& cells) {
  int64_t number = 0;
  const auto [stop, error] = std::from_chars(cells.data(), cells.data() + cells.size(), number);
  if (error == std::errc::result_out_of_range) throw TableError("number cell does not fit 64 bits");
  // from_chars accepts a leading minus, so the sign is tested on its own, before the prefix that
  // holds it is removed. Both "-5" and "12x" are refused.
  const bool negative = cells.starts_with('-');
  cells.remove_prefix(stop - cells.data());
  if (error != std::errc() || negative || (!cells.empty() && cells.front() != ',')) {
    throw TableError("cell is neither digits nor a text in [[ ]]");
  }
  return number;
}

// Takes the first cell, and the comma after it, off `cells`.
StoredCell takeCell(std::string_view& cells) {
  StoredCell cell;
  // An exhausted row yields the number 0 without an error, so a caller may ask for more columns
  // than the row stores.
  if (cells.empty()) return cell;
  cell.isText = cells.starts_with(kTextStart);
  if (cell.isText) {
    cell.text = takeText(cells);
  } else {
    cell.number = takeNumber(cells);
  }
  // Whatever is left begins with a comma here, because both takers stop only at a comma or at the
  // end.
  if (!cells.empty()) cells.remove_prefix(1);
  return cell;
}

// The last line may lack its line feed. Text that is not empty shrinks with each call, so the
// loops over it end.
std::string_view takeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == kNowhere ? text.size() : end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

size_t countLines(std::string_view text) {
  size_t lines = 0;
  for (; !text.empty(); ++lines) takeLine(text);
  return lines;
}

}  // namespace

Cell Row::next() {
  const StoredCell cell = takeCell(rest_);
  return cell.isText ? Cell(cell.text) : Cell(cell.number);
}

// Works on a copy of `rest_`, so the reading position stays. A column past the stored cells
// compares as the number 0.
bool Row::holds(size_t column, const Cell& value) const {
  std::string_view cells = rest_;
  for (size_t skipped = 0; skipped < column; ++skipped) takeCell(cells);
  const StoredCell cell = takeCell(cells);
  if (cell.isText != value.isText()) return false;
  return cell.isText ? cell.text == value.text() : cell.number == value.number();
}

TableModule::TableModule(std::string text, std::string_view fileName) : text_(std::move(text)) {
  // Views text_ and not the parameter, which has been moved from; spanOf later measures offsets
  // from text_.
  std::string_view rest = text_;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  const size_t lines = countLines(rest);
  rows_.reserve(lines);
  // At least twice as many slots as rows, so a probe in slotOf meets a free one and ends. The
  // power of two lets a mask wrap the index: 5 lines give bit_ceil(10) = 16 slots.
  slots_.resize(std::bit_ceil(2 * lines));

  size_t lineNumber = 1;
  try {
    if (takeLine(rest) != kFirstLine) throw TableError("the first line must be \"return {\"");
    while (!rest.empty()) {
      ++lineNumber;
      const std::string_view line = takeLine(rest);
      if (line == kLastLine) {
        if (rest.find_first_not_of(" \t\r\n") != kNowhere) throw TableError("text follows the closing }");
        return;
      }
      // A line ends with a line feed, perhaps after a carriage return; a text holds neither.
      if (line.find('\r') != kNowhere) throw TableError("a carriage return stands inside the line");
      if (!line.empty()) addRow(line);
    }
    throw TableError("the file ends without the line \"}\"");
  } catch (const TableError& error) {
    // The checks further down know no position, so the file name and the line being read are added
    // here.
    throw TableError(host::concat(fileName, ':', lineNumber, ": ", error.what()));
  }
}

TableModule TableModule::load(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw TableError(host::concat(file.string(), ": ", error.message()));
  // A Span stores its start and length in 32 bits.
  if (size > std::numeric_limits<uint32_t>::max()) throw TableError(file.string() + ": is too large");

  std::string text(size, '\0');
  // Binary mode leaves the bytes as they are, so their count matches file_size; a short read sets
  // the fail state and throws.
  if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
    throw TableError(file.string() + ": cannot be read");
  }
  return TableModule(std::move(text), file.filename().string());
}

Row TableModule::row(size_t index) const { return Row(textOf(rows_[index].cells)); }

std::optional<Row> TableModule::find(std::string_view id) const {
  // A module made by the default constructor has no slots, and slotOf would index an empty vector.
  if (rows_.empty()) return std::nullopt;
  const uint32_t entry = slots_[slotOf(id)];
  if (entry == 0) return std::nullopt;
  return row(entry - 1);
}

void TableModule::addRow(std::string_view line) {
  const size_t idEnd = line.find(kCellsStart);
  if (!line.starts_with(kRowStart) || idEnd == kNowhere) {
    throw TableError("a row must begin with a tab and \"key_<id> = {\"");
  }
  const std::string_view id = line.substr(kRowStart.size(), idEnd - kRowStart.size());
  std::string_view cells = line.substr(idEnd + kCellsStart.size());
  const bool closed = cells.ends_with(kRowEnd);
  if (closed) cells.remove_suffix(kRowEnd.size());
  // Every cell is walked once here, so that reading a row later cannot fail.
  std::optional<StoredCell> first;
  for (std::string_view unchecked = cells; !unchecked.empty();) {
    const StoredCell cell = takeCell(unchecked);
    if (cell.isText && !isUtf8(cell.text)) throw TableError("text cell is not UTF-8");
    if (!first) first = cell;
  }
  // Tested after the cells, so that a text left open is reported as such and not as an unclosed
  // row.
  if (!closed) throw TableError("row is not closed with };");
  // A number is compared in its plain decimal form: key_007 with the first cell 007 is refused,
  // since that cell gives "7".
  if (id != keyOf(first.value_or(StoredCell{}))) {
    throw TableError(host::concat("key_", id, " differs from the row's first cell"));
  }

  // The reference outlasts the push_back below, which grows rows_ and not slots_. For a known id
  // only the cells change, so the row keeps its index.
  uint32_t& entry = slots_[slotOf(id)];
  if (entry != 0) {
    rows_[entry - 1].cells = spanOf(cells);
    return;
  }
  rows_.push_back({spanOf(id), spanOf(cells)});
  entry = static_cast<uint32_t>(rows_.size());
}

// Linear probing: gives the slot that holds the id, or else the free slot where it belongs.
size_t TableModule::slotOf(std::string_view id) const {
  const size_t mask = slots_.size() - 1;
  size_t slot = std::hash<std::string_view>()(id) & mask;
  while (slots_[slot] != 0 && textOf(rows_[slots_[slot] - 1].id) != id) slot = (slot + 1) & mask;
  return slot;
}

// The piece must lie inside text_. Offsets, unlike pointers, stay right when the module is moved.
TableModule::Span TableModule::spanOf(std::string_view piece) const {
  return {static_cast<uint32_t>(piece.data() - text_.data()), static_cast<uint32_t>(piece.size())};
}

}  // namespace client
