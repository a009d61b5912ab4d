// How long a character blends from one action into the next.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // Milliseconds by the action being left, then the action being entered.
  Table BlendTime = {{100, {{120, 150}, {130, 150}}},
                     {101, {{120, 150}, {121, 150}}},
                     {120, {{100, 150}, {101, 0}, {102, 0}, {103, 0}, {121, 0}}},
                     {121, {{100, 150}, {101, 0}, {102, 0}, {103, 0}, {120, 0}}},
                     {130, {{100, 150}}},
                     {250, {{100, 150}}}};
};
// clang-format on

}  // namespace

void ActionTransition(Module& module) {
  module.Name("ActionTransition");
  auto& t = module.Own<Tables>();
  module.Publish("GetActionTransitionTime",
                 [&](Arg to_action, Arg from_action) { return t.BlendTime[from_action][to_action].Or(0); });
  // Keeps BlendTime.
  module.Publish("Unload", [] {});
}

}  // namespace gamecfg::ini
