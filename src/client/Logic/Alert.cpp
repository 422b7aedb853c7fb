/*
 * Tells the player things in two ways. A floating tip is created straight on the stage and kept in
 * tips_, while the modal notices are screens that UIManager opens by name, so its rule of one
 * screen per name decides which alert stays.
 */
#include "client/Logic/Alert.h"

#include "client/Logic/UIManager.h"

namespace client {

Alert::~Alert() {
  for (const host::Widget& tip : tips_) tip.destroyImmediate();
}

void Alert::Float(const std::string& text) {
  get().Hold(stage().OnCreateOPLogic(std::string(CtrlNames::FloatUI.text),
                                     [text](const host::Widget& tip) { get().OnLoaded(tip, text); }));
}

void Alert::Show(std::string text, std::function<void()> callBack, bool hasClose) {
  UIManager::ShowUI(CtrlNames::AlertPanel, {std::move(text), std::move(callBack), hasClose});
}

void Alert::ShowSessionEnd(std::string text, std::function<void()> callBack) {
  Alert& self = get();
  const bool open = UIManager::GetUI(CtrlNames::AlertPanel) != nullptr;
  if (open && !self.sessionEnd_.expired()) return;
  // ShowUI drops a request for a name that is already open or loading, so the other alert has to
  // go first.
  if (open) UIManager::CloseUI(CtrlNames::AlertPanel);
  const auto alive = std::make_shared<const int>();
  self.sessionEnd_ = alive;
  Show(std::move(text), [alive, callBack = std::move(callBack)] { callBack(); });
}

void Alert::showGetItemsDisplayPanel(const std::vector<WealthVo>& items) {
  UIManager::ShowUI(CtrlNames::BonusPop, items);
}

void Alert::OnLoaded(const host::Widget& tip, const std::string& text) {
  tip.find("Label_tips").as<host::Label>().setText(text);
  tip.onTweenFinished([tip] { TweenFinished(tip); });
  // Entries that equal an empty widget are dropped before each push.
  std::erase(tips_, host::Widget());
  tips_.push_back(tip);
}

// A tip ends by itself once it has moved.
void Alert::TweenFinished(const host::Widget& tip) { tip.destroy(); }

}  // namespace client
