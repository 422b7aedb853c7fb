/*
 * Escapes text for use in a query and checks that a text is a host with an optional port.
 * isHostAndPort splits at the last colon and leaves the parts to isHost and isPort, which accept
 * only listed characters and so refuse slashes, "@" and blanks.
 */
#include "host/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace host {
namespace {

bool isPort(std::string_view digits) {
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), port);
  // The 16-bit type makes 65536 an error, the end test refuses "80x", and 0 is no usable port.
  return error == std::errc() && end == digits.end() && port != 0;
}

bool isHost(std::string_view host) {
  if (host.size() > 2 && host.starts_with('[') && host.ends_with(']')) {
    // unsigned char matters: the ctype functions are undefined for negative values.
    return std::ranges::all_of(host.substr(1, host.size() - 2),
                               [](unsigned char letter) { return std::isxdigit(letter) || letter == ':'; });
  }
  return !host.empty() && std::ranges::all_of(host, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
  });
}

}  // namespace

std::string percentEncoded(std::string_view value) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char letter : value) {
    if (std::isalnum(letter) || letter == '-' || letter == '_' || letter == '.' || letter == '~') {
      encoded += static_cast<char>(letter);
    } else {
      // High half first: "/" is 0x2F and becomes "%2F".
      encoded += {'%', kHexDigits[letter >> 4], kHexDigits[letter & 0xF]};
    }
  }
  return encoded;
}

std::string queryString(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string query;
  for (const auto& [name, value] : fields) {
    if (!query.empty()) query += '&';
    query += percentEncoded(name) + '=' + percentEncoded(value);
  }
  return query;
}

bool isHostAndPort(std::string_view text) {
  const auto colon = text.rfind(':');
  // "[::1]" has colons but no port, so the closing bracket decides; "[::1]:80" is split before the
  // 80.
  if (colon == std::string_view::npos || text.ends_with(']')) return isHost(text);
  return isHost(text.substr(0, colon)) && isPort(text.substr(colon + 1));
}

}  // namespace host
