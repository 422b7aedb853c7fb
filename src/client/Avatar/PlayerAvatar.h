// A hero or a costume, with at most one wing on its back.
#pragma once

#include <optional>

#include "client/Avatar/Avatar.h"

namespace client {

class PlayerAvatar : public Avatar {
 public:
  ~PlayerAvatar() override;

  // The wing is only noted: `callBack` loads it, with InitWingAvatar(wingId()), once there is a body for it.
  void inits(std::int64_t stcId, std::optional<ModelId> wingId, AvatarType type, LoadedCallBack callBack);
  // Keeps the callback and the noted wing. A wing given here is loaded at once.
  void ChangeAvatar(std::int64_t stcId, std::optional<ModelId> wingId, AvatarType type);

  std::optional<ModelId> wingId() const { return wingId_; }
  // Notes the wing for the next body, by the id that the tables or CheckWingId give.
  void setWingId(std::optional<ModelId> wingId) { wingId_ = ModelIdConst::CheckWingId(wingId); }

  // Both take the id of the asset. Without one, InitWingAvatar does nothing and ChangeWing takes the wing
  // off.
  void InitWingAvatar(std::optional<ModelId> wingId);
  void ChangeWing(std::optional<ModelId> wingId);
  void cleanWingAvatar();
  void ShowWing() { wing_.setActive(true); }
  void HideWing() { wing_.setActive(false); }

  // Empty until the wing has loaded.
  const host::Model& wing() const { return wing_; }

 private:
  void cleanModelAvatar() override;
  void OnLoadWingCpl(const host::Model& model);

  std::optional<ModelId> wingId_;
  host::Model wing_;
  Subscription loadingWing_;
};

}  // namespace client
