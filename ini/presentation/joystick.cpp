// The on-screen joystick: its base ("dock") and its knob ("ball"), in pixels of the design screen.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  Table joystickinfo = Records(
                {"ani",               "x", "y", "r"},
      {{"dock", {"hud_directiondPic", 210, 550, 127}},
       {"ball", {"hud_directionPic",  210, 550,  58}}}) +
      Table{{"area_radius",        80},
            {"ball_move_radius",   80},
            {"intervaltime",     1500},  // milliseconds
            {"minMoveDistance",    10}};
};
// clang-format on

}  // namespace

void Joystick(Module& module) {
  module.Name("joystick");
  auto& t = module.Own<Tables>();
  module.Publish("GetJoyStickInfo", [&](Arg part, Arg field) { return t.joystickinfo[part][field]; });
  module.Publish("GetJoyStickArea", [&] { return t.joystickinfo["area_radius"]; });
  module.Publish("GetJoyStickBallMoveRadius", [&] { return t.joystickinfo["ball_move_radius"]; });
  module.Publish("GetJoyStickIntervalTime", [&] { return t.joystickinfo["intervaltime"]; });
  module.Publish("GetJoyStickMinMoveDistance", [&] { return t.joystickinfo["minMoveDistance"]; });
  module.Publish("Unload", [&] { Drop(t.joystickinfo); });
}

}  // namespace gamecfg::ini
