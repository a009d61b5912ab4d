// The auction house's cross-server icon, which one flag can switch off for every class.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// The class's entry in `cross_icon` while its "ShowEnable" is 1, else 0. Nil once the table is dropped.
Cell ShownCrossIcon(Cell cross_icon, Cell auction_class);

}  // namespace gamecfg::ini
