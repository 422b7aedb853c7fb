// The header of the home screens: who the player is, and two of the currencies.
#pragma once

#include "client/View/UI/HeadPanel.h"

namespace client {

class HeadPanelCtrl final : public HeadPanel {
  using Self = HeadPanelCtrl;

  void Init() override;
  void OnShow() override;
  void ShowVipLevel(int level);
  void wealthChange();
  void ShowBianNian();  // the "chronicle": the game's data site
  void ShowSetting();
};

}  // namespace client
