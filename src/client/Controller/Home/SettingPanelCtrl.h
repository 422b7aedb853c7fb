// The settings popup: the switches for music and for sound effects, stored as they are flipped.
#pragma once

#include "client/View/UI/SettingPanel.h"

namespace client {

class SettingPanelCtrl final : public SettingPanel {
  using Self = SettingPanelCtrl;

  void Init() override;
  void ChangeTab1();
  void ChangeTab2();
  void okHandle();
  void DoClose();
};

}  // namespace client
