// The loading dialog: its background, effects and offsets, in pixels. Some tables are keyed by the client's version
// name.

#include "frame/gbk.h"
#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr Cell kChineseVersion = "中文"_gbk;

// clang-format off
struct Tables {
  Table SupportVersion = {{kChineseVersion, 1}, {"English", 0}, {"Spanish", 0}, {"Arabic", 0}};

  Table AniInfo = {{"BgAni", "loading"}, {"CloudEffect", "loading_cloud"}};

  Table Offset = Records(
                          { "x", "y"},
      {{"TipOffset",      { 400, 150}},
       {"ProgressOffset", {   0, 300}},
       {"TextOffset",     {-360, 350}},
       {"CloudEffect",    { 512, 326}}});

  // The location marker.
  Table LocationEffect = {{kChineseVersion, "loading_fubiao"}};
  Table LocationOffset = {{kChineseVersion, Point(780, 300)}};

  Table LoadingInfo = {{"speed", 2}, {"fontsize", 18}};
};
// clang-format on

}  // namespace

void DlgLoadingCfg(Module& module) {
  module.Name("DlgLoadingCfg");
  auto& t = module.Own<Tables>();
  module.Publish("GetSupportVersion",
                 [&](Arg version, Arg fallback) { return t.SupportVersion[version].Or(fallback); });
  module.Publish("GetAniInfo", [&](Arg key, Arg fallback) { return t.AniInfo[key].Or(fallback); });
  module.Publish("GetOffset", [&](Arg name, Arg axis, Arg fallback) { return t.Offset[name][axis].Or(fallback); });
  module.Publish("GetLocationEffect",
                 [&](Arg version, Arg fallback) { return t.LocationEffect[version].Or(fallback); });
  module.Publish("GetLocationEffectOffset",
                 [&](Arg version, Arg axis, Arg fallback) { return t.LocationOffset[version][axis].Or(fallback); });
  module.Publish("GetLoadingInfo", [&](Arg key, Arg fallback) { return t.LoadingInfo[key].Or(fallback); });
  // Keeps all six tables.
  module.Publish("Unload", [] {});
}

}  // namespace gamecfg::ini
