// Keeps the most recent log lines and shows them on a screen of their own.
#pragma once

#include <deque>

#include "host/Host.h"
#include "host/Log.h"

namespace host {

class DebugView {
 public:
  explicit DebugView(Stage& stage);
  ~DebugView();

  void show();

 private:
  void remember(LogLevel level, std::string_view text);
  void fill();

  Stage& stage_;
  std::deque<std::string> lines_;
  LogSink sink_;
  Widget view_;
  Subscription loading_;
};

}  // namespace host
