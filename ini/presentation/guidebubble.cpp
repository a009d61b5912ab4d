// The step-by-step guide bubbles of the artifact fusion and of the sigil upgrade. Steps count from 1.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
// Pixels: the bubble's place in the dialog it is bound to, and the text's place in the bubble.
Table Step(int dialog, int x, int y, int text_x, int text_width, Cell text) {
  return {{"BindIDD",      dialog},          {"BubbleOffsetX", x},      {"BubbleOffsetY", y},
          {"Text",         text},            {"TextOffsetX",   text_x}, {"TextOffsetY",   15},
          {"BubbleEffect", "artifacts_bg1"}, {"EffectX",       35},     {"EffectY",       35},
          {"TextWidth",    text_width},      {"FontSize",      14},     {"BgAni",         "Artifacts_tipsbg1"}};
}

struct Tables {
  Table XuanBaoFuseInfo = Table{{"PointEffect", "artifacts_jt"}} + List({
      //   dialog     x    y  text x  width
      Step(   989,  420, -20,     10,   190, "Please select 2 Relics to fuse. It costs some Silver per fusion."),
      Step(   989,   90,   0,      8,   200, "Click and choose a Relic you want to retain. "
                                             "The other two Relics will disappear.")});

  Table GouYuUpgradeInfo = List({
      Step(  1211, -130,  20,     10,   190, "Please select the sigil to upgrade"),
      Step(  2802,  215, 244,      8,   200, "Please select the percentage to add"),
      Step(  2802,    0, 317,      8,   200, "Consume Arcane Essences to upgrade the sigil")});
};
// clang-format on

// Two forms, told apart by the kind of the first argument: (step, field, fallback) and (key, fallback).
Cell StepFieldOrSetting(Cell guide, Cell first, Cell second, Cell third) {
  const bool names_a_step = first.AsFraction().has_value();
  return names_a_step ? guide[first][second].Or(third) : guide[first].Or(second);
}

}  // namespace

void GuideBubble(Module& module) {
  module.Name("GuideBubble");
  auto& t = module.Own<Tables>();
  module.Publish("GetXuanBaoFuseInfo", [&](Arg step_or_key, Arg field_or_fallback, Arg fallback) {
    return StepFieldOrSetting(t.XuanBaoFuseInfo, step_or_key, field_or_fallback, fallback);
  });
  module.Publish("GetGouYuUpgradeInfo", [&](Arg step, Arg field, Arg fallback) {
    return t.GouYuUpgradeInfo[step][field].IfSet().Or(fallback);
  });
  module.Publish("Unload", [&] { Drop(t.XuanBaoFuseInfo, t.GouYuUpgradeInfo); });
}

}  // namespace gamecfg::ini
