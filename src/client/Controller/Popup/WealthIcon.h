// The icon of a reward or a cost, wherever a screen shows one.
#pragma once

#include "client/Model/Wealth/TooltipUtil.h"
#include "client/View/Base/UIInterface.h"

namespace client {

// A thing that our tables do not know, such as an item newer than them, still gets a tile.
inline void ShowWealthIcon(const host::Sprite& icon, const WealthVo& wealth) {
  const std::string url = wealth.iconUrl();
  UIInterface::SetSpriteName(icon, "items", url.empty() && wealth.kind != 0 ? "fallback" : url);
}

// A tap on it opens the item tip.
inline void ShowWealthIconWithTip(const host::Sprite& icon, const WealthVo& wealth) {
  ShowWealthIcon(icon, wealth);
  TooltipUtil::AddWVoItemClickHandler(icon, wealth);
}

}  // namespace client
