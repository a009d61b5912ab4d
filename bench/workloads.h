// The two pieces of work that the benchmarks time and that callgrind counts.
#pragma once

#include "gamecfg/config.h"

namespace gamecfg::bench {

inline constexpr int kCallsInMix = 8;

void LoadEveryModule(Config& config);

// Loads every module and logs in on a new server.
void PrepareForMix(Config& config);

// Typical calls by name. Answers how many of them answered something other than nil.
int CallMix(Config& config);

}  // namespace gamecfg::bench
