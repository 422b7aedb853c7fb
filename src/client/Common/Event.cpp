#include "client/Common/Event.h"

namespace client {

Subscription Event::AddListener(const std::string& key, Listener listener) {
  Event& self = get();
  auto& listeners = self.listeners_[key];
  // A broadcast may be walking the list; the dropped ones go at the next listener after it.
  if (self.broadcasting_ == 0)
    std::erase_if(listeners, [](const auto& earlier) { return !earlier.wanted(); });
  return listeners.emplace_back().subscribe(std::move(listener));
}

void Event::BroadcastUntyped(const std::string& key, const void* payload) {
  Event& self = get();
  const auto entry = self.listeners_.find(key);
  if (entry == self.listeners_.end()) return;
  // The list stays where it is while it grows, and nothing leaves it until the broadcasts are over. Those
  // added meanwhile lie beyond `count`; those dropped meanwhile are skipped by their own callbacks.
  const auto& listeners = entry->second;
  ++self.broadcasting_;
  for (std::size_t each = 0, count = listeners.size(); each < count; ++each) listeners[each](payload);
  --self.broadcasting_;
}

}  // namespace client
