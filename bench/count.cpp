// Runs each workload a known number of times, for callgrind to count: one load of every module, and 1000 mixes.

#include "bench/workloads.h"

int main() {
  using namespace gamecfg::bench;
  gamecfg::Config config;
  PrepareForMix(config);
  for (int round = 0; round < 1000; ++round) {
    if (CallMix(config) != kCallsInMix) return 1;
  }
}
