#include "client/Common/Event.h"

namespace client {

Subscription Event::AddListener(const std::string& key, Listener listener) {
  auto& listeners = get().listeners_[key];
  std::erase_if(listeners, [](const auto& earlier) { return !earlier.wanted(); });
  return listeners.emplace_back().subscribe(std::move(listener));
}

void Event::BroadcastUntyped(const std::string& key, const void* payload) {
  const auto listeners = get().listeners_[key];  // a copy, as listeners add and drop listeners
  for (const auto& listener : listeners) listener(payload);
}

}  // namespace client
