// The mini-game page's rule that the shipped settings never reach in full.
#pragma once

#include <string_view>

#include "frame/cell.h"

namespace gamecfg::ini {

// Whether there is such a page and `now` lies from its "start_time" to its "end_time". A missing bound is open.
bool IsWebPageShown(Cell page, std::string_view now);

}  // namespace gamecfg::ini
