// The boss-home event list. No event is configured.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

struct Tables {
  Table BossHomeSet = {{"Amount", 0}};

  // `Amount` events, counted from 1. Each has `Title`, `Date` (a time of day), `Desc`, `MapName`, `Map`, `Npc`, `NpcX`,
  // `NpcY`, and `Num` rewards as `Item1` and `Monopoly1`, `Item2` and `Monopoly2`, and so on.
  Table BossHomeInfo;
};

}  // namespace

void BossHome(Module& module) {
  module.Name("BossHome");
  auto& t = module.Own<Tables>();
  module.Publish("GetSetAmount", [&] { return t.BossHomeSet["Amount"]; });
  module.Publish("GetInfo", [&](Arg row, Arg key) { return t.BossHomeInfo[row][key].IfSet(); });
  module.Publish("Unload", [&] { Drop(t.BossHomeSet, t.BossHomeInfo); });
}

}  // namespace gamecfg::ini
