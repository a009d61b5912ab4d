// The colours of the smelting-rank screen, as 0xAARRGGBB.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // By group, then key. Row 0 stands for every key that its group lacks; the stoves have no such row.
  Table SmeltRankColor = {{"NameColor",     {{    0, 0xFFFEF9C7}}},
                          {"LevelColor",    {{    0, 0xFFFEF9C7}, {     2, 0xFF00FF00}, {     3, 0xFF0000FF}}},
                          {"ItemColor",     {{    0, 0xFFFEF9C7}, {410003, 0xFFF9BA22}, {410005, 0xFFF9BA22}}},
                          {"TimeColor",     {{    0, 0xFF03FA01}}},
                          {"StoveColor",    {{23580, 0xFFF4FF41}, { 23581, 0xFFD4F3FF}}},
                          {"RankTimeColor", {{    0, 0xFFFEF9C7}}}};
};
// clang-format on

Cell ColorIn(Cell group, Cell key) { return group[key].Or(group[0]); }

}  // namespace

void SmeltColor(Module& module) {
  module.Name("SmeltColor");
  auto& t = module.Own<Tables>();
  module.Publish("GetColor", [&](Arg group, Arg key) { return ColorIn(t.SmeltRankColor[group], key); });
}

}  // namespace gamecfg::ini
