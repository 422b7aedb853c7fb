// Lets an object that exists once be reached by its name, while its owner decides how long it lives.
#pragma once

#include <cassert>

namespace host {

// `class PlayerModel : public Single<PlayerModel>` makes `PlayerModel::get()` the living instance.
template <class T>
class Single {
 public:
  static T& get() {
    assert(instance_ && "asked for before its owner created it");
    return static_cast<T&>(*instance_);
  }

  Single(const Single&) = delete;
  Single& operator=(const Single&) = delete;

 protected:
  Single() {
    assert(!instance_ && "created twice");
    instance_ = this;
  }
  ~Single() { instance_ = nullptr; }

 private:
  static inline Single* instance_ = nullptr;
};

}  // namespace host

namespace client {
using host::Single;
}
