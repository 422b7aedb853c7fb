#include "client/Logic/UIManager.h"

namespace client {

UIManager::~UIManager() {
  while (!open_.empty()) CloseUI(std::string(open_.begin()->first));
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
  UIBase& screen = *(open_[name] = factory->second(params));
  screen.LoadUI([&screen] { screen.Show(); });
}

void UIManager::CloseUI(std::string_view name) {
  UIManager& self = get();
  const auto entry = self.open_.find(name);
  if (entry == self.open_.end()) {
    logError("CloseUI no Find named == ", name);
    return;
  }
  UIBase& screen = *self.closed_.emplace_back(std::move(entry->second));
  self.open_.erase(entry);
  self.releaseClosed_ = scheduler().post([&self] { self.closed_.clear(); });
  screen.Destroy();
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
