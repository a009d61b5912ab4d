// The auction house's cross-server icon, which one flag can switch off for every class, and its collection mark.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// The class's entry in `cross_icon` while its "ShowEnable" is 1, else 0. Nil once the table is dropped.
Cell ShownCrossIcon(Cell cross_icon, Cell auction_class);

// The mark's picture for a class that has an entry in `collect`, whatever that entry holds; else "".
Cell CollectAni(Cell collect, Cell auction_class);

}  // namespace gamecfg::ini
