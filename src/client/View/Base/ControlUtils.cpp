/*
 * Connects tab toggles to one callback and keeps each label's colours in step with its toggle's
 * value.
 */
#include "client/View/Base/ControlUtils.h"

#include "client/Common/ColorDefine.h"

namespace client::ControlUtils {
namespace {

// A selected tab gets the dark text with the light effect, any other the reverse. The first child
// must be a label; a toggle without children is left alone.
void ResetTabTextColor(const host::Toggle& tab) {
  const auto children = tab.children();
  if (children.empty()) return;
  const auto label = children.front().as<host::Label>();
  label.setColor(tab.value() ? ColorDefine::BLACK_WORD : ColorDefine::WHITE_WORD);
  label.setEffectColor(tab.value() ? ColorDefine::WHITE_WORD : ColorDefine::BLACK_WORD);
}

// The labels follow their toggles by themselves; a tap only has to be reported.
void OnChangeTag(const std::function<void(int)>& func, int val) {
  if (func) func(val);
}

}  // namespace

void AddToggleEvent(const std::vector<Tab>& tabs, const std::function<void(int)>& func) {
  for (const Tab& tab : tabs) {
    tab.btn.onChange([toggle = tab.btn] { ResetTabTextColor(toggle); });
    tab.btn.onTap([func, val = tab.val] { OnChangeTag(func, val); });
    // Colours the label for the starting value, before any change.
    ResetTabTextColor(tab.btn);
  }
}

}  // namespace client::ControlUtils
