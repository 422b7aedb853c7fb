// The value of one attribute, alone or beside its next value.
#pragma once

#include <string>

#include "client/Model/Hero/NPCPropConsts.h"

namespace client {

struct NpcPropVo {
  int propId = 0;
  double oriValue = 0;  // as the table or the server gave it
  std::string preFix;

  // The value to show: less damage taken reads as a gain.
  double value() const { return propId == NPCPropConsts::BE_HURT_PERCENT ? 0 - oriValue : oriValue; }
  // As a percentage: "+4%".
  std::string getShowStr() const { return NPCPropConsts::showValue(value(), preFix); }

  bool operator==(const NpcPropVo&) const = default;
};

struct NpcProp2Vo {
  int propId = 0;
  double value = 0;
  double valueNext = 0;

  bool operator==(const NpcProp2Vo&) const = default;
};

}  // namespace client
