// The scoring rule of the hundred-weapons collection, over any score rows.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// The score of one attribute code, which is type * 10000 + value; type 0 is the star. `scores` holds by type a list of
// {low, high, score}. The first row whose range holds the value decides, or else the last row. A star earns the row's
// score, any other attribute that many hundredths of its value.
Cell WeaponAttributeScore(Cell scores, Cell code);

}  // namespace gamecfg::ini
