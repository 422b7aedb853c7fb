// Ties a callback to its owner: once the owner lets go of the Subscription, the callback never comes.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace host {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    cancel();
    state_ = std::move(other.state_);
    return *this;
  }
  ~Subscription() { cancel(); }

  void cancel() {
    if (const auto state = std::exchange(state_, nullptr)) state->pending = false;
  }

  // False once cancelled, and once a callback that comes only once has come.
  bool pending() const { return state_ && state_->pending; }

 private:
  template <class...>
  friend class Callback;

  struct State {
    bool pending = true;
  };
  explicit Subscription(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

// The caller's end of a Subscription. The function may cancel its own subscription while it runs.
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Subscription subscribe(Function function) {
    auto state = std::make_shared<State>();
    state->function = std::move(function);
    state_ = state;
    return Subscription(std::move(state));
  }

  bool wanted() const {
    const auto state = state_.lock();
    return state && state->pending;
  }

  void operator()(Args... args) const {
    if (const auto state = state_.lock(); state && state->pending)
      state->function(std::forward<Args>(args)...);
  }

  // The last call: the subscription is no longer pending.
  void finish(Args... args) const {
    if (const auto state = state_.lock(); state && std::exchange(state->pending, false)) {
      state->function(std::forward<Args>(args)...);
    }
  }

 private:
  struct State : Subscription::State {
    Function function;
  };
  std::weak_ptr<State> state_;
};

}  // namespace host

namespace client {
using host::Subscription;
}
