// The registry of record classes by table name, generated from data/tables.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace client {

struct VOType {
  // Which editions register the table; a lookup in any other is one of a table without a record class.
  enum Editions { kBoth, kInternational, kChina };

  std::string_view tableName;
  std::span<const std::string_view> columns;
  size_t chinaOnlyColumns = 0;  // how many of the last columns only the China edition has
  Editions editions = kBoth;

  bool registeredIn(bool isCN) const { return editions == kBoth || (editions == kChina) == isCN; }
};

// The record classes of both editions, sorted by table name.
extern const std::span<const VOType> VOTypes;

}  // namespace client
