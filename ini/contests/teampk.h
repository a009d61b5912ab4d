// The team contests' lookups by server kind. They take their table, since the shipped kinds are all alike.
#pragma once

#include "frame/module.h"

namespace gamecfg::ini {

// Publishes the prize and sign-up lookups into `info`, which must last as long as `module`.
void PublishTeamLookups(Module& module, const Table& info);

}  // namespace gamecfg::ini
