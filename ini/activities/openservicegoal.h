// The rule of the server-opening goals that no shipped display record reaches.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// A tracked field is a pair: element 2 serves the gold, new and passion server, element 1 every other server type.
Cell OpeningGoalTrack(Cell displays, Cell goal_id, Cell field, Cell server_type);

}  // namespace gamecfg::ini
