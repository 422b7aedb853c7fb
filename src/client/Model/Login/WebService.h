// Asking the publisher's web services, and reading their loosely typed JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "host/Host.h"

namespace client {

using Json = nlohmann::json;

struct WebQuery {
  std::string service;  // its name in the settings, for the log
  std::string url;
  std::optional<host::Web::Form> form;  // with a form it is a POST
};

// `done` gets the reply; or null, after one warning that names the service and the reason.
Subscription askService(const WebQuery& query, std::function<void(const Json* reply)> done);

void warnOfShape(std::string_view service, std::string_view expected);

// The member of an object; JSON's null when there is none.
const Json& memberOf(const Json& object, const char* key);
// The services send numbers as texts and the reverse. Nothing for any other kind of value.
std::optional<std::string> textOf(const Json& value);
std::optional<double> numberOf(const Json& value);

}  // namespace client
