// What the player has just received, a row for each thing.
#pragma once

#include "client/Model/Wealth/WealthVo.h"
#include "client/View/UI/BonusPop.h"

namespace client {

class BonusPopCtrl final : public BonusPop {
 public:
  explicit BonusPopCtrl(std::vector<WealthVo> data) : data_(std::move(data)) {}

 private:
  void Init() override;
  void OnShow() override;
  void doClose();

  std::vector<WealthVo> data_;
};

}  // namespace client
