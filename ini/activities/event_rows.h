// What the event modules share in writing their rows down and finding them again.
#pragma once

#include <initializer_list>

#include "frame/table.h"

namespace gamecfg::ini {

// A goal's reward items in the slots from 0: item type, count and gift flag.
inline Table GoalRewards(std::initializer_list<PlainRow<3>> slots) {
  return NumberedFields({"Item", "ItemNum", "ItemMonopoly"}, 0, slots);
}

// `rows`, with the `shared` fields added to each of them.
inline Table InEveryRow(const Table& shared, const Table& rows) {
  Table sheet = Table::WithRoomFor(rows.Fields().size());
  for (const auto& [key, row] : rows.Fields()) {
    Table whole = Table::WithRoomFor(shared.Fields().size() + row.Fields().size());
    for (const auto& [name, value] : shared.Fields()) whole.Set(name, value);
    for (const auto& [name, value] : row.Fields()) whole.Set(name, value);
    sheet.Set(key, whole);
  }
  return sheet;
}

// The key of the row that holds `value` in `column`, else nil. Every row has the column, and no value stands twice.
inline Cell KeyOfRowWith(Cell rows, Cell column, Cell value) {
  for (const auto& [key, row] : rows.Fields()) {
    if (Cell(row)[column] == value) return key;
  }
  return kNil;
}

}  // namespace gamecfg::ini
