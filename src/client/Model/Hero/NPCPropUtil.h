// Reads attributes from the tables' attribute lists ("2:5|22:-0.06") and from the server's FightProp.
#pragma once

#include <string_view>
#include <vector>

#include "client/Model/Hero/NpcPropVo.h"
#include "client/Stc/Records.h"
#include "proto/item.pb.h"

namespace client::NPCPropUtil {

// One piece "id:value". A field that is missing or no number reads 0.
NpcPropVo parseStr(std::string_view piece, std::string_view prefix = {});

// In list order; a piece "0" holds no attribute.
std::vector<NpcPropVo> parsePropArr(std::string_view list, std::string_view prefix = {});
inline std::vector<NpcPropVo> parseArrStr(std::string_view list, std::string_view prefix = {}) {
  return parsePropArr(list, prefix);
}

// Pairs the two lists by position.
std::vector<NpcProp2Vo> parseTwoPropArr(const std::vector<NpcPropVo>& current,
                                        const std::vector<NpcPropVo>& next);

// What a piece has gained from its finished stars and `starExp` steps of the present one, by attribute id.
std::vector<NpcPropVo> parseStarArrStr(const StcEquipAddStarVo& star, int64_t starExp,
                                       std::string_view prefix = {});

// The attributes that are not 0, by attribute id.
std::vector<NpcPropVo> parseFightProp(const proto::FightProp& prop, std::string_view prefix = {});

// 0 for an attribute that FightProp does not carry.
double valueOf(const proto::FightProp& prop, int propId);

}  // namespace client::NPCPropUtil
