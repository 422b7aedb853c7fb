// What each unanswered request of one command asked for, since the answers do not say.
#pragma once

#include <deque>
#include <optional>

#include "client/Common/Subscriber.h"

namespace client {

// The server answers in order, so an answer belongs to the oldest request. A refusal drops that request,
// and a connection that ends drops them all.
template <class Request>
class PendingRequests : public Subscriber {
 public:
  template <class Command>
  explicit PendingRequests(Command command) {
    OnRefused(command, [this](int) { takeOldest(); });
    Listen(CMD::Exception, [this] { requests_.clear(); });
    Listen(CMD::Disconnect, [this] { requests_.clear(); });
  }

  void add(Request request) { requests_.push_back(std::move(request)); }
  bool empty() const { return requests_.empty(); }

  // Nothing for an answer that nobody asked for.
  std::optional<Request> takeOldest() {
    if (requests_.empty()) return std::nullopt;
    std::optional<Request> oldest = std::move(requests_.front());
    requests_.pop_front();
    return oldest;
  }

 private:
  std::deque<Request> requests_;
};

}  // namespace client
