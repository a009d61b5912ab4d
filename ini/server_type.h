// The three questions that modules ask about the current login. Each answers as the `userdata` that is loaded at the
// time of the call does; with none loaded, the server type reads as unset.
#pragma once

#include "frame/module.h"

namespace gamecfg::ini {

// The sum of the gold, the new and the passion flag, for the modules that single out exactly this type.
inline constexpr int kGoldNewPassionServer = 28;

// The whole bit mask, or nil while unset. Tables keyed by server type match it exactly, never by a single flag.
inline Cell ServerType(const Module& module) { return module.login().serverType; }

inline bool IsNewServer(const Module& module) { return module.login().isNewServer == true; }

inline bool IsPassionServer(const Module& module) { return module.login().isPassion == true; }

}  // namespace gamecfg::ini
