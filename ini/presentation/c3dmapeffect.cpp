// The cylinder by which the client culls a map effect. One that is too large keeps an effect drawing off screen; one
// that is too small makes it vanish while some of it is still in view.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The diagonal of a square of 32 * 8 pixels, rounded up.
constexpr int kDefaultRadius = 363;

// "s-ffg1" to "s-ffw6": five series of six effects.
Table SeriesSizes() {
  const Table size = {{"r", 363}, {"dz", 300}};
  Table sizes;
  for (const char* series : {"g", "b", "y", "r", "w"}) {
    for (int number = 1; number <= 6; ++number) sizes.Set(Concat("s-ff", series, number), size);
  }
  return sizes;
}

// clang-format off
struct Tables {
  // By effect name: radius and height in pixels.
  Table Size = SeriesSizes() + Records(
                                {"r", "dz"},
      {{"jiuhutu1",             {363,   43}},
       {"jiuhutu2",             {363,   40}},
       {"tuzi1",                {363,   60}},
       {"tuzi2",                {363,  380}},
       {"lanyvtu1",             {363,  100}},
       {"lanyvtu2",             {363,  110}},
       {"denglong",             {363,  100}},
       {"denglong1",            {363,  160}},
       {"denglong2",            {363,  325}},
       {"cloudmist1",           {363,  300}},
       {"Exit",                 { 92,    0}},
       {"mj_hhdc_19b",          { 92,  100}},
       {"mj_hhdc_26",           { 92,   15}},
       {"sceray_03_1",          { 92,  160}},
       {"balloon01",            { 92,  100}},
       {"balloon02",            { 92,  100}},
       {"balloon03",            { 92,  100}},
       {"aura_leaves01",        { 92,  300}},
       {"aura_leaves02",        { 92,  300}},
       {"flowersea-flowerRain", { 92,  300}},
       {"aura_butterfly",       { 92,  200}},
       {"flyriband01",          { 92,  300}},
       {"flyriband02",          { 92,  300}}});
};
// clang-format on

}  // namespace

void C3DMapEffect(Module& module) {
  module.Name("C3DMapEffect");
  auto& t = module.Own<Tables>();
  module.Publish("GetSize",
                 [&](Arg effect, Arg axis) { return t.Size[effect][axis].Or(axis == "r" ? kDefaultRadius : 0); });
  // Withdraws every global name, its own too, and keeps Size. The ModuleTable still answers.
  module.Publish("Unload", [&] { module.WithdrawAll(); });
}

}  // namespace gamecfg::ini
