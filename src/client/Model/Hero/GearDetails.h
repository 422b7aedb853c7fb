// The rows that describe a piece of equipment or a treasure, section by section.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/Stc/Records.h"
#include "proto/item.pb.h"

namespace client::GearDetails {

struct Row {
  std::string name;
  std::string value;
};
using Rows = std::vector<Row>;
// Nothing for a section that does not apply; no rows for one whose table row is missing.
using Section = std::optional<Rows>;

Rows strengthening(const proto::Item& item, const StcItemVo& itemVo);
Section refining(const proto::Item& item);
Section stars(const proto::Item& item);

Rows treasureBase(const proto::BaoWu& treasure, const StcItemVo& itemVo);
Rows treasureRandom(const proto::BaoWu& treasure);
Section engraving(const proto::BaoWu& treasure);

// A fraction as a percentage, rounded up; a whole number as it is.
std::string starValueText(double value);

}  // namespace client::GearDetails
