/*
 * Opens the item panel for a record; the tap handler captures its own copy, since the caller's
 * reference may be gone by then.
 */
#include "client/Model/Wealth/TooltipUtil.h"

#include "client/Logic/UIManager.h"

namespace client::TooltipUtil {

void ShowItemTip(const WealthVo& wealth) { UIManager::ShowUI(CtrlNames::TipItemPanel, wealth); }

void AddWVoItemClickHandler(const host::Object& object, const WealthVo& wealth) {
  object.onTap([wealth] { ShowItemTip(wealth); });
}

}  // namespace client::TooltipUtil
