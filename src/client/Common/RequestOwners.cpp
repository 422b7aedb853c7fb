#include "client/Common/RequestOwners.h"

#include <algorithm>

#include "client/Common/define.h"

namespace client {
namespace {

bool same(const Asker& one, const Asker& other) {
  return !one.owner_before(other) && !other.owner_before(one);
}

// Whoever asked has stopped listening.
bool hasStopped(const Asker& asker) {
  const auto listening = asker.lock();
  return !listening || !*listening;
}

}  // namespace

void RequestOwners::asked(int command, Asker asker) {
  Queue& queue = get().queues_[command];
  if (queue.requests.size() == kMostOnTheirWay) {
    queue.requests.pop_front();
    queue.unsure = std::min(queue.unsure, queue.requests.size());
  }
  queue.requests.push_back({std::move(asker), scheduler().clock().elapsed()});
}

RequestOwners::Dispatch::Dispatch(int command) : command_(command), outer_(get().current_) {
  RequestOwners& self = get();
  self.current_ = this;
  const auto found = self.queues_.find(command);
  if (found == self.queues_.end()) return;
  Queue& queue = found->second;
  // A closed screen's request whose answer has not come for so long may have lost it: the answer now
  // is more likely a later request's.
  const host::Duration now = scheduler().clock().elapsed();
  while (!queue.requests.empty() && hasStopped(queue.requests.front().asker) &&
         now - queue.requests.front().sentAt > kLateAnswer) {
    queue.requests.pop_front();
  }
  queue.unsure = std::min(queue.unsure, queue.requests.size());
  if (queue.requests.empty()) {
    self.queues_.erase(found);
    return;
  }
  unowned_ = false;
  // The first `unsure` may have had their answers already, so this one may be for any of them or for the
  // one after them.
  const std::size_t candidates = std::min(queue.unsure + 1, queue.requests.size());
  for (std::size_t index = 0; index < candidates; ++index) owners_.push_back(queue.requests[index].asker);
  queue.requests.pop_front();
  queue.unsure = std::min(queue.unsure, queue.requests.size());
  if (queue.requests.empty()) self.queues_.erase(found);
}

RequestOwners::Dispatch::~Dispatch() { get().current_ = outer_; }

bool RequestOwners::answers(const Asker& asker, int command) {
  const Dispatch* current = get().current_;
  if (!current || current->command_ != command) return false;
  return std::ranges::any_of(current->owners_, [&](const Asker& owner) { return same(owner, asker); });
}

bool RequestOwners::mayHaveFailed(const Asker& asker, int command) {
  const Dispatch* current = get().current_;
  if (current && current->command_ == command && current->unowned_) return true;
  return answers(asker, command);
}

void RequestOwners::statusUnreadable() {
  for (auto& [command, queue] : get().queues_)
    queue.unsure = std::min(queue.unsure + 1, queue.requests.size());
}

void RequestOwners::forgetAll() { get().queues_.clear(); }

}  // namespace client
