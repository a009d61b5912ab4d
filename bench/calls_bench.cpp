// What a call by name costs.

#include <benchmark/benchmark.h>

#include "gamecfg/config.h"
#include "tests/heap.h"

namespace gamecfg {
namespace {

void CallWithTwoKeys(benchmark::State& state) {
  Config config;
  config.Load("autoupdate/ini/autoupdate");
  const test::HeapUse heap;
  for (auto _ : state) benchmark::DoNotOptimize(config.Call("AutoUpdate_GetBaseInfo", "WinScreen", "BaseWidth", 0));
  state.counters["allocations"] = static_cast<double>(heap.allocations());
}
BENCHMARK(CallWithTwoKeys);

}  // namespace
}  // namespace gamecfg
