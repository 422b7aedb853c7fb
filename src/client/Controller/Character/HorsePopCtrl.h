// The mount popup: each mount with its model, its state and its aura. Nothing can be changed in it.
#pragma once

#include "client/Avatar/HorseAvatar.h"
#include "client/Controller/Character/Showcase.h"
#include "client/Model/Horse/HorseModel.h"
#include "client/View/UI/HorsePop.h"

namespace client {

class HorsePopCtrl final : public HorsePop {
  void Init() override;
  void OnShow() override;
  void OnClose() override { avatar_.destroy(); }

  void ShowMount(const HorseVo& mount);
  void ShowAura(const HorseVo& mount);
  void ShowState(const HorseVo& mount);
  void Dismiss();

  std::vector<HorseVo> mounts_;
  Showcase showcase_{[this](std::size_t position) { ShowMount(mounts_[position]); }};
  HorseAvatar avatar_;
  bool hasAvatar_ = false;  // the first mount is loaded with inits, the later ones with ChangeModel
};

}  // namespace client
