// The customer-service rule that the shipped settings never reach in full.
#pragma once

#include "frame/cell.h"
#include "gamecfg/settings.h"

namespace gamecfg::ini {

// Where guests go: to the test network if the site's "inner" is true, else to the live one.
Value GuestServiceAddress(Cell site, const Settings& settings);

}  // namespace gamecfg::ini
