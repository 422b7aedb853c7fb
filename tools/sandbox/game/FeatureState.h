// Room for each feature's own state, so that a new feature changes no shared class.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace sandbox {

class FeatureState {
 public:
  // The one State in here. It is made at first use: by `static State initial(Context&)` if it has that.
  template <class State, class Context>
  State& get(Context& context) {
    std::shared_ptr<void>& state = states_[typeid(State)];
    if (!state) {
      if constexpr (requires { State::initial(context); }) {
        state = std::make_shared<State>(State::initial(context));
      } else {
        state = std::make_shared<State>();
      }
    }
    return *static_cast<State*>(state.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace sandbox
