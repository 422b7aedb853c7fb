// What each unanswered request of one command asked for, since the answers do not say.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

#include "client/Common/Subscriber.h"

namespace client {

// The server answers in order, so an answer belongs to the oldest request unless it names its own. A
// refusal or an answer that cannot be read ends the oldest request; a connection that ends, or a status
// that cannot be read and so names no command, ends them all.
template <class Request>
class PendingRequests : public Subscriber {
 public:
  // `dropped` hears of each request that a refusal or an unreadable answer or status ends, and how.
  using Dropped = std::function<void(const Request&, const RequestFailure&)>;
  template <class Command>
  explicit PendingRequests(Command command, Dropped dropped = {}) : dropped_(std::move(dropped)) {
    OnFailed(command, [this](const RequestFailure& failure) { Failed(failure); });
  }
  // The same for the requests that `owner` sends with itself as their asker: a failure of another's
  // request of the same command, such as one of a screen that has closed since, ends none of these.
  template <class Command>
  PendingRequests(Command command, const Subscriber& owner, Dropped dropped = {})
      : dropped_(std::move(dropped)) {
    WaitFor(owner);
    OnAnswerFailed(command, [this](const RequestFailure& failure) { Failed(failure); });
  }

  void add(Request request) { requests_.push_back(std::move(request)); }
  bool empty() const { return requests_.empty(); }

  // Nothing for an answer that nobody asked for.
  std::optional<Request> takeOldest() {
    return takeFirst([](const Request&) { return true; });
  }

  // The oldest request that `answers` finds the answer to be for; nothing when it is for none.
  template <class Predicate>
  std::optional<Request> takeFirst(Predicate answers) {
    const auto found = std::ranges::find_if(requests_, answers);
    if (found == requests_.end()) return std::nullopt;
    std::optional<Request> taken = std::move(*found);
    requests_.erase(found);
    return taken;
  }

 private:
  void Failed(const RequestFailure& failure) {
    if (failure.kind == RequestFailure::ConnectionEnded) return requests_.clear();
    // A status that cannot be read may have answered any of them, so no later answer can be matched.
    if (failure.kind == RequestFailure::UnreadableStatus) {
      while (const auto ended = takeOldest()) Drop(*ended, failure);
      return;
    }
    if (const auto ended = takeOldest()) Drop(*ended, failure);
  }
  void Drop(const Request& request, const RequestFailure& failure) {
    if (dropped_) dropped_(request, failure);
  }

  Dropped dropped_;
  std::deque<Request> requests_;
};

}  // namespace client
