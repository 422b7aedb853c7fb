/*
 * Takes at most one value from each record, the first field found set in a fixed order; valueOf
 * and parseParaArr call each other, so lists may nest.
 */
#include "client/Common/ProtoUtils.h"

#include <optional>

namespace client::ProtoUtils {
namespace {

std::optional<TextParam> valueOf(const proto::Para& para) {
  if (!para.paras().empty()) return TextParam::listOf(parseParaArr(para.paras()));
  // Zero and negative numbers count as not set: a record with intv 0 and str "x" gives "x".
  if (para.intv() > 0) return para.intv();
  if (!para.str().empty()) return para.str();
  if (para.bigintv() > 0) return para.bigintv();
  if (para.player().id() > 0) return para.player();
  if (para.item().id() > 0) return para.item();
  if (para.baowu().id() > 0) return para.baowu();
  if (para.hero().id() > 0) return para.hero();
  return std::nullopt;
}

}  // namespace

TextParams parseParaArr(const google::protobuf::RepeatedPtrField<proto::Para>& paras) {
  TextParams values;
  for (const proto::Para& para : paras) {
    if (auto value = valueOf(para)) values.push_back(std::move(*value));
  }
  return values;
}

}  // namespace client::ProtoUtils
