// The modal alert: one text, OK, and a close button when the player may decline.
#pragma once

#include "client/Logic/CtrlNames.h"
#include "client/View/UI/AlertPanel.h"

namespace client {

class AlertPanelCtrl final : public AlertPanel {
 public:
  explicit AlertPanelCtrl(AlertParams params) : params_(std::move(params)) {}

 private:
  using Self = AlertPanelCtrl;

  void Init() override;
  void DoCallBack();
  void DoClose();

  AlertParams params_;
};

}  // namespace client
