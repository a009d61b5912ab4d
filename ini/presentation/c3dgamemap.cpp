// The area-of-interest cell that holds a scene position. Columns count from an origin that the client pushes in.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// A cell is as large as the design screen.
constexpr int kCellWidth = 1334;
constexpr int kCellHeight = 750;

struct Tables {
  // Rows do not depend on the origin, so its y is not kept.
  Table GameMapInfo = {{"OriginX", 0}};
};

}  // namespace

void C3DGameMap(Module& module) {
  module.Name("C3DGameMap");
  auto& t = module.Own<Tables>();
  module.Publish("SetOriginPos", [&](Arg x) { t.GameMapInfo.Set("OriginX", x.IfNumber()); });
  module.Publish("GetAOIIndexX", [&](Arg x) { return FloorDivide(x + t.GameMapInfo["OriginX"], kCellWidth); });
  module.Publish("GetAOIIndexY", [](Arg y) { return FloorDivide(y, kCellHeight); });
  module.Publish("Unload", [&] { Drop(t.GameMapInfo); });
}

}  // namespace gamecfg::ini
