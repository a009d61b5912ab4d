// The rebate shop: each item's quality tag and description, and each game server's discount.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
// Starter data: these items' descriptions, which name no particular prize.
Table ItemsWithStarterDescriptions() {
  return Table{{3008225, List({"rare", "Open~to~receive~a~rare~prize."})}} +
         UnderEach({3301163, 3323481, 3323482, 3323483, 3323484, 3323485, 3323486,
                    3323487,  711083,  711903,  720128, 3005675, 3008221, 3008223},
                   List({"normal", "Open~to~receive~a~prize."}));
}

struct Tables {
  // By item type: 1 the quality tag, 2 the description.
  Table RebateshopData = ItemsWithStarterDescriptions() + Table{
      {3200349, List({"normal", "Open~to~get~10000~Chi~Points."})},
      { 723725, List({"normal", "Open~to~receive~10~Life~Fruits."})}};

  // By game server id: the fraction of the full price that its players pay.
  Table Discount = {{0, 1}};
};
// clang-format on

}  // namespace

void RebateShop(Module& module) {
  module.Name("Rebateshop");
  auto& t = module.Own<Tables>();
  module.Publish("GetRebateshopItem", [&](Arg item_type, Arg element) { return t.RebateshopData[item_type][element]; });
  module.Publish("GetDiscount", [&](Arg server_id) { return t.Discount[server_id].IfSet().Or(1); });
}

}  // namespace gamecfg::ini
