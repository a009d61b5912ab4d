// The debug-log writer `writefile`. Several modules publish it, each with a file of its own, and the one loaded last
// decides which file is written.
//
// Invariant: no module hands it an identity, a name, a check code or its source, a signature or a key.
#pragma once

#include "frame/module.h"

namespace gamecfg {

// Publishes `writefile(content, mode)` for this log file.
void PublishDebugLog(Module& module, const char* file_name) noexcept;

// Replaces the content of the current log file with a line of the module's own.
void WriteDebugLog(const Module& module, ValueView line) noexcept;

}  // namespace gamecfg
