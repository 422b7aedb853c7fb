// The registry of record classes by table name, generated from data/tables.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace client {

struct VOType {
  std::string_view tableName;
  std::span<const std::string_view> columns;
  size_t chinaOnlyColumns = 0;  // how many of the last columns only the China edition has
};

// Sorted by table name.
extern const std::span<const VOType> VOTypes;

}  // namespace client
