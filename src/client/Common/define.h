// The host's services and constants, under the names by which all of the client reaches them.
#pragma once

#include <filesystem>

#include "host/Host.h"
#include "host/Log.h"
#include "host/Single.h"

namespace client {

struct HostManagers : Single<HostManagers> {
  explicit HostManagers(const host::Host& services) : host(services) {}
  host::Host host;
  host::Duration levelLoadedAt{};  // on the scheduler's clock
};

inline const host::Settings& settings() { return HostManagers::get().host.settings; }
inline host::Scheduler& scheduler() { return HostManagers::get().host.scheduler; }
inline host::Preferences& PlayerPrefs() { return HostManagers::get().host.preferences; }
inline host::Stage& stage() { return HostManagers::get().host.stage; }
inline host::Scene& scene() { return HostManagers::get().host.scene; }
inline host::NetworkManager& networkMgr() { return HostManagers::get().host.network; }
inline host::Web& web() { return HostManagers::get().host.web; }
inline host::SoundManager& soundMgr() { return HostManagers::get().host.sound; }
inline host::AccountSdk& accountSdk() { return HostManagers::get().host.account; }
inline host::NativeBridge& NativeBridge() { return HostManagers::get().host.bridge; }

// Since the host last loaded a scene.
inline host::Duration timeSinceLevelLoad() {
  return scheduler().clock().elapsed() - HostManagers::get().levelLoadedAt;
}

// The device clock, in whole seconds since 1970.
inline std::int64_t deviceTime() { return scheduler().clock().unixTime(); }

namespace Util {
// The folder of the tables and the descriptor sets.
inline const std::filesystem::path& DataPath() { return settings().dataDir; }
}  // namespace Util

namespace AppConst {
inline const std::string AppPrefix = "Solmere2_";
inline bool isCN() { return settings().isCN; }
}  // namespace AppConst

namespace PlayerPrefsConst {
inline const std::string Sound = AppConst::AppPrefix + "SoundEffect";
inline const std::string Music = AppConst::AppPrefix + "BackSound";
// Present once the welcome notice has been shown.
inline const std::string Update = AppConst::AppPrefix + "Update";
}  // namespace PlayerPrefsConst

}  // namespace client
