// Opens the item tip for a wealth record.
#pragma once

#include "client/Model/Wealth/WealthVo.h"
#include "host/Objects.h"

namespace client::TooltipUtil {

void ShowItemTip(const WealthVo& wealth);

// A tap on the object shows the tip of a copy of the record. Replaces the object's earlier tap handler.
void AddWVoItemClickHandler(const host::Object& object, const WealthVo& wealth);

}  // namespace client::TooltipUtil
