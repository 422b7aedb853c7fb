/*
 * Finds a text by its id or takes one at hand, fills its tokens and turns the result into label
 * markup. getStr ends in format, which passes expandToken to fillTemplate; expandToken can lead
 * back to getStr through textAtOffset, so a text inserted that way is already formatted. Tokens
 * with other keys go to the link builder and give nothing until one is set.
 */
#include "client/Common/LocaleMgr.h"

#include "client/Common/StringUtils.h"
#include "client/Common/define.h"
#include "client/Stc/StcMgr.h"
#include "host/Markup.h"

namespace client {
namespace {

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  return strings::join(strings::split(text, from), to);
}

// The text whose id is the token's base plus the parameter, as in "@{cardical:8000}".
std::optional<std::string> textAtOffset(const TextToken& token, const TextParam& offset) {
  const auto base = strings::toNumber(strings::split(token.argument, ":").front());
  std::int64_t textId = 0;
  // Base 8000 with parameter 3 is text 8003; a base that is no number, or a sum that overflows,
  // gives nothing.
  if (!base || __builtin_add_overflow(*base, offset.number(), &textId)) return std::nullopt;
  return LocaleMgr::getStr(textId);
}

}  // namespace

std::string LocaleMgr::getStr(const Cell& textId, const TextParams& params) {
  const auto number = strings::toNumber(textId.text());
  // An id that arrives as digits in a text is looked up as a number; any other is looked up as it
  // stands.
  const auto row = StcMgr::getLanguageVo(number ? Cell(*number) : textId);
  return row ? format(row->text.text(), params) : "language:" + textId.text();
}

std::string LocaleMgr::format(std::string_view storedText, const TextParams& params) {
  constexpr std::string_view kBlank = "{#123}";
  std::string text = replaced(fillTemplate(storedText, params, expandToken), "\\n", "\n");
  if (text.find(kBlank) != std::string::npos) text = replaced(replaced(text, kBlank, " "), "</font>", "");
  return host::HtmlToUbb(text);
}

std::string LocaleMgr::getVersionLang(std::string_view international, std::string_view chinese) {
  return std::string(AppConst::isCN() ? chinese : international);
}

std::optional<std::string> LocaleMgr::expandToken(const TextToken& token, const TextParam& param) {
  if (token.key == "value") return param.text();
  if (token.key == "cardical") return textAtOffset(token, param);
  return get().buildLink_ ? get().buildLink_(token, param) : std::nullopt;
}

}  // namespace client
