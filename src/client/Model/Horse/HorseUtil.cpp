/*
 * Reads a mount's name and a mastery level's rank from the static tables, with an empty name or
 * rank 0 when the row is not there.
 */
#include "client/Model/Horse/HorseUtil.h"

#include "client/Common/ColorLib.h"
#include "client/Common/LocaleMgr.h"
#include "client/Common/StringUtils.h"
#include "client/Stc/StcMgr.h"

namespace client::HorseUtil {

std::string getHorseName(int64_t horseId, NameColor color) {
  const auto horse = StcMgr::getSaddlehorseVo(horseId);
  if (!horse) return "";
  const std::string name = LocaleMgr::getStr(horse->name);
  return color == NameColor::ByQuality ? strings::colorText(name, ColorLib::qualityColor(horse->quality))
                                       : name;
}

int64_t getRank(int64_t masterLevel) {
  // A player without mastery has level 0, which is no reason for a warning.
  if (masterLevel == 0) return 0;
  // Falling back to 0 keeps a mount that asks for rank 1 or more at NEEDMASTER or NEEDPRE, unless
  // it is already activated or ridden.
  const auto level = StcMgr::getHorsejingtongVo(masterLevel);
  return level ? level->rank : 0;
}

}  // namespace client::HorseUtil
