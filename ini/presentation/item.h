// The new-body-shape rule. The shipped tables mark no class and no coat, so the rule takes its tables.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// Looks 5 and 6 become 7 and 8 for a role of a marked class that wears a new coat or none; any other look stays.
// A coat is new if it is marked, or if its sort is 130 or one of 180 to 199.
Cell RoleShowLook(Cell marked_classes, Cell marked_coats, Cell coat, Cell look, Cell profession);

}  // namespace gamecfg::ini
