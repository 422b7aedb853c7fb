/*
 * Sets the title and the button once, then builds one row with name, count and icon for each thing
 * received, in the order given; an empty list leaves the screen without rows.
 */
#include "client/Controller/Popup/BonusPopCtrl.h"

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Popup.h"
#include "client/Controller/Popup/WealthIcon.h"

namespace client {

void BonusPopCtrl::Init() {
  Label_title.setText(LocaleMgr::getStr(Text::Congratulations));
  Label_btn.setText(LocaleMgr::getStr(Text::OK));
  OnTap(Button_OK, &BonusPopCtrl::doClose);
}

void BonusPopCtrl::OnShow() {
  for (const WealthVo& wealth : data_) {
    const auto row = CreateItem<Item_bonus>();
    row.Label_name.setText(wealth.showName());
    row.Label_num.setText(concat(wealth.showCount()));
    ShowWealthIcon(row.Sprite_icon, wealth);
  }
}

// Without a sound, unlike the alert.
void BonusPopCtrl::doClose() { Close(); }

}  // namespace client
