// The boss-home event list. No event is configured.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  Table BossHomeSet = {{"Amount", 0}};  // the number of events

  // The events, counted from 1. `Date` is a time of day, and `Num` the number of rewards:
  //   {1, {{"Title", "Night Raid"}, {"Date", "20:30"}, {"Desc", "Hold the gate."}, {"MapName", "Desert"},
  //        {"Map", 1000}, {"Npc", 380}, {"NpcX", 317}, {"NpcY", 318},
  //        {"Num", 2}, {"Item1", 730001}, {"Monopoly1", 0}, {"Item2", 730002}, {"Monopoly2", 1}}}
  Table BossHomeInfo = {};
};
// clang-format on

}  // namespace

void BossHome(Module& module) {
  module.Name("BossHome");
  auto& t = module.Own<Tables>();
  module.Publish("GetSetAmount", [&] { return t.BossHomeSet["Amount"]; });
  module.Publish("GetInfo", [&](Arg row, Arg key) { return t.BossHomeInfo[row][key].IfSet(); });
  module.Publish("Unload", [&] { Drop(t.BossHomeSet, t.BossHomeInfo); });
}

}  // namespace gamecfg::ini
