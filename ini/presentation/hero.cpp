// How far the centre of a full-screen effect moves when the effect is scaled.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // By effect name: the pixels that the centre moves for each whole step of scale above 1.
  Table Offset = Records(
                                  {"x",  "y"},
      {{"danger1024",             {  0,  -30}},
       {"red-flower-small",       {395,  255}},
       {"white-flower-small",     {395,  280}},
       {"NEW-flower-small",       {395,  280}},
       {"tulip-flower-small",     {395,  280}},
       {"red-flower-full",        {512, 1000}},
       {"white-flower-full",      {512, 1000}},
       {"NEW-flower-full",        {512, 1000}},
       {"tulip-flower-full",      {512, 1000}}}) +
      UnderEach({"red-flower-smallrain", "white-flower-smallrain", "NEW-flower-smallrain", "tulip-flower-smallrain",
                 "red-flower-rain",      "white-flower-rain",      "NEW-flower-rain",      "tulip-flower-rain"},
                Point(300, 100));
};
// clang-format on

// Whole pixels are answered as an integer, so that an offset of 0 never turns into -0.0.
Cell Shift(Cell offset, Cell scale) { return (offset * (scale - 1)).IfNumber().Or(0); }

}  // namespace

void Hero(Module& module) {
  module.Name("Hero");
  auto& t = module.Own<Tables>();
  module.Publish("GetScreenEffectOffset",
                 [&](Arg effect, Arg axis, Arg scale) { return Shift(t.Offset[effect][axis], scale); });
  // Withdraws every global name, its own too, and keeps Offset. The ModuleTable still answers.
  module.Publish("Unload", [&] { module.WithdrawAll(); });
}

}  // namespace gamecfg::ini
