// One value for a text template: a number, a text, a record of the server's, or a list of such values.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace proto {
class BaoWu;
class Item;
class ParaHero;
class PlayerInfo;
}  // namespace proto

namespace client {

class TextParam;
using TextParams = std::vector<TextParam>;

class TextParam {
 public:
  TextParam(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
  TextParam(double number);
  TextParam(std::string text) : value_(std::move(text)) {}
  TextParam(const char* text) : value_(std::string(text)) {}
  TextParam(const proto::PlayerInfo& player);
  TextParam(const proto::Item& item);
  TextParam(const proto::BaoWu& treasure);
  TextParam(const proto::ParaHero& hero);
  static TextParam listOf(TextParams values);

  // A number gives its digits; a record or a list gives the empty text.
  std::string text() const;
  // A text is converted; what is no whole number gives 0.
  std::int64_t number() const;
  bool isText() const { return std::holds_alternative<std::string>(value_); }

  // The record of that type, or with TextParams the list; null when the value is something else.
  template <class Record>
  const Record* as() const {
    const auto* held = std::get_if<Shared<Record>>(&value_);
    return held ? held->get() : nullptr;
  }

 private:
  template <class Record>
  using Shared = std::shared_ptr<const Record>;

  std::variant<std::int64_t, std::string, Shared<proto::PlayerInfo>, Shared<proto::Item>,
               Shared<proto::BaoWu>, Shared<proto::ParaHero>, Shared<TextParams>>
      value_;
};

}  // namespace client
