// The floating tip by its screen name. Alert::Float alone builds tips, so one opened by name is handed to it.
#pragma once

#include "client/Logic/Alert.h"
#include "client/View/UI/FloatUI.h"

namespace client {

class FloatUICtrl final : public FloatUI {
 public:
  explicit FloatUICtrl(std::string text) : text_(std::move(text)) {}

 private:
  // The tip is a free object of its own, so the screen has nothing left to do.
  void Init() override {
    Alert::Float(text_);
    Close();
  }

  std::string text_;
};

}  // namespace client
