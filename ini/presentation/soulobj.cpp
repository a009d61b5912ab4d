// The flight of a dead monster's soul, and of the rune blood orbs, to the character they reach. Times are
// milliseconds, heights pixels, and speeds pixels a second.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum ObjectType { kSoul = 1, kBloodOrb = 2 };

// clang-format off
struct Tables {
  // A fixed "flytime" includes neither the initial rise nor the rest before the flight.
  Table ObjInfo = {
      {kSoul,     {{"flytime",        0},  // none fixed: the flight runs on speed and acceleration
                   {"accel",        300},  // horizontal, in pixels a second squared
                   {"speed",         66},
                   {"beginspeedz",   66},  // of the initial rise
                   {"offsetz",      100},  // the height of that rise
                   {"objeffect",   "soul"},
                   {"bodyeffect",  "GreenGlow"}}},
      {kBloodOrb, {{"flytime",      500},
                   {"statictime",  1000},  // the rest before the flight
                   {"initZ",          0},
                   {"range",          5},  // the radius around the source within which orbs drop
                   {"objeffect",   "fwBloodDrop_fx"},
                   {"bodyeffect",  "fwBloodDrop_jx"}}}};
};
// clang-format on

}  // namespace

void SoulObj(Module& module) {
  module.Name("SoulObj");
  auto& t = module.Own<Tables>();
  module.Publish("GetObjInfo", [&](Arg type, Arg field, Arg fallback) { return t.ObjInfo[type][field].Or(fallback); });
  // Keeps ObjInfo.
  module.Publish("Unload", [] {});
}

}  // namespace gamecfg::ini
