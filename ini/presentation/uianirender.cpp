// Image anchors, and the number effects of a level-up and of a slot-machine jackpot. Pixels and milliseconds.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // By image name, from its top-left corner: the point that the client places and turns it by.
  Table Anchors = {{"TaskLogo", Point(6, 6)}, {"TaskLogoRight", Point(32, 8)}};

  Table LevelUpEffectInfo = {{"Tip",         "LevUp_tips"},
                             {"Num",         "LevUp_Num"},  // a strip of the digits 0 to 9
                             {"LiveTime",    3000},
                             {"PosX",        -230},         // from the player's model
                             {"PosY",        -200},
                             {"IntervalTip",  340},         // from the text to the number
                             {"IntervalNub",   45}};        // from digit to digit

  Table SlotJakpotEffectInfo = {{"NubName",     "GlCountDown_Num"},
                                {"LiveTime",    5000},
                                {"PosX",           0},
                                {"PosY",        -100},
                                {"NubOffsetX",   -50},
                                {"NubOffsetY",    50},
                                {"IntervalNub",   20},
                                {"EffectNum",      3},
                                {"EffectInfo",  Records(
                                         {"EffectName",   "MoveX", "MoveY"},
                                    {{0, {"777_dibg",           0,       0}},
                                     {1, {"777_baoxiang",       0,       0}},
                                     {2, {"777_wenzi",          0,       0}}})}};
};
// clang-format on

// Keeps Anchors and SlotJakpotEffectInfo. The ModuleTable still answers the names that it withdraws.
void Unload(Module& module, Tables& t) {
  Drop(t.LevelUpEffectInfo);
  module.Withdraw({"UIAniRender_GetAnchor", "UIAniRender_Unload"});
}

}  // namespace

void UIAniRender(Module& module) {
  module.Name("UIAniRender");
  auto& t = module.Own<Tables>();
  module.Publish("GetAnchor", [&](Arg image, Arg axis) { return t.Anchors[image][axis].Or(0); });
  module.Publish("GetLevelUpInfo", [&](Arg key) { return t.LevelUpEffectInfo[key]; });
  module.PublishGlobalOnly("UIAniRender_GetSlotJakpotInfo", [&](Arg key) { return t.SlotJakpotEffectInfo[key]; });
  module.PublishGlobalOnly("UIAniRender_GetSlotJakpotEffectInfo",
                           [&](Arg index, Arg field) { return t.SlotJakpotEffectInfo["EffectInfo"][index][field]; });
  module.Publish("Unload", [&] { Unload(module, t); });
}

}  // namespace gamecfg::ini
