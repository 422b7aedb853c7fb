// The marquee: the server's notices scroll across a band, one after another.
#pragma once

#include <deque>

#include "client/View/UI/SystemNoticePanel.h"

namespace client {

class SystemNoticePanelCtrl final : public SystemNoticePanel {
  using Self = SystemNoticePanelCtrl;

  void Init() override;
  void OnClose() override;
  void AddSocketEvent();
  void RemoveSocketEvent();
  void OnEventHandler(const proto::EventNotify& notice);
  void DoAddNewTxt(std::string text);
  void PlayAnime(std::string text);
  void Update();

  bool isInAnime_ = false;
  std::deque<std::string> waitShowTxts_;
  double speed_ = 0;
  int curFrame_ = 0;
  // Held only while a text scrolls, so that the marquee costs nothing at rest.
  Subscription scrolling_;
};

}  // namespace client
