// What every fuzz target shares: it defines `fuzz`, and says with `require` what must hold for any input.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "host/Log.h"

void fuzz(std::string_view input);

inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "does not hold: %s\n", what);
  std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const host::LogSink quiet([](host::LogLevel, std::string_view) {});
  fuzz({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
