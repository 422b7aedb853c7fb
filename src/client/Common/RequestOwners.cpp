#include "client/Common/RequestOwners.h"

#include <algorithm>

namespace client {
namespace {

bool same(const Asker& one, const Asker& other) {
  return !one.owner_before(other) && !other.owner_before(one);
}

}  // namespace

void RequestOwners::asked(int command, Asker asker) {
  Queue& queue = get().queues_[command];
  if (queue.askers.size() == kMostOnTheirWay) {
    queue.askers.pop_front();
    queue.unsure = std::min(queue.unsure, queue.askers.size());
  }
  queue.askers.push_back(std::move(asker));
}

RequestOwners::Answering::Answering(int command) : command_(command), outer_(get().current_) {
  RequestOwners& self = get();
  self.current_ = this;
  const auto found = self.queues_.find(command);
  if (found == self.queues_.end()) return;
  Queue& queue = found->second;
  unowned_ = false;
  // The first `unsure` may have had their answers already, so this one may be for any of them or for the
  // one after them.
  const std::size_t candidates = std::min(queue.unsure + 1, queue.askers.size());
  owners_.assign(queue.askers.begin(), queue.askers.begin() + static_cast<std::ptrdiff_t>(candidates));
  queue.askers.pop_front();
  queue.unsure = std::min(queue.unsure, queue.askers.size());
  if (queue.askers.empty()) self.queues_.erase(found);
}

RequestOwners::Answering::~Answering() { get().current_ = outer_; }

bool RequestOwners::answers(const Asker& asker, int command) {
  const Answering* current = get().current_;
  if (!current || current->command_ != command) return false;
  return std::ranges::any_of(current->owners_, [&](const Asker& owner) { return same(owner, asker); });
}

bool RequestOwners::mayHaveFailed(const Asker& asker, int command) {
  const Answering* current = get().current_;
  if (current && current->command_ == command && current->unowned_) return true;
  return answers(asker, command);
}

void RequestOwners::statusUnreadable() {
  for (auto& [command, queue] : get().queues_) queue.unsure = std::min(queue.unsure + 1, queue.askers.size());
}

void RequestOwners::forgetAll() { get().queues_.clear(); }

std::size_t RequestOwners::onTheirWay(int command) {
  const auto found = get().queues_.find(command);
  return found == get().queues_.end() ? 0 : found->second.askers.size();
}

}  // namespace client
