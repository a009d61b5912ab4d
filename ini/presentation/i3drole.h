// The weapon-motion rewrite. The shipped table has no row for "any left kind", so the rule takes its table.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// `id` with the new kind that `motions` gives `hand` ("R" or "L") for this pair of weapons; else `id` unchanged.
Cell MotionWeaponId(Cell motions, Cell right_id, Cell left_id, Cell hand, Cell id);

}  // namespace gamecfg::ini
