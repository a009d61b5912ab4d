// Counting and searching in the rows of a table. A list is a table whose entries are numbered from 1.
//
// Invariant: anything that is no record reads as a table without rows, and a search that finds nothing answers nil.
#pragma once

#include <cstdint>

#include "frame/cell.h"

namespace gamecfg {

// How many entries a list has up to its first missing number.
std::int64_t Length(Cell list) noexcept;

// The same, but nil for a list that is missing, so that the caller's fallback applies.
inline Cell LengthIfPresent(Cell list) noexcept { return list.IsNil() ? kNil : Length(list); }

// The threshold scan: the number of the first row from `first` to `last` that passes `test`.
template <typename Test>
Cell FirstRow(Cell rows, std::int64_t first, Cell last, Test test) noexcept {
  const auto end = last.AsInteger();
  for (std::int64_t number = first; end && number <= *end; ++number) {
    if (test(rows[number])) return number;
  }
  return kNil;
}

// The same scan over a whole list; it answers the entry itself.
template <typename Test>
Cell FirstEntry(Cell list, Test test) noexcept {
  for (std::int64_t number = 1;; ++number) {
    if (const Cell entry = list[number]; entry.IsNil() || test(entry)) return entry;
  }
}

bool ListHolds(Cell list, Cell value) noexcept;

// The key of the row that holds `value` in `column`, for a column in which no value stands twice.
Cell KeyOfRowWith(Cell rows, Cell column, Cell value) noexcept;

}  // namespace gamecfg
