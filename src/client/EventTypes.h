// The events that features raise for one another. Replies are events too; see wire/CMD.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/Common/Event.h"

namespace proto {
class ProtocolStatusRes;
}

namespace client {

// What every event record says: the key it was broadcast under.
struct EventBase {
  std::string_view type;
};

struct WealthChangeEvent : EventBase {
  int wealthType = 0;
  std::int64_t value = 0;
  std::int64_t oldValue = 0;
};

// A reply that came but could not be read, so that whoever waits for it need not wait on.
struct UnreadableAnswer {
  int cmd = 0;  // the command that it answers
};

struct RedPointChange {
  int moduleId = 0;  // a feature id
  bool vis = false;
};

namespace EventTypes {
inline constexpr EventKey<client::WealthChangeEvent> WealthChangeEvent{"WealthChangeEvent"};
// "REN" is the server's spelling of red.
inline constexpr EventKey<RedPointChange> MSG_SWITCH_MODULE_REN_POINT{"MSG_SWITCH_MODULE_REN_POINT"};
}  // namespace EventTypes

namespace Events {
inline constexpr EventKey<> CHAT_CLICK_EVENT{"chat_click_event"};
inline constexpr EventKey<> serverConnected{"serverConnected"};
// Any request that the server refused.
inline constexpr EventKey<proto::ProtocolStatusRes> ProtoBuffErrorCode{"ProtoBuffErrorCode"};
// Any reply whose body is no record of its kind.
inline constexpr EventKey<client::UnreadableAnswer> UnreadableAnswer{"UnreadableAnswer"};
}  // namespace Events

}  // namespace client
