// When a projectile leaves, and how high and how fast it flies.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr int kDefaultDelay = 100;  // milliseconds
constexpr int kFlightHeight = 128;  // pixels above the attacker and the target
constexpr int kSpeed = 2560;        // pixels a second

struct Tables {
  // Milliseconds from the start of the shooting action, by the right weapon's kind: throwing knife, large iron fan.
  Table DelaySwitch = {{613, 100}, {626, 300}};
};

}  // namespace

void ArrowObj(Module& module) {
  module.Name("ArrowObj");
  auto& t = module.Own<Tables>();
  module.Publish("GetDelay", [&](Arg right_id) { return t.DelaySwitch[Truncate(right_id / 1000)].Or(kDefaultDelay); });
  module.Publish("GetOffsetZ", [] { return kFlightHeight; });
  module.Publish("GetSpeed", [] { return kSpeed; });
  // Withdraws every global name, its own too, and keeps DelaySwitch. The ModuleTable still answers.
  module.Publish("Unload", [&] { module.WithdrawAll(); });
}

}  // namespace gamecfg::ini
