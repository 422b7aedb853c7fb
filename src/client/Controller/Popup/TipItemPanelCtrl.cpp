/*
 * Shows the tip for one wealth record. Init sets the fixed captions and then chooses by kind: an
 * item takes its texts from its table record, while another kind finds them by adding its number
 * to a set of base text ids. Both ways end in ShowPrice, which switches between the price and the
 * not-for-sale note.
 */
#include "client/Controller/Popup/TipItemPanelCtrl.h"

#include "client/Common/ColorLib.h"
#include "client/Common/LocaleConsts.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StcMgrUseNewUtil.h"
#include "client/Common/StringUtils.h"
#include "client/Common/Texts/Popup.h"
#include "client/Common/Texts/Shared.h"
#include "client/Controller/Popup/WealthIcon.h"
#include "client/Model/Player/PlayerModel.h"
#include "client/Model/Wealth/WealthUtil.h"

namespace client {
namespace {

// Where the texts on the wealth kinds begin; add the kind.
struct KindTexts {
  std::int64_t type, content, source;
};
constexpr KindTexts kKindTexts{LocaleConsts::CARDINAL_WEALTH, LocaleConsts::CARDINAL_WEALTH_DESC,
                               LocaleConsts::CARDINAL_WEALTH_GET_POINT};
constexpr KindTexts kKindTextsCN{Text::TipKindNameCN, Text::TipKindDescCN, Text::TipKindSourceCN};

// Converts the required level before showing it and compares the converted level with the
// player's: if it comes out as 30, a player at 30 sees it in green and one at 29 in red.
// Requirements of 1 or less return before the conversion.
std::string useLevelText(std::int64_t needLevel) {
  if (needLevel <= 1) return "";
  const std::int64_t level = StcMgrUseNewUtil::useLevelControl(needLevel);
  return strings::colorText(concat(LocaleMgr::getStr(Text::UseLevel), level),
                            level <= PlayerModel::get().level ? ColorLib::GREEN : ColorLib::RED);
}

// In a table the text id 0 means that there is no text.
std::string optionalText(const Cell& textId) { return textId == 0 ? "" : LocaleMgr::getStr(textId); }

}  // namespace

void TipItemPanelCtrl::Init() {
  Label_GetTitle.setText(LocaleMgr::getStr(Text::SourceTitle));
  Label_SalesNo.setText(LocaleMgr::getStr(Text::NotForSale));
  Label_SalesTitle.setText(LocaleMgr::getStr(Text::SalePriceTitle));
  ShowWealthIcon(Sprite_ItemIcon, wealth_);
  OnTap(GetSelfGameObj(), &TipItemPanelCtrl::DoClose);

  if (wealth_.kind == WealthConsts::NONE) {
    // Opened without a record there is nothing to tell, and every text would be a bare id.
    DoClose();
  } else if (wealth_.kind != WealthConsts::ITEM) {
    ShowOtherWealth();
  } else if (const auto item = wealth_.getItemVo()) {
    ShowItem(*item);
  } else {
    // An item that has no table record closes the tip as well, since ShowItem takes its texts from
    // that record.
    DoClose();
  }
}

// A tap anywhere closes the tip, without a sound.
void TipItemPanelCtrl::DoClose() { Close(); }

void TipItemPanelCtrl::ShowItem(const StcItemVo& item) {
  // A nonzero extend_1 puts the set prefix in front of the item's kind.
  const std::string setMarker = item.extend_1 != 0 ? LocaleMgr::getStr(Text::EquipmentSetPrefix) : "";
  Label_Name.setText(strings::colorText(LocaleMgr::getStr(item.name), ColorLib::qualityColor(item.quality)));
  Label_Type.setText(setMarker + LocaleMgr::getStr(LocaleConsts::CARDINAL_ITEM_KIND + item.kind));
  Label_Content.setText(optionalText(item.desc));
  Label_UseLevel.setText(useLevelText(item.need_level));
  Label_GetContent.setText(optionalText(item.get_point_des));
  ShowPrice(item.sell_price.text());
}

void TipItemPanelCtrl::ShowOtherWealth() {
  // Both sets are indexed alike: a kind of 3 reads the ids type + 3, content + 3 and source + 3.
  const KindTexts& texts = AppConst::isCN() ? kKindTextsCN : kKindTexts;
  Label_Name.setText(wealth_.showName());
  Label_Type.setText(LocaleMgr::getStr(texts.type + wealth_.kind));
  Label_Content.setText(LocaleMgr::getStr(texts.content + wealth_.kind));
  Label_GetContent.setText(LocaleMgr::getStr(texts.source + wealth_.kind));
  ShowPrice("");
}

void TipItemPanelCtrl::ShowPrice(const std::string& sellPrice) {
  const bool forSale = !strings::isNull(sellPrice);
  Trans_SalesNo.setActive(!forSale);
  Trans_SalesInfo.setActive(forSale);
  // Returning here keeps an absent price away from parseCostStr.
  if (!forSale) return;
  const WealthVo price = WealthUtil::parseCostStr(sellPrice);
  ShowWealthIcon(Sprite_SalesIcon, price);
  Label_SalesCount.setText(concat(price.showCount()));
}

}  // namespace client
