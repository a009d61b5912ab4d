// The score tiers of the artifact tip, over any list of limits.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// Tier n runs from row n of `limits` up to, but not including, the next row; row 0 is never compared. From the last
// limit on, the answer is that limit itself and no tier number. Nil if there are no limits.
Cell ArtifactScoreTier(Cell limits, Cell score);

}  // namespace gamecfg::ini
