/*
 * Lets the player pick a count from 1 to buyMax and hands it to the opener. Showing the popup
 * creates one icon per cost and per reward, then starts at 1. Each later change goes through
 * SetCount, which stores the count and redraws the amounts, the count label and the two step
 * buttons from it. OK reports the count through the callback; closing by the other button reports
 * nothing.
 */
#include "client/Controller/Activity/ActivityExchangePopCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Activity.h"
#include "client/Common/Texts/Shared.h"
#include "client/Controller/Activity/CostText.h"
#include "client/Controller/Popup/WealthIcon.h"

namespace client {

void ActivityExchangePopCtrl::OnShow() {
  Label_PanelTitle.setText(LocaleMgr::getStr(Text::ActivityExchange));
  Label_btn.setText(LocaleMgr::getStr(Text::Confirm));
  OnTap(Button_Left, &Self::OnBtnLeftHandler);
  OnTap(Button_Right, &Self::OnBtnRightHandler);
  OnTap(Button_OK, &Self::OnBtnOKHandler);
  OnTap(Button_Close, &Self::OnBtnClostHandler);
  // The icons have to exist before SetCount, which fills only those already in the two lists.
  UpdateWealth();
  SetCount(1);
}

// At either end the button is disabled as well.
void ActivityExchangePopCtrl::OnBtnLeftHandler() {
  if (curCount_ > 1) SetCount(curCount_ - 1);
}

void ActivityExchangePopCtrl::OnBtnRightHandler() {
  if (curCount_ < params_.buyMax) SetCount(curCount_ + 1);
}

void ActivityExchangePopCtrl::OnBtnOKHandler() {
  // Runs before Close, so the count and parameters are read while the popup is still open.
  if (params_.callBackFunc) params_.callBackFunc(curCount_, params_.callBackParams);
  Close();
}

// Nothing is handed back.
void ActivityExchangePopCtrl::OnBtnClostHandler() { Close(); }

void ActivityExchangePopCtrl::UpdateWealth() {
  // Icon i stands for entry i of its list in params_, which is const, so the indices stay matched.
  leftItems_ = AddIcons(params_.costWVos.size(), Grid_ItemLeft);
  rightItems_ = AddIcons(params_.exchangeWVos.size(), Grid_ItemRight);
}

std::vector<ActivityExchangePop::Item_WealthRender> ActivityExchangePopCtrl::AddIcons(
    std::size_t count, const host::Grid& grid) const {
  std::vector<Item_WealthRender> icons;
  while (icons.size() < count)
    icons.emplace_back(CreateItem<Item_WealthRender>()).m_OPLogicBase.setParent(grid);
  return icons;
}

void ActivityExchangePopCtrl::SetCount(int count) {
  curCount_ = count;
  UpdateWealthCount();
  UpdateTxtCount();
}

void ActivityExchangePopCtrl::UpdateWealthCount() const {
  for (size_t index = 0; index < leftItems_.size(); ++index)
    UpdateWealthRender(leftItems_[index], params_.costWVos[index], /*isCost=*/true);
  for (size_t index = 0; index < rightItems_.size(); ++index)
    UpdateWealthRender(rightItems_[index], params_.exchangeWVos[index], /*isCost=*/false);
}

// The owned amount is read anew at every fill.
void ActivityExchangePopCtrl::UpdateWealthRender(const Item_WealthRender& row, const WealthVo& wvo,
                                                 bool isCost) const {
  ShowWealthIcon(row.Sprite_Icon, wvo);
  // With a count of 3, a cost of 50 with 200 owned reads 200/150, and a reward of 50 reads 150.
  row.Label_Count.setText(isCost ? costText(wvo, curCount_)
                                 : concat(saturating::multiply(wvo.showCount(), curCount_)));
}

void ActivityExchangePopCtrl::UpdateTxtCount() const {
  Label_Count.setText(concat(curCount_, "/", params_.buyMax));
  Button_Left.setEnabled(curCount_ > 1);
  Button_Right.setEnabled(curCount_ < params_.buyMax);
}

}  // namespace client
