// The point shops' choice of catalogue, which shows only once the two catalogues differ.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// The passion catalogue for the server type 28 alone; the passion flag is not enough.
Cell PointShopCatalogue(Cell old_catalogue, Cell passion_catalogue, Cell server_type);

}  // namespace gamecfg::ini
