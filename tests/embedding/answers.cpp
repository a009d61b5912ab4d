// Prints what every operation answers for the arguments that fast math gets wrong, under the environment's locale.
// scripts/check-embedding builds it with several sets of flags and compares the outputs.

#include <gamecfg/config.h>

#include <bit>
#include <clocale>
#include <iostream>

namespace {

using gamecfg::Value;

struct SteadyHost : gamecfg::Host {
  std::string LocalTime() override { return "20210304050607"; }
  std::int64_t Random(std::int64_t low, std::int64_t /*high*/) override { return low; }
  bool WriteFile(std::string_view, std::string_view, std::string_view) override { return true; }
};

// Fractions come and go as their bits, which this file's own fast math cannot touch.
Value Fraction(std::uint64_t bits) {
  const volatile std::uint64_t hidden_from_the_optimizer = bits;
  return std::bit_cast<double>(std::uint64_t{hidden_from_the_optimizer});
}

std::string Written(const Value& value) {
  if (const auto text = value.AsText()) return '"' + std::string(*text) + '"';
  if (const auto boolean = value.AsBoolean()) return *boolean ? "true" : "false";
  if (const auto integer = value.AsInteger()) return std::to_string(*integer);
  if (const auto fraction = value.AsFraction()) return "bits" + std::to_string(std::bit_cast<std::uint64_t>(*fraction));
  return value.IsNil() ? "nil" : "record";
}

// Each awkward value at each place among ordinary ones.
std::vector<std::vector<Value>> ArgumentLists() {
  const Value nan = Fraction(0x7FF8000000000000);
  const Value infinity = Fraction(0x7FF0000000000000);
  const Value tiniest = Fraction(1);
  const Value tiniest_negative = Fraction(0x8000000000000001);
  const Value awkward[] = {nullptr, "x", nan, infinity, tiniest, tiniest_negative, 0.1, -44.5, 1e23};
  constexpr std::size_t kPlaces = 4;

  std::vector<std::vector<Value>> lists;
  for (const int ordinary : {0, 1, 44}) {
    for (const Value& value : awkward) {
      for (std::size_t place = 0; place < kPlaces; ++place) lists.emplace_back(kPlaces, ordinary)[place] = value;
    }
  }
  return lists;
}

}  // namespace

int main() {
  if (!std::setlocale(LC_ALL, "")) return 1;
  SteadyHost host;
  gamecfg::Config config(host);
  for (const std::string_view module : gamecfg::Config::Modules()) config.Load(module);

  // Each of these meets a missing cell in a comparison or a formula.
  std::cout << Written(config.Call("Item_GetEquipShowByBattle", 101987, 340)) << '\n'
            << Written(config.Call("RuneSys_GetFullEffectPos", "shenwen_gold", "x")) << '\n'
            << Written(config.Call("I3DRole_GetRWeaponMotionData", 0, 0)) << '\n';

  const auto lists = ArgumentLists();
  for (const std::string& name : config.Names()) {
    if (name.ends_with("_Unload")) continue;
    std::cout << name;
    for (const auto& args : lists) std::cout << ' ' << Written(config.Call(name, args));
    std::cout << '\n';
  }
}
