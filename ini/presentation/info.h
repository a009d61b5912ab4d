// The key path through a dialog's settings. The shipped settings nest nothing, so the rule takes its tree.
#pragma once

#include "frame/cell.h"
#include "frame/operation.h"

namespace gamecfg::ini {

// The first plain value on the path, even if further keys follow. Nil if the path breaks off, meets a stored false or
// ends at a record.
Cell ValueOnKeyPath(Cell tree, MoreArgs keys);

}  // namespace gamecfg::ini
