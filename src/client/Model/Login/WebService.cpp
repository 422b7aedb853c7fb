/*
 * Sends a query, turns the reply into JSON for a callback, and reads members whose type may vary
 * from reply to reply.
 */
#include "client/Model/Login/WebService.h"

#include <charconv>
#include <cmath>

#include "client/Common/define.h"

namespace client {

Subscription askService(const WebQuery& query, std::function<void(const Json*)> done) {
  auto onReply = [service = query.service, done = std::move(done)](const host::WebReply& reply) {
    // With exceptions off, malformed text gives a discarded value, which is tested below.
    const Json json = Json::parse(reply.body, nullptr, /*allow_exceptions=*/false);
    const bool usable = !reply.failure && !json.is_discarded();
    if (!usable) logWarn(service, ": ", reply.failure.value_or("the reply is not JSON"));
    // The JSON lives only for this call, so the callback must copy what it wants to keep.
    done(usable ? &json : nullptr);
  };
  return query.form ? web().post(query.url, *query.form, onReply) : web().get(query.url, onReply);
}

void warnOfShape(std::string_view service, std::string_view expected) {
  logWarn(service, ": the reply lacks ", expected);
}

const Json& memberOf(const Json& object, const char* key) {
  // Static, so that the returned reference outlives the call.
  static const Json kAbsent;
  const auto member = object.find(key);
  return member == object.end() ? kAbsent : *member;
}

std::optional<std::string> textOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return host::decimalText(value.get<double>());
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::nullopt;
}

// Goes through the text, so 12 and "12" read alike. "12a", an empty text, true and "inf" all give
// nothing.
std::optional<double> numberOf(const Json& value) {
  const std::string text = textOf(value).value_or("");
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace client
