// What a gaming level allows. `levels` is keyed by level and then by game type.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// The money limit. A level without a row has the limits of level 3, not those of the last level.
Cell GamingMoneyLimit(Cell levels, Cell level, Cell game_type, Cell money_type);

// The machine type that may be played. Where a level's row names none, level 1's holds. A level without a row, and any
// currency but gold and premium currency, gets level 1's type for gold.
Cell PlayableMachineType(Cell levels, Cell level, Cell game_type, Cell money_type);

}  // namespace gamecfg::ini
