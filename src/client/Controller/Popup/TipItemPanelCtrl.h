// The tip on an item or a currency: what it is, where it comes from and what it sells for.
#pragma once

#include "client/Model/Wealth/WealthVo.h"
#include "client/View/UI/TipItemPanel.h"

namespace client {

class TipItemPanelCtrl final : public TipItemPanel {
 public:
  explicit TipItemPanelCtrl(WealthVo wealth) : wealth_(std::move(wealth)) {}

 private:
  void Init() override;
  void DoClose();
  void ShowItem(const StcItemVo& item);
  void ShowOtherWealth();
  void ShowPrice(const std::string& sellPrice);

  WealthVo wealth_;
};

}  // namespace client
