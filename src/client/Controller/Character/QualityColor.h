// Tints a name or a frame by an item's quality.
#pragma once

#include "client/Common/ColorDefine.h"
#include "host/Objects.h"

namespace client {

inline void ShowQuality(const host::Widget& widget, std::int64_t quality) {
  widget.setColor(ColorDefine::qualityColor(quality).value_or(ColorDefine::WHITE_WORD));
}

}  // namespace client
