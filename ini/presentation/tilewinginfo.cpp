// Where the title pages draw a title or a wing: its image while it is locked, and its effect once it is unlocked.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // Pixels, by image name.
  Table TitleEffInfo = Records(
                            {"ImgOffsetX", "ImgOffsetY", "EffOffsetX", "EffOffsetY"},
      {{"tianxiawudi",      {           5,            5,          100,          264}},
       {"CH_WGGS",          {         -20,           10,          100,          245}},
       {"CH_SPTX",          {         -20,            5,          103,          254}},
       {"qingrenjie_mei1",  {           0,            3,          100,          242}},
       {"kuafujypkwangzhe", {           7,            7,           94,          246}},
       {"wulinzhizun_duan", {           3,            5,           93,          229}}});
};
// clang-format on

}  // namespace

void TitleWingInfo(Module& module) {
  module.Name("TitleWingInfo");
  auto& t = module.Own<Tables>();
  module.Publish("GetTitleEffInfo", [&](Arg image, Arg field) { return t.TitleEffInfo[image][field].Or(0); });
  module.Publish("Unload", [&] { Drop(t.TitleEffInfo); });
}

}  // namespace gamecfg::ini
