/*
 * Parses attribute lists, works out star totals and reads FightProp by field name. The star
 * calculation goes from a known row to its siblings by id and adds the gains of finished stars to
 * the steps of the present one, matching attributes by their place in the list. The parsers keep
 * the stored sign in oriValue.
 */
#include "client/Model/Hero/NPCPropUtil.h"

#include <algorithm>

#include "client/Common/ArrayUtils.h"
#include "client/Common/LocaleConsts.h"
#include "client/Common/StringUtils.h"
#include "client/Stc/StcMgr.h"

namespace client::NPCPropUtil {
namespace {

constexpr std::string_view kNoAttribute = "0";

// The attribute at a position of a star's list; "0" and a missing piece give id 0 and value 0.
NpcPropVo stepGain(const StcEquipAddStarVo& star, std::size_t position) {
  const auto pieces = strings::split(star.property.text(), LocaleConsts::SplitHLine);
  return position < pieces.size() ? parseStr(pieces[position]) : NpcPropVo{};
}

// The rows of one piece have consecutive ids, star 0 first.
std::optional<StcEquipAddStarVo> rowOfStar(const StcEquipAddStarVo& known, int64_t star) {
  return StcMgr::getEquipAddStarVo(known.id - known.star + star);
}

double gainOfFinishedStars(const StcEquipAddStarVo& present, std::size_t position) {
  double gain = 0;
  // The present star is left out because the caller adds its steps from starExp. Two finished
  // stars of 10 steps, gaining 5 and 7 a step, give 120.
  for (int64_t star = 0; star < present.star; ++star) {
    if (const auto row = rowOfStar(present, star))
      gain += stepGain(*row, position).oriValue * static_cast<double>(row->totalstep);
  }
  return gain;
}

}  // namespace

NpcPropVo parseStr(std::string_view piece, std::string_view prefix) {
  auto fields = strings::split(piece, LocaleConsts::SplitColon);
  // Pads a piece without a colon so that fields[1] exists, and drops anything after a second
  // colon.
  fields.resize(2);
  return {static_cast<int>(Cell(fields[0]).number()), Cell(fields[1]).decimal(), std::string(prefix)};
}

std::vector<NpcPropVo> parsePropArr(std::string_view list, std::string_view prefix) {
  std::vector<NpcPropVo> props;
  for (const auto& piece : strings::split(list, LocaleConsts::SplitHLine)) {
    if (piece != kNoAttribute) props.push_back(parseStr(piece, prefix));
  }
  return props;
}

std::vector<NpcProp2Vo> parseTwoPropArr(const std::vector<NpcPropVo>& current,
                                        const std::vector<NpcPropVo>& next) {
  std::vector<NpcProp2Vo> pairs;
  // Ids are not compared: the pair takes the one from `current`, so both lists need the same
  // order. The shorter list is filled up with 0.
  for (std::size_t i = 0; i < current.size(); ++i) {
    pairs.push_back({current[i].propId, current[i].oriValue, i < next.size() ? next[i].value() : 0});
  }
  for (std::size_t i = current.size(); i < next.size(); ++i)
    pairs.push_back({next[i].propId, 0, next[i].oriValue});
  return pairs;
}

// Splits the list itself, since parsePropArr drops "0" pieces and would shift the places. At star
// 2 with 3 steps and "2:5|0", where stars 0 and 1 each have 10 steps of "2:4|3:2", attribute 2
// gets 5 * 3 + 80 = 95 and attribute 3 gets 0 + 40 = 40.
std::vector<NpcPropVo> parseStarArrStr(const StcEquipAddStarVo& star, int64_t starExp,
                                       std::string_view prefix) {
  std::vector<NpcPropVo> props;
  // The top star has no steps of its own: it totals every attribute that star 0 lists.
  const bool isTopStar = star.property.text() == kNoAttribute;
  const std::optional<StcEquipAddStarVo> first = isTopStar ? rowOfStar(star, 0) : std::nullopt;
  if (isTopStar && !first) return props;
  const auto pieces = strings::split((isTopStar ? *first : star).property.text(), LocaleConsts::SplitHLine);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    NpcPropVo prop = parseStr(pieces[i], prefix);
    if (isTopStar) {
      // Star 0's own gain is already among the finished stars; left in place, it would be
      // multiplied by starExp and counted again.
      prop.oriValue = 0;
    } else if (pieces[i] == kNoAttribute) {
      // A piece without an attribute of its own stands for the one at its place in star 0.
      const auto firstRow = rowOfStar(star, 0);
      if (!firstRow) continue;
      prop.propId = stepGain(*firstRow, i).propId;
    }
    prop.oriValue = prop.oriValue * static_cast<double>(starExp) + gainOfFinishedStars(star, i);
    props.push_back(prop);
  }
  ArrayUtils::sortOn(props, &NpcPropVo::propId);
  return props;
}

std::vector<NpcPropVo> parseFightProp(const proto::FightProp& prop, std::string_view prefix) {
  std::vector<NpcPropVo> props;
  for (const auto& field : NPCPropConsts::propbufVoNameLib()) {
    const double value = valueOf(prop, field.propId);
    if (value != 0) props.push_back({field.propId, value, std::string(prefix)});
  }
  return props;
}

double valueOf(const proto::FightProp& prop, int propId) {
  const auto name = NPCPropConsts::getProtobufPropertyName(propId);
  if (!name) return 0;
  return prop.GetReflection()->GetDouble(prop, prop.GetDescriptor()->FindFieldByName(std::string(*name)));
}

}  // namespace client::NPCPropUtil
