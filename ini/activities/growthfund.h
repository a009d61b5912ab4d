// The growth fund's lookup, which the shipped, empty tier table does not reach.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// A field of a tier; nil also in place of a stored false.
Cell GrowthFundTierField(Cell tiers, Cell tier, Cell field);

}  // namespace gamecfg::ini
