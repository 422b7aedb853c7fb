/*
 * Builds the values that text templates take and reads them back as text or number. The record
 * constructors stand here because the header only declares the record types; each copies its
 * record, so the caller's may end first.
 */
#include "client/Common/TextParam.h"

#include "client/Common/StringUtils.h"
#include "host/Concat.h"
#include "proto/notice.pb.h"

namespace client {

TextParam::TextParam(double number) : value_(host::decimalText(number)) {}
TextParam::TextParam(const proto::PlayerInfo& player)
    : value_(std::make_shared<const proto::PlayerInfo>(player)) {}
TextParam::TextParam(const proto::Item& item) : value_(std::make_shared<const proto::Item>(item)) {}
TextParam::TextParam(const proto::BaoWu& treasure) : value_(std::make_shared<const proto::BaoWu>(treasure)) {}
TextParam::TextParam(const proto::ParaHero& hero) : value_(std::make_shared<const proto::ParaHero>(hero)) {}

// Starts from a placeholder 0, as no constructor takes a list, and then replaces it.
TextParam TextParam::listOf(TextParams values) {
  TextParam list(0);
  list.value_ = std::make_shared<const TextParams>(std::move(values));
  return list;
}

std::string TextParam::text() const {
  if (const auto* number = std::get_if<std::int64_t>(&value_)) return std::to_string(*number);
  return isText() ? std::get<std::string>(value_) : "";
}

// The text "12" gives 12; a record goes through the empty text.
std::int64_t TextParam::number() const { return strings::toNumber(text()).value_or(0); }

}  // namespace client
