// How any screen or model tells the player something.
#pragma once

#include <memory>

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
  // The server has ended the session. What another alert asks is moot then, so this one takes its place,
  // open or loading; while it is open, a second such alert is dropped. There is no close button.
  static void ShowSessionEnd(std::string text, std::function<void()> callBack);
  static void showGetItemsDisplayPanel(const std::vector<WealthVo>& items);

 private:
  void OnLoaded(const host::Widget& tip, const std::string& text);
  static void TweenFinished(const host::Widget& tip);

  std::vector<host::Widget> tips_;
  // Lives as long as the open alert of an ended session, whose callback holds it.
  std::weak_ptr<const void> sessionEnd_;
};

}  // namespace client
