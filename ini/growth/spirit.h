// The rules of the Anima aura, over any list of {level, effect}. The list need not be sorted.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// The effect of the highest level that `total_level` reaches, or nil. Of equal levels the earlier row counts, and a row
// of level 0 never does.
Cell AuraEffect(Cell auras, Cell total_level);

Cell LowestAuraLevel(Cell auras);

}  // namespace gamecfg::ini
