/*
 * Carries a screen from the request for its asset through binding and Init to its end in Destroy,
 * with `closing_` and the root widget as its state.
 */
#include "client/View/Base/UIBase.h"

#include "client/Logic/UIManager.h"

namespace client {

void UIBase::LoadUI(std::function<void()> onUILoadDone) {
  onUILoadDone_ = std::move(onUILoadDone);
  Hold(stage().OnCreateOPLogic(name_, [this](const host::Widget& root) { OnUILoadDone(root); }));
}

void UIBase::OnUILoadDone(const host::Widget& root) {
  // An empty root ends the load here, and the callback is not run.
  if (!root) return;
  m_OPLogicBase = root;
  m_OPLogicBase.setActive(false);
  // Comes before Init, which may then use the widgets.
  BindWidgets();
  Init();
  // Init may have closed the screen. A copy, since the callback may end this screen.
  if (const auto done = onUILoadDone_; m_OPLogicBase && done) done();
}

void UIBase::Show() {
  m_OPLogicBase.setActive(true);
  OnShow();
}

void UIBase::Destroy() {
  // Makes a repeated call harmless, also one made from within OnClose.
  if (closing_) return;
  closing_ = true;
  if (m_OPLogicBase) OnClose();
  StopListening();
  m_OPLogicBase.destroyImmediate();
}

void UIBase::Close() { UIManager::CloseUI(name_); }

const UIBase* openScreen(std::string_view uiName) { return UIManager::GetUI(uiName); }

host::Object boundChild(const host::Object& root, std::string_view asset, std::string_view child) {
  host::Object found = root.find(child);
  // An empty root logs nothing.
  if (root && !found) logError(asset, ".qml: no child named ", child);
  return found;
}

}  // namespace client
