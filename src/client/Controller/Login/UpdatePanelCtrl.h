// The welcome notice, shown once for each installation.
#pragma once

#include "client/View/UI/UpdatePanel.h"

namespace client {

class UpdatePanelCtrl final : public UpdatePanel {
  void Init() override;
  void OnShow() override;
  void DoClose();
};

}  // namespace client
