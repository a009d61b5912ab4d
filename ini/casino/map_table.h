// The seats around a casino table that stands on the game map as an NPC.
//
// A seat list has one row per seat, from 1: `x` and `y`, the offset from the table in pixels, the height `h`, and
// `dir`, the map direction that the seated model faces.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// A seat's row in the list under the table's own index; if there is none, in the default list for its number of seats.
inline Cell MapTableSeat(Cell seat_lists, Cell total_seats, Cell table_index, Cell seat) {
  constexpr int kDefaultListBase = 1000;
  return seat_lists[table_index].IfRecord().Or(seat_lists[kDefaultListBase + total_seats])[seat];
}

}  // namespace gamecfg::ini
