// The settings file: which edition runs, and the services and keys that it talks to.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace host {

struct Settings {
  bool isCN = false;
  bool debug = false;
  std::filesystem::path dataDir;
  std::filesystem::path stateDir;
  std::filesystem::path caFile;

  // What the sign-in sheet starts with.
  struct Account {
    std::string name, token, appId;
  } account;

  // Base addresses without a closing "/"; empty when not set.
  struct Services {
    std::string accountList, facebookList, accountEnter, facebookEnter, analytics, dataSite;
    std::string cnServers, cnRoles, cnEnter, cnWeb, cnDataSite;
  } services;

  struct Keys {
    std::string signA, signB, signC, analytics;
  } keys;

  // The road that skips the publisher's services, for each edition.
  struct DebugLogin {
    std::string account, address, port, tokenKey;
  } debugLogin, debugLoginCN;
};

// Its text is one line that says what to fix.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Folders that the file leaves empty stay empty. Throws SettingsError.
Settings loadSettings(const std::filesystem::path& file);

}  // namespace host
