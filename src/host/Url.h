// Putting outside values into web addresses without letting them change where the address leads.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

std::string percentEncoded(std::string_view value);

// "a=1&b=2", each name and value percent-encoded.
std::string queryString(const std::vector<std::pair<std::string, std::string>>& fields);

// A host name or IP address with an optional port, and nothing else.
bool isHostAndPort(std::string_view text);

}  // namespace host
