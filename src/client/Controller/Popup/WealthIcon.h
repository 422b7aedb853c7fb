// The icon of a reward or a cost, wherever a screen shows one.
#pragma once

#include "client/Model/Wealth/TooltipUtil.h"
#include "client/View/Base/UIInterface.h"

namespace client {

inline void ShowWealthIcon(const host::Sprite& icon, const WealthVo& wealth) {
  UIInterface::SetSpriteName(icon, "items", wealth.iconUrl());
}

// A tap on it opens the item tip.
inline void ShowWealthIconWithTip(const host::Sprite& icon, const WealthVo& wealth) {
  ShowWealthIcon(icon, wealth);
  TooltipUtil::AddWVoItemClickHandler(icon, wealth);
}

}  // namespace client
