// The rebate shop: each item's quality tag and description, and each game server's discount.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The numbers by which the client asks for an item's two texts.
enum Element { kQuality = 1, kDescription = 2 };

// clang-format off
// Starter data: these items' descriptions, which name no particular prize.
Table StarterDescriptions() {
  return Table{{3008225, {{kDescription, "Open~to~receive~a~rare~prize."}}}} +
         UnderEach({3301163, 3323481, 3323482, 3323483, 3323484, 3323485, 3323486,
                    3323487,  711083,  711903,  720128, 3005675, 3008221, 3008223},
                   {{kDescription, "Open~to~receive~a~prize."}});
}

struct Tables {
  // By item type.
  Table RebateshopData = Records(
                 {kQuality, kDescription},
      {{3200349, {"normal", "Open~to~get~10000~Chi~Points."}},
       {3301163, {"normal", kNil}},
       {3323481, {"normal", kNil}},
       {3323482, {"normal", kNil}},
       {3323483, {"normal", kNil}},
       {3323484, {"normal", kNil}},
       {3323485, {"normal", kNil}},
       {3323486, {"normal", kNil}},
       {3323487, {"normal", kNil}},
       { 711083, {"normal", kNil}},
       { 711903, {"normal", kNil}},
       { 720128, {"normal", kNil}},
       { 723725, {"normal", "Open~to~receive~10~Life~Fruits."}},
       {3005675, {"normal", kNil}},
       {3008221, {"normal", kNil}},
       {3008223, {"normal", kNil}},
       {3008225, {"rare",   kNil}}}) + FillGaps(StarterDescriptions(), /*depth=*/2);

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
