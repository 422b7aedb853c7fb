/*
 * Keeps a map of strings in memory and mirrors it in a JSON object on disk. The constructor fills
 * the map once, reads are served from it, and each setter changes it and then rewrites the whole
 * file. A failed write is only logged, so the new value still holds for this run.
 */
#include "host/Preferences.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/Log.h"

namespace host {

Preferences::Preferences(const std::filesystem::path& folder) : file_(folder / "preferences.json") {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file_, ignored)) return;
  const auto stored = nlohmann::json::parse(std::ifstream(file_), nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    logWarn(file_.string(), ": damaged; starting without preferences");
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    // Entries of other types are skipped, and so vanish from the file at the next save.
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

std::optional<int> Preferences::number(const std::string& key) const {
  const std::string digits = text(key);
  int value = 0;
  // A missing key gives "", which holds no digits, so the result is empty, as it is for a number
  // too large for int. Only the start has to be numeric: "12x" gives 12.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
    return std::nullopt;
  return value;
}

std::string Preferences::text(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? "" : found->second;
}

void Preferences::setNumber(const std::string& key, int value) { setText(key, std::to_string(value)); }

void Preferences::setText(const std::string& key, const std::string& value) {
  values_[key] = value;
  save();
}

void Preferences::save() const {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  const std::filesystem::path draft = file_.string() + ".new";
  std::ofstream out(draft);
  // With the replace handler a value that is not valid UTF-8 loses the bad bytes; the default
  // handler would throw.
  out << nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Closing flushes, so a full disk shows in the stream's state before the draft may replace the
  // old file.
  out.close();
  if (out) std::filesystem::rename(draft, file_, error);
  if (!out || error) logWarn(file_.string(), ": the preferences cannot be written");
}

}  // namespace host
