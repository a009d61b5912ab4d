// The box that announces a newly opened feature, and the ball of light that then flies to the feature's control.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum Feature { kArtifactFusion = 1, kTechniqueScroll = 2 };

// clang-format off
// A box's own fields, and the usual ones for those that it leaves out. The ball flies to the control "destination"
// ("dialog-control") or, where that is "", to a point in pixels.
Table Box(const Table& own) {
  return own + FillGaps({{"bg",         ""},
                         {"dlgeffect",  "artifacts_bg3"},
                         {"img",        ""},
                         {"hidetime",   1000},  // milliseconds; always less than "closetime"
                         {"closetime",  3000},
                         {"balleffect", "artifacts_guangqiu"},
                         {"flytime",    1000},
                         {"flytype",       1}});
}

struct Tables {
  Table BoxInfo = {{kArtifactFusion,  Box({{"destination", "130-5228"}})},
                   {kTechniqueScroll, Box({{"destination", ""}, {"destinationX", 360}, {"destinationY", 165}})}};
};
// clang-format on

}  // namespace

void NewFuncOpenBox(Module& module) {
  module.Name("NewFuncOpenBox");
  auto& t = module.Own<Tables>();
  module.Publish("GetBoxInfo", [&](Arg box, Arg field, Arg fallback) { return t.BoxInfo[box][field].Or(fallback); });
  // Keeps BoxInfo.
  module.Publish("Unload", [] {});
}

}  // namespace gamecfg::ini
