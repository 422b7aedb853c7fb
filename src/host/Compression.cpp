/*
 * Inflates a zlib stream into a buffer of fixed size, which bounds the output.
 */
#include "host/Compression.h"

#include <zlib.h>

namespace host {

std::optional<std::string> deCompressBytes(std::string_view stream) {
  std::string inflated(kMaxInflatedSize, '\0');
  // Passed in as the buffer's capacity; uncompress replaces it with the inflated length.
  uLongf size = inflated.size();
  const int result = uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                                reinterpret_cast<const Bytef*>(stream.data()), stream.size());
  if (result != Z_OK) return std::nullopt;
  return inflated.substr(0, size);
}

}  // namespace host
