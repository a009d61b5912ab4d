// For tables in which many keys have the same row.
#pragma once

#include "frame/table.h"

namespace gamecfg::ini {

// One value, built once and shared, under each of the keys.
inline Table UnderEach(std::initializer_list<Cell> keys, const Literal& value) {
  const Value shared = value.Build();
  Table table = Table::WithRoomFor(keys.size());
  for (const Cell key : keys) table.Set(key, shared);
  return table;
}

}  // namespace gamecfg::ini
