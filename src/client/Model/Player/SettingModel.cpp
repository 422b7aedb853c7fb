/*
 * Keeps the server's settings as a map from id to text.
 */
#include "client/Model/Player/SettingModel.h"

#include "proto/system.pb.h"

namespace client {

SettingModel::SettingModel() { Listen(CMD::SYSTEM_SETTINGS_NOTIFY, &SettingModel::InitData); }

void SettingModel::InitData(const proto::SystemSettingsNotify& settings) {
  // emplace() leaves an existing id alone, so without this the old values would survive a new
  // push.
  all_.clear();
  // Of two settings with one id the first counts.
  for (const proto::SystemSetting& setting : settings.all()) all_.emplace(setting.id(), setting.s());
}

std::optional<std::string> SettingModel::getValue(int id) const {
  const auto found = all_.find(id);
  if (found == all_.end()) return std::nullopt;
  return found->second;
}

}  // namespace client
