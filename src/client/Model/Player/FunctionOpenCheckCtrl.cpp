/*
 * Looks up a feature's row and compares its level with the player's; an equal level opens the
 * feature.
 */
#include "client/Model/Player/FunctionOpenCheckCtrl.h"

#include "client/Model/Player/PlayerModel.h"
#include "client/Stc/StcMgr.h"

namespace client::FunctionOpenCheckCtrl {

bool checkOpen(int64_t featureId) {
  const auto feature = StcMgr::getFunctionVo(featureId);
  return feature && feature->level <= PlayerModel::get().level;
}

}  // namespace client::FunctionOpenCheckCtrl
