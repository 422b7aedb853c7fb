/*
 * Copies a stored text to the output and replaces its placeholders on the way. At each place the
 * filler tries a numbered parameter, then a token, and otherwise copies one character. Tokens are
 * parsed here, but the caller's expander decides what they show; lists call it once for each
 * element.
 */
#include "client/Common/TextTemplate.h"

#include "client/Common/StringUtils.h"

namespace client {
namespace {

constexpr std::string_view kParamMark = "@param";
constexpr std::string_view kTokenMark = "@{";

struct ParsedToken : TextToken {
  std::optional<std::int64_t> position;
  bool forEachElement = false;
};

// "1|item:7|style:2" gives position 1, key "item", argument "7" and style "2". The order of the
// parts is free, and of several keys the last one wins.
ParsedToken parseToken(std::string_view parts) {
  ParsedToken token;
  for (const std::string& part : strings::split(parts, "|")) {
    const auto colon = part.find(':');
    const std::string head = part.substr(0, colon);
    const std::string rest = colon == std::string::npos ? "" : part.substr(colon + 1);
    if (const auto position = strings::toNumber(part)) {
      token.position = position;
    } else if (head == "index") {
      token.position = strings::toNumber(rest);
    } else if (head == "style") {
      token.style = rest;
    } else if (head == "arr") {
      token.forEachElement = true;
    } else {
      token.key = head;
      token.argument = rest;
    }
  }
  return token;
}

class TemplateFiller {
 public:
  TemplateFiller(const TextParams& params, const TokenExpander& expand) : params_(params), expand_(expand) {}

  std::string fill(std::string_view text) && {
    while (!text.empty()) {
      // A mark that could not be filled loses only its "@" to the output here, so the scan goes on
      // right behind it.
      if (!fillParam(text) && !fillToken(text)) take(text, 1, text.substr(0, 1));
    }
    return std::move(out_);
  }

 private:
  void take(std::string_view& text, std::size_t size, std::string_view replacement) {
    out_ += replacement;
    text.remove_prefix(size);
  }

  // From the highest position down, so that "@param10" is not read as "@param1" and a zero.
  bool fillParam(std::string_view& text) {
    if (!text.starts_with(kParamMark)) return false;
    // The test comes before the decrement, so the unsigned position ends at 0 without wrapping,
    // and no parameters means no round.
    for (std::size_t position = params_.size(); position-- > 0;) {
      const std::string digits = std::to_string(position);
      if (!text.substr(kParamMark.size()).starts_with(digits)) continue;
      take(text, kParamMark.size() + digits.size(), params_[position].text());
      return true;
    }
    return false;
  }

  bool fillToken(std::string_view& text) {
    if (!text.starts_with(kTokenMark)) return false;
    // An opening brace before the closing one ends the attempt: in "@{a@{value}" the first mark
    // stays as text and the inner token is still filled.
    const auto end = text.find_first_of("{}", kTokenMark.size());
    if (end == std::string_view::npos || text[end] != '}') return false;
    const ParsedToken token = parseToken(text.substr(kTokenMark.size(), end - kTokenMark.size()));
    const std::int64_t position = token.position.value_or(tokensSeen_);
    // Counts tokens with a position of their own too: "@{value}@{0|value}@{value}" takes
    // parameters 0, 0 and 2.
    ++tokensSeen_;
    if (position < 0 || position >= std::ssize(params_)) return false;
    const auto value =
        token.forEachElement ? expandList(token, params_[position]) : expand_(token, params_[position]);
    if (value) take(text, end + 1, *value);
    return value.has_value();
  }

  std::optional<std::string> expandList(TextToken token, const TextParam& param) const {
    const auto* elements = param.as<TextParams>();
    if (!elements) return std::nullopt;
    if (token.key.empty()) token.key = "value";
    std::vector<std::string> texts;
    for (const TextParam& element : *elements) {
      // Elements that the expander gives nothing for are left out, while an empty list still
      // replaces its token.
      if (auto text = expand_(token, element)) texts.push_back(std::move(*text));
    }
    return strings::join(texts, " ");
  }

  // Both are references, so they must outlive the filler; fillTemplate uses it up within one
  // expression.
  const TextParams& params_;
  const TokenExpander& expand_;
  std::int64_t tokensSeen_ = 0;
  std::string out_;
};

}  // namespace

std::string fillTemplate(std::string_view text, const TextParams& params, const TokenExpander& expand) {
  return TemplateFiller(params, expand).fill(text);
}

}  // namespace client
