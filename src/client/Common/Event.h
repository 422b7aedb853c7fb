// The event bus. Keys are texts, and each key knows the type of what it carries.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/Single.h"
#include "host/Subscription.h"

namespace client {

template <class Payload = void>
struct EventKey {
  std::string_view text;
};

// Listen through Subscriber, which gives the payload its type back.
class Event : public Single<Event> {
 public:
  using Listener = std::function<void(const void* payload)>;

  static Subscription AddListener(const std::string& key, Listener listener);

  // Listeners run in the order in which they were added, before the call returns. One that is added
  // meanwhile hears the next broadcast; one that is dropped meanwhile hears nothing more.
  static void Broadcast(EventKey<> key) { BroadcastUntyped(std::string(key.text), nullptr); }
  template <class Payload>
  static void Broadcast(EventKey<Payload> key, const std::type_identity_t<Payload>& payload) {
    BroadcastUntyped(std::string(key.text), &payload);
  }
  static void BroadcastUntyped(const std::string& key, const void* payload);

 private:
  // Only keys that someone has listened to. A deque keeps its elements in place as it grows.
  std::map<std::string, std::deque<host::Callback<const void*>>> listeners_;
  int broadcasting_ = 0;  // how deep broadcasts are nested
};

}  // namespace client
