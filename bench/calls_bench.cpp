// What calls and loads cost in time and in heap.

#include <benchmark/benchmark.h>

#include "bench/workloads.h"
#include "tests/heap.h"

namespace gamecfg::bench {
namespace {

void Mix(benchmark::State& state) {
  Config config;
  PrepareForMix(config);
  // Opened after the modules are loaded, so the counter covers the calls and not the preparation.
  const test::HeapUse heap;
  while (state.KeepRunningBatch(kCallsInMix)) benchmark::DoNotOptimize(CallMix(config));
  state.counters["allocations"] = static_cast<double>(heap.allocations());
}
BENCHMARK(Mix);

void LoadAll(benchmark::State& state) {
  for (auto _ : state) {
    // Opened before the Config and read while it still lives, so the figure includes what the
    // loaded modules hold. The last iteration's figure stays.
    const test::HeapUse heap;
    Config config;
    LoadEveryModule(config);
    state.counters["heap_bytes"] = static_cast<double>(heap.bytes());
  }
}
BENCHMARK(LoadAll)->Unit(benchmark::kMillisecond);

void ReloadAll(benchmark::State& state) {
  Config config;
  LoadEveryModule(config);
  // Counts from the end of the first load, so what shows is growth from the reloads.
  const test::HeapUse heap;
  for (auto _ : state) LoadEveryModule(config);
  state.counters["heap_growth"] = static_cast<double>(heap.bytes());
}
BENCHMARK(ReloadAll)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gamecfg::bench
