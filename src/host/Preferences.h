// The few values that outlive a run. Every change is on disk at once, whole or not at all.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace host {

class Preferences {
 public:
  // A missing or damaged file reads as empty.
  explicit Preferences(const std::filesystem::path& folder);

  bool has(const std::string& key) const { return values_.contains(key); }
  std::optional<int> number(const std::string& key) const;
  std::string text(const std::string& key) const;
  void setNumber(const std::string& key, int value);
  void setText(const std::string& key, const std::string& value);

 private:
  void save() const;

  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
};

}  // namespace host
