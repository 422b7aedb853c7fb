// A hero or a costume, with at most one wing on its back.
#pragma once

#include <optional>

#include "client/Avatar/Avatar.h"

namespace client {

class PlayerAvatar : public Avatar {
 public:
  ~PlayerAvatar() override;

  using Avatar::ChangeModel;
  using Avatar::init;

  // The wing is only noted: `callBack` loads it, with InitWingAvatar(wingId()), once there is a body for it.
  void inits(std::int64_t stcId, std::optional<ModelId> wingId, AvatarType type, LoadedCallBack callBack);
  // The first body is built with `inits`; a later one replaces it with `ChangeAvatar`, the wing noted for the
  // callback that the first build gave.
  void ShowModel(std::int64_t stcId, std::optional<ModelId> wingId, AvatarType type, LoadedCallBack callBack);
  // Keeps the callback and the noted wing. A wing given here is loaded at once.
  void ChangeAvatar(std::int64_t stcId, std::optional<ModelId> wingId, AvatarType type);

  // The model of a wing item (its `extend_2`); nothing for 0 or an item without a row.
  static std::optional<ModelId> wingModelOf(std::int64_t wingItemId);

  std::optional<ModelId> wingId() const { return _wingId; }
  // Notes the wing for the next body, by the id that the tables or CheckWingId give.
  void setWingId(std::optional<ModelId> wingId) { _wingId = ModelIdConst::CheckWingId(wingId); }

  // Both take the id of the asset. Without one, InitWingAvatar does nothing and ChangeWing takes the wing
  // off.
  void InitWingAvatar(std::optional<ModelId> wingId);
  void ChangeWing(std::optional<ModelId> wingId);
  void cleanWingAvatar();
  void ShowWing() { _wingAvatar.setActive(true); }
  void HideWing() { _wingAvatar.setActive(false); }

  // Empty until the wing has loaded.
  const host::Model& _wingAvatarTransform() const { return _wingAvatar; }

 private:
  void cleanModelAvatar() override;
  void OnLoadWingCpl(const host::Model& model);

  std::optional<ModelId> _wingId;
  host::Model _wingAvatar;
  Subscription loadingWing_;
};

}  // namespace client
