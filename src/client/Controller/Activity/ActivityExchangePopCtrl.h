// Asks how many times to make an exchange.
#pragma once

#include "client/Model/Activity/ActivityInfoVo.h"
#include "client/Model/Wealth/WealthVo.h"
#include "client/View/UI/ActivityExchangePop.h"

namespace client {

struct ExchangeParams {
  // Of one exchange.
  std::vector<WealthVo> costWVos;
  std::vector<WealthVo> exchangeWVos;
  int buyMax = 1;
  // Runs on OK, with the count and the opener's `callBackParams` as they were given.
  std::function<void(int count, const ActivityInfoVo& callBackParams)> callBackFunc;
  ActivityInfoVo callBackParams;
};

class ActivityExchangePopCtrl final : public ActivityExchangePop {
 public:
  explicit ActivityExchangePopCtrl(ExchangeParams params) : params_(std::move(params)) {}

 private:
  using Self = ActivityExchangePopCtrl;

  void OnShow() override;
  void OnBtnLeftHandler();
  void OnBtnRightHandler();
  void OnBtnOKHandler();
  void OnBtnClostHandler();
  void UpdateWealth();
  std::vector<Item_WealthRender> AddIcons(std::size_t count, const host::Grid& grid) const;
  void SetCount(int count);
  void UpdateWealthCount() const;
  void UpdateTxtCount() const;
  void UpdateWealthRender(const Item_WealthRender& row, const WealthVo& wvo, bool isCost) const;

  const ExchangeParams params_;
  int curCount_ = 1;
  std::vector<Item_WealthRender> leftItems_;
  std::vector<Item_WealthRender> rightItems_;
};

}  // namespace client
