// What the server-key modules cost on editions of the game's real size: 200,000 rows and 15 MB.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "gamecfg/config.h"
#include "tests/heap.h"

namespace gamecfg {
namespace {

// Every key of the English edition, in random order. They are copied after the shuffle, so that they lie in memory in
// the order they are asked for and reading them costs next to nothing.
std::vector<std::string> RandomKeys() {
  std::vector<std::string> keys;
  std::ifstream rows(GAMECFG_FULL_SIZE_DIR "/en.tsv");
  for (std::string row; std::getline(rows, row);) keys.push_back(row.substr(0, row.find('\t')));
  std::shuffle(keys.begin(), keys.end(), std::mt19937());
  return {keys.begin(), keys.end()};
}

template <typename LookUp>
void LookUpInTurn(benchmark::State& state, const std::vector<std::string>& keys, LookUp look_up) {
  const test::HeapUse heap;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(look_up(keys[next]));
    if (++next == keys.size()) next = 0;
  }
  const auto allocations = static_cast<double>(heap.allocations());
  state.counters["allocations"] = allocations;
}

void LoadIntoANewConfig(benchmark::State& state, const char* module) {
  std::int64_t bytes = 0;
  for (auto _ : state) {
    const test::HeapUse heap;
    Config config;
    config.Load(module);
    bytes = heap.bytes();
  }
  state.counters["heap_bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(LoadIntoANewConfig, en, "ini/server_key_en");
BENCHMARK_CAPTURE(LoadIntoANewConfig, ar, "ini/server_key_ar");

void GetStrValueByName(benchmark::State& state) {
  Config config;
  config.Load("ini/server_key_en");
  LookUpInTurn(state, RandomKeys(), [&](const std::string& key) { return config.Call("ServerKey_GetStrValue", key); });
}
BENCHMARK(GetStrValueByName);

// The yardstick for GetStrValueByName: the same rows, asked for in the same order.
void FindInUnorderedMap(benchmark::State& state) {
  Config config;
  config.Load("ini/server_key_en");
  const std::vector<std::string> keys = RandomKeys();
  std::vector<std::string> sorted = keys;  // Filled in the order of the lookups, the map would be read front to back.
  std::sort(sorted.begin(), sorted.end());
  std::unordered_map<std::string, std::string> texts;
  for (const std::string& key : sorted) texts[key] = config.Call("ServerKey_GetStrValue", key).AsText().value_or("");
  LookUpInTurn(state, keys, [&](const std::string& key) { return texts.find(key); });
}
BENCHMARK(FindInUnorderedMap);

void GetKeyTypeByName(benchmark::State& state) {
  Config config;
  config.Load("ini/server_key_en");
  LookUpInTurn(state, RandomKeys(), [&](const std::string& key) { return config.Call("ServerKey_GetKeyType", key); });
}
BENCHMARK(GetKeyTypeByName);

}  // namespace
}  // namespace gamecfg
