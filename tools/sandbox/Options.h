// What the sandbox is told on its command line.
#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace sandbox {

extern const std::string_view kUsage;

struct Options {
  std::filesystem::path dir;      // receives the settings and the certificate
  std::filesystem::path dataDir;  // holds the tables and the descriptor sets
  bool isCN = false;
  std::string language = "en";
  std::chrono::minutes timeOfDay = std::chrono::hours(13);
};

// Throws std::invalid_argument with a line that says what to fix. Leaves `dataDir` to the caller.
Options parseOptions(std::span<const std::string> arguments);

}  // namespace sandbox
