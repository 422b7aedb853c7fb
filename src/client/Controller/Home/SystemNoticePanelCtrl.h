// The marquee: the server's notices scroll across a band, one after another.
#pragma once

#include <deque>

#include "client/View/UI/SystemNoticePanel.h"

namespace client {

class SystemNoticePanelCtrl final : public SystemNoticePanel {
  using Self = SystemNoticePanelCtrl;

  void Init() override;
  void OnEventHandler(const proto::EventNotify& notice);
  void PlayNext();
  void Update();

  std::deque<std::string> waitShowTxts_;
  double speed_ = 0;
  int curFrame_ = 0;
  Subscription scrolling_;
};

}  // namespace client
