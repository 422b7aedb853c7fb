// The floating tip as a screen that can be opened by name. Alert::Float shows tips without it.
#pragma once

#include "client/View/UI/FloatUI.h"

namespace client {

class FloatUICtrl final : public FloatUI {
 public:
  explicit FloatUICtrl(std::string text) : text_(std::move(text)) {}

 private:
  void Init() override {
    Label_tips.setText(text_);
    GetSelfGameObj().onTweenFinished(Bind(&FloatUICtrl::Close));
  }

  std::string text_;
};

}  // namespace client
