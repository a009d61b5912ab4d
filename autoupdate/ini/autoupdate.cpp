// The launcher's base settings, by title and key.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  Table BaseInfo = {
      {"GraphicDetail", {{"Data", 0x62400000}}},  // a bit set that the client interprets
      {"WinScreen",     {{"ScreenWidth",  1334}, {"ScreenHeight",  750},
                         {"BaseWidth",    1334}, {"BaseHeight",    750},
                         {"PadBaseWidth", 1334}, {"PadBaseHeight", 750},
                         {"IsIpad", 0}}},
      {"AutoUpdate",    {{"HintTimes", 3000},  // milliseconds
                         {"HintNums", 5},
                         {"NeedUpdateHintMB", 50}}}};
};
// clang-format on

}  // namespace

void AutoUpdate(Module& module) {
  module.Name("AutoUpdate");
  auto& t = module.Own<Tables>();
  module.Publish("GetBaseInfo", [&](Arg title, Arg key, Arg fallback) { return t.BaseInfo[title][key].Or(fallback); });
  module.Publish("Unload", [&] { Drop(t.BaseInfo); });
}

}  // namespace gamecfg::ini
