// What there is to know about a piece of equipment or a treasure, section by section: levels, attributes and
// buffs as numbers. The detail popup turns them into rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/Stc/Records.h"
#include "proto/item.pb.h"

namespace client::GearDetails {

struct Level {
  int64_t level = 0;
  std::string topLevel;  // as the table writes it
};

struct Attribute {
  int propId = 0;
  double value = 0;
  std::optional<double> bonus;  // what strengthening or the treasure's level adds
};

// A buff's description, with the value that it is filled with.
struct Buff {
  Cell desc;  // a text id
  double value = 0;
};

struct Details {
  std::optional<Level> level;
  std::vector<Attribute> attributes;
  std::vector<Buff> buffs;
};
// Nothing for a section that does not apply; empty details for one whose table row is missing.
using Section = std::optional<Details>;

Details strengthening(const proto::Item& item, const StcItemVo& itemVo);
Section refining(const proto::Item& item);
// Fractions are rates.
Section stars(const proto::Item& item);

Details treasureBase(const proto::BaoWu& treasure, const StcItemVo& itemVo);
// The attributes are rates; a buff's rate is given in percent.
Details treasureRandom(const proto::BaoWu& treasure);
Section engraving(const proto::BaoWu& treasure);

}  // namespace client::GearDetails
