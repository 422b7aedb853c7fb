// One value of a static table: a whole number or a text.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace client {

// Tables store negatives, decimals and compound values as texts, and "no value" as the number 0, so a
// reader asks for the kind that it needs and the cell converts.
class Cell {
 public:
  Cell() = default;
  Cell(std::integral auto number) : number_(static_cast<int64_t>(number)) {}
  Cell(std::string text) : isText_(true), text_(std::move(text)) {}
  Cell(std::string_view text) : Cell(std::string(text)) {}
  Cell(const char* text) : Cell(std::string(text)) {}

  bool isText() const { return isText_; }
  // A text that is no number gives 0; a decimal loses its fraction.
  int64_t number() const;
  double decimal() const;
  // A number gives its digits.
  std::string text() const;

  // Raw equality: the number 5 is not the text "5".
  bool operator==(const Cell&) const = default;

 private:
  bool isText_ = false;
  int64_t number_ = 0;
  std::string text_;
};

}  // namespace client
