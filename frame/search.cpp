/*
 * Walks lists and tables of rows to measure them or find a value.
 */
#include "frame/search.h"

namespace gamecfg {

std::int64_t Length(Cell list) noexcept {
  // Counts up to the first gap: keys 1, 2 and 4 give 2.
  std::int64_t length = 0;
  while (!list[length + 1].IsNil()) ++length;
  return length;
}

bool ListHolds(Cell list, Cell value) noexcept {
  return !FirstEntry(list, [&](Cell entry) { return entry == value; }).IsNil();
}

Cell KeyOfRowWith(Cell rows, Cell column, Cell value) noexcept {
  // Rows that lack the column read as nil there, and a nil `value` would match them.
  if (value.IsNil()) return kNil;
  for (const auto& [key, row] : rows.Fields()) {
    if (Cell(row)[column] == value) return key;
  }
  return kNil;
}

}  // namespace gamecfg
