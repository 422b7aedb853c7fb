// The choice of login platform ("PT"). It closes only through a choice.
#pragma once

#include "client/View/UI/ChoosePTPop.h"

namespace client {

class ChoosePTPopCtrl final : public ChoosePTPop {
 public:
  explicit ChoosePTPopCtrl(std::function<void()> callBack) : callBack_(std::move(callBack)) {}

 private:
  void Init() override;
  void ChooseMRV();
  void ChooseFaceBook();
  void Choose(host::LoginType type);

  std::function<void()> callBack_;
};

}  // namespace client
