// How far the camera's clip region is widened, and how large its buffered viewport is, along the axes u and v.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// Pixels: half the design screen's width, on both axes.
constexpr int kClipMargin = 667;

constexpr int kViewportPerClipRegion = 2;

}  // namespace

void Camera(Module& module) {
  module.Name("Camera");
  module.Publish("GetDuEx", [] { return kClipMargin; });
  module.Publish("GetDvEx", [] { return kClipMargin; });
  module.Publish("GetBVPDu", [](Arg clip_size) { return clip_size * kViewportPerClipRegion; });
  module.Publish("GetBVPDv", [](Arg clip_size) { return clip_size * kViewportPerClipRegion; });
  // Withdraws every global name, its own too. The ModuleTable still answers.
  module.Publish("Unload", [&] { module.WithdrawAll(); });
}

}  // namespace gamecfg::ini
