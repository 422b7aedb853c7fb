// The settings that the server keeps for the player, each a text under an id.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "client/Common/Subscriber.h"

namespace client {

class SettingModel : public Single<SettingModel>, public Subscriber {
 public:
  SettingModel();

  // Replaces all the settings, as each push does.
  void InitData(const proto::SystemSettingsNotify& settings);
  std::optional<std::string> getValue(int id) const;

 private:
  std::map<int, std::string> all_;
};

}  // namespace client
