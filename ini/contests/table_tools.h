// Small steps over lists and records that several modules of this area take. Lists are numbered from 1.
#pragma once

#include "frame/table.h"

namespace gamecfg::ini {

// Nil for a list that is missing, so that the caller's fallback applies.
inline Cell LengthIfPresent(Cell list) { return list.IsNil() ? kNil : Length(list); }

inline bool ListHolds(Cell list, Cell value) {
  return !FirstRow(list, 1, Length(list), [&](Cell entry) { return entry == value; }).IsNil();
}

// A row taken out of a table, as a Table to add fields to. Empty for anything but a record.
inline Table CopyOf(Cell record) {
  Table copy = Table::WithRoomFor(record.Fields().size());
  for (const auto& [key, value] : record.Fields()) copy.Set(key, value);
  return copy;
}

}  // namespace gamecfg::ini
