#include "client/Common/StcMgrUseNewUtil.h"

#include "client/ClientConfig.h"
#include "client/Common/define.h"
#include "client/Stc/StcMgr.h"

namespace client::StcMgrUseNewUtil {

// Anything higher is the id of a row of static_level_control.
constexpr int kHighestPlainLevel = 99999;

std::int64_t useLevelControl(std::int64_t level) {
  if (!AppConst::isCN() || level <= kHighestPlainLevel) return level;
  const auto row = StcMgr::getLevelControlVo(level);
  if (!row) return level;
  return ClientConfig::get().isNewerVer ? row->lv2 : row->lv1;
}

}  // namespace client::StcMgrUseNewUtil
