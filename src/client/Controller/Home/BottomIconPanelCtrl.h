// The tab bar, which moves between the home screens.
#pragma once

#include "client/View/Base/ControlUtils.h"
#include "client/View/UI/BottomIconPanel.h"

namespace client {

class BottomIconPanelCtrl final : public BottomIconPanel {
  enum TabValue { kChat = 1, kModes, kRole, kEvents, kMall };

  void Init() override;
  void onChangeTab(int tab);
  void ShowScreensOf(int tab);

  std::vector<ControlUtils::Tab> tabs_;
  int nowIndex_ = kRole;
};

}  // namespace client
