// The modes grid: a card for each game mode, locked below the level that opens it.
#pragma once

#include "client/Logic/CtrlNames.h"
#include "client/View/UI/GamePlayPanel.h"

namespace client {

class GamePlayPanelCtrl final : public GamePlayPanel {
  void OnShow() override;
  void AddFuncBtn(int featureId, ScreenName<int> screen);
  void OnFuncBtnClickHandler(int featureId, ScreenName<int> screen);
};

}  // namespace client
