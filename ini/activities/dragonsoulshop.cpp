// Which NPC sells the higher grades of Anima, and where that NPC stands.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// One row for each of the eight grades, all with the same seller. There is no count field.
Table SoldBy(const Table& seller) {
  return ByRule(0, 7, [&](int row) { return Table{{"itemtype", 4200012 + row}} + FillGaps(seller); });
}

// clang-format off
struct Tables {
  Table DragonSoulShopInfo        = SoldBy({{"mapid", 1002}, {"npcid", 23745}, {"x", 355}, {"y", 419}});
  Table PassionDragonSoulShopInfo = SoldBy({{"mapid", 1036}, {"npcid", 23745}, {"x", 309}, {"y", 259}});
};
// clang-format on

Cell Sellers(const Tables& t, Cell passion_index) {
  if (passion_index == 0) return t.DragonSoulShopInfo;
  if (passion_index == 1) return t.PassionDragonSoulShopInfo;
  return kNil;
}

}  // namespace

void DragonSoulShop(Module& module) {
  module.Name("DragonSoulShop");
  auto& t = module.Own<Tables>();
  module.Publish("GetDragonSoulShopInfo", [&](Arg passion_index, Arg row, Arg field, Arg fallback) {
    return Sellers(t, passion_index)[row][field].Or(fallback);
  });
  // Keeps DragonSoulShopInfo and PassionDragonSoulShopInfo.
  module.Publish("Unload", [] {});
}

}  // namespace gamecfg::ini
