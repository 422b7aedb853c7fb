/*
 * Keeps the controllers of the screens. Open makes one through its factory and starts its load;
 * CloseUI runs its Destroy and then hands it to RemoveUI. A removed controller waits in closed_
 * until a posted task frees it.
 */
#include "client/Logic/UIManager.h"

namespace client {

UIManager::~UIManager() {
  while (!open_.empty()) {
    // A copy, since RemoveUI erases the entry that owns the key.
    const std::string name = open_.begin()->first;
    CloseUI(name);
    RemoveUI(name);  // in case the screen was already closing
  }
}

void UIManager::Open(const std::string& name, const void* params) {
  if (name.empty()) {
    logError("uiName is nil");
    return;
  }
  if (open_.contains(name)) return;
  const auto factory = factories_.find(name);
  if (factory == factories_.end()) {
    logError(name, "Ctrl required");
    return;
  }
  UIBase& screen = AddUI(name, factory->second(params));
  // The screen is already in open_ here, so GetUI finds it while it loads and a second Open is
  // dropped.
  screen.LoadUI([&screen] { OnLoaded(screen); });
}

UIBase& UIManager::AddUI(const std::string& name, std::unique_ptr<UIBase> screen) {
  return *(open_[name] = std::move(screen));
}

void UIManager::RemoveUI(std::string_view name) {
  const auto entry = open_.find(name);
  if (entry == open_.end()) return;
  closed_.push_back(std::move(entry->second));
  open_.erase(entry);
  releaseClosed_ = scheduler().post([this] { closed_.clear(); });
}

void UIManager::CloseUI(std::string_view name) {
  UIManager& self = get();
  const auto entry = self.open_.find(name);
  if (entry == self.open_.end()) {
    logError("CloseUI no Find named == ", name);
    return;
  }
  UIBase& screen = *entry->second;
  // A second request while OnClose runs changes nothing.
  if (screen.IsClosing()) return;
  // OnClose runs while the screen can still be found by its name.
  screen.Destroy();
  // Removes the entry only if it still holds this controller, so a screen opened under the name
  // meanwhile would stay.
  if (self.GetUI(name) == &screen) self.RemoveUI(name);
}

UIBase* UIManager::GetUI(std::string_view name) {
  const auto entry = get().open_.find(name);
  return entry == get().open_.end() ? nullptr : entry->second.get();
}

std::vector<std::string> UIManager::DefinedNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : get().factories_) names.push_back(name);
  return names;
}

}  // namespace client
