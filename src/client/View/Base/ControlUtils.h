// A row of toggles as tabs.
#pragma once

#include "host/Objects.h"

namespace client::ControlUtils {

struct Tab {
  host::Toggle btn;  // its first child is its label
  int val = 0;
};

// Every tap is reported, also one on the selected tab. The labels' colours follow the toggles.
void AddToggleEvent(const std::vector<Tab>& tabs, const std::function<void(int val)>& func);

}  // namespace client::ControlUtils
