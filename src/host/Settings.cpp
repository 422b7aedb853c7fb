/*
 * Reads an ini-like text into a Settings value, or throws a SettingsError at the first problem.
 * SettingsFile first loads the lines into a map from "section/key" to text. loadSettings then
 * takes the entries out one by one through readers that check them, and whatever is left at the
 * end was not asked for and is logged as unknown.
 */
#include "host/Settings.h"

#include <fstream>
#include <map>

#include "host/Log.h"
#include "host/Url.h"

namespace host {
namespace {

// Counting "\r" as a blank lets a file with Windows line ends read like any other.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A comment begins at a ";" that opens the line or follows a blank.
std::string_view withoutComment(std::string_view line) {
  line = trimmed(line);
  if (line.starts_with(';') || line.starts_with('#')) return {};
  // npos is the largest value, so min picks the earlier mark, or the whole line when neither
  // occurs: "name = a;b ; note" becomes "name = a;b". Quotes do not shield a " ;".
  return trimmed(line.substr(0, std::min(line.find(" ;"), line.find("\t;"))));
}

// Quotes keep blanks at the ends of a value, which trimming would take. The size test stops a lone
// quote from counting as both the opening and the closing one.
std::string_view unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

class SettingsFile {
 public:
  explicit SettingsFile(const std::filesystem::path& path) : path_(path) {
    std::error_code ignored;
    std::ifstream in(path);
    // On some platforms a directory opens without an error and would then pass for an empty file.
    if (!in || std::filesystem::is_directory(path, ignored)) {
      throw SettingsError(concat(path.string(), ": the settings file cannot be read"));
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) readLine(withoutComment(line), number);
  }

  std::string text(const std::string& key) {
    // Taking the entry out is what marks it as read, so a second call for the same key gives "".
    auto entry = values_.extract(key);
    return entry ? std::move(entry.mapped()) : "";
  }

  // True for the second word; the first is the default.
  bool choice(const std::string& key, std::string_view first, std::string_view second) {
    const std::string value = text(key);
    // A missing or empty value passes and ends up as the first word, since it does not equal the
    // second.
    if (!value.empty() && value != first && value != second)
      fail(key, concat("must be ", first, " or ", second));
    return value == second;
  }

  // Relative to the settings file.
  std::filesystem::path path(const std::string& key) {
    const std::string value = text(key);
    // An absolute value replaces the folder: beside "conf/app.ini", "data" gives "conf/data", but
    // "/srv/data" stays as it is. An empty value must not turn into the folder itself.
    return value.empty() ? std::filesystem::path() : path_.parent_path() / value;
  }

  std::filesystem::path existingPath(const std::string& key) {
    std::error_code ignored;
    auto found = path(key);
    if (!found.empty() && !std::filesystem::exists(found, ignored)) {
      fail(key, concat("names ", found.string(), ", which does not exist"));
    }
    return found;
  }

  std::string address(const std::string& key, bool mustBeSecure = false) {
    std::string value = text(key);
    if (value.empty()) return value;
    if (value.ends_with('/')) value.pop_back();
    const bool secure = value.starts_with("https://");
    if (mustBeSecure && !secure) fail(key, "must be an https address");
    if ((!secure && !value.starts_with("http://")) || !isHostAndPort(value.substr(value.find("//") + 2))) {
      fail(key, "must be an address such as http://host:port");
    }
    return value;
  }

  void warnOfUnreadKeys() const {
    // Correct only after the last read, because every key not yet taken out counts as unknown.
    for (const auto& [key, value] : values_) logWarn(path_.string(), ": ", key, " is not a setting");
  }

 private:
  void readLine(std::string_view line, int number) {
    if (line.empty()) return;
    if (line.starts_with('[') && line.ends_with(']')) {
      section_ = trimmed(line.substr(1, line.size() - 2));
      return;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      throw SettingsError(concat(path_.string(), ':', number, ": expected [section] or key=value"));
    }
    // Under [app], the line edition = "china" is stored as app/edition with the value china. Only
    // the first "=" splits, so a value may contain more of them, and a repeated key keeps its last
    // value.
    values_[concat(section_, '/', trimmed(line.substr(0, equals)))] =
        unquoted(trimmed(line.substr(equals + 1)));
  }

  [[noreturn]] void fail(const std::string& key, std::string_view problem) const {
    throw SettingsError(concat(path_.string(), ": ", key, ' ', problem));
  }

  std::filesystem::path path_;
  std::string section_;
  std::map<std::string, std::string> values_;
};

// The suffix picks the edition: "" reads debug/account, "_cn" reads debug/account_cn. These values
// are taken as they stand, without a check of address or port.
Settings::DebugLogin readDebugLogin(SettingsFile& file, const std::string& suffix) {
  return {file.text("debug/account" + suffix), file.text("debug/address" + suffix),
          file.text("debug/port" + suffix), file.text("debug/token_key" + suffix)};
}

}  // namespace

Settings loadSettings(const std::filesystem::path& path) {
  SettingsFile file(path);
  Settings settings{
      .isCN = file.choice("app/edition", "international", "china"),
      .debug = file.choice("app/debug", "false", "true"),
      .dataDir = file.existingPath("app/data"),
      .stateDir = file.path("app/state"),
      .caFile = file.existingPath("app/ca_file"),
  };
  settings.account.name = file.text("account/name");
  settings.account.token = file.text("account/token");
  settings.account.appId = file.text("account/app_id");

  Settings::Services& services = settings.services;
  // These two must be https; the addresses below may also be plain http.
  services.accountList = file.address("services/account_list", /*mustBeSecure=*/true);
  services.facebookList = file.address("services/facebook_list", /*mustBeSecure=*/true);
  services.accountEnter = file.address("services/account_enter");
  services.facebookEnter = file.address("services/facebook_enter");
  services.analytics = file.address("services/analytics");
  services.dataSite = file.address("services/data_site");
  services.cnServers = file.address("services/cn_servers");
  services.cnRoles = file.address("services/cn_roles");
  services.cnEnter = file.address("services/cn_enter");
  services.cnWeb = file.address("services/cn_web");
  services.cnDataSite = file.address("services/cn_data_site");

  // The order must match the members of Keys. All are strings, so a swap would compile unnoticed.
  settings.keys = {file.text("keys/sign_a"), file.text("keys/sign_b"), file.text("keys/sign_c"),
                   file.text("keys/analytics")};
  settings.debugLogin = readDebugLogin(file, "");
  settings.debugLoginCN = readDebugLogin(file, "_cn");
  file.warnOfUnreadKeys();
  return settings;
}

}  // namespace host
