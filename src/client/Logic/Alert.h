// How any screen or model tells the player something.
#pragma once

#include "client/Common/Subscriber.h"
#include "client/Logic/CtrlNames.h"

namespace client {

class Alert : public Single<Alert>, public Subscriber {
 public:
  ~Alert();

  // A short text that drifts up and goes by itself; any number may show at once.
  static void Float(const std::string& text);
  // A modal notice whose OK runs the callback. While one is open, another is dropped.
  static void Show(std::string text, std::function<void()> callBack = {}, bool hasClose = false);
  static void showGetItemsDisplayPanel(const std::vector<WealthVo>& items);

 private:
  void OnLoaded(const host::Widget& tip, const std::string& text);
  static void TweenFinished(const host::Widget& tip);

  std::vector<host::Widget> tips_;
};

}  // namespace client
