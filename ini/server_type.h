// The three questions that modules ask about the current login, which is the only state they share. Each reaches the
// `userdata` that is loaded at the time of the call; with none loaded, the server type reads as unset.
#pragma once

#include "frame/module.h"

namespace gamecfg::ini {

// The whole bit mask, or nil while unset. Tables keyed by server type match it exactly, never by a single flag.
inline Cell ServerType(const Module& module) { return module.Call("UserData_GetServerType").AsInteger(); }

inline bool IsNewServer(const Module& module) { return module.Call("UserData_IsNewServer").AsBoolean() == true; }

inline bool IsPassionServer(const Module& module) {
  return module.Call("UserData_IsPassionServer").AsBoolean() == true;
}

}  // namespace gamecfg::ini
