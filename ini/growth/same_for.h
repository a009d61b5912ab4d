// A run of rows that are all alike.
#pragma once

#include "frame/table.h"

namespace gamecfg::ini {

// `value` under every number from `first` to `last`. A record is built once and shared by all the rows.
inline Table SameFor(int first, int last, const Literal& value) {
  const Value shared = value.Build();
  return ByRule(first, last, [&](int /*number*/) { return Cell(shared); });
}

}  // namespace gamecfg::ini
