// The zlib streams that carry item records in chat links.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr std::size_t kMaxInflatedSize = 64 * 1024;

// Nothing for a stream that is corrupt, cut short or inflates past kMaxInflatedSize.
std::optional<std::string> deCompressBytes(std::string_view stream);

}  // namespace host
