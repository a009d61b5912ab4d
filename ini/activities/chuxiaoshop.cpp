// The promotion packs that the shop sells as items: what each costs and what it holds.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

struct Slot {
  int item;
  int count;
};

// The client interprets the price type. Slots are spelled as flat fields from 0: Item0, ItemAmount0, and so on.
Table Pack(int sale_price, int price_type, std::initializer_list<Slot> slots) {
  Table pack = {{"salePrice", sale_price}, {"priceType", price_type}, {"Amount", slots.size()}};
  int number = 0;
  for (const auto& [item, count] : slots) {
    SetNumberedFields(pack, {"Item", "ItemAmount", "ItemMonopoly", "ItemTime"}, number++, {item, count, 0, 0});
  }
  return pack;
}

// clang-format off
struct Tables {
  // By the pack's own item type. A pack with a single slot holds one piece of itself.
  Table ChuXiaoShopInfo = {
      {3315868, Pack(  99, 1, {{3330029,   1}, {3329979,  50}, {3327202,  10}, {3316125,   1}})},
      {3315869, Pack(  99, 1, {{3330038,   1}, {3329979,  50}, {3327202,  10}, {3316125,   1}})},
      {3315870, Pack(  99, 1, {{3330041,   1}, {3329979,  50}, {3327202,  10}, {3316125,   1}})},
      {3315871, Pack(  99, 1, {{3330051,   1}, {3329979,  50}, {3327202,  10}, {3316125,   1}})},
      {3315872, Pack(  99, 1, {{3330056,   1}, {3329979,  50}, {3327202,  10}, {3316125,   1}})},
      {3316120, Pack( 699, 1, {{3316120,   1}})},
      {3315874, Pack( 319, 1, {{3330031,   1}, {3330033,   1}, {3329979, 300}})},
      {3315875, Pack( 319, 1, {{3330034,   1}, {3330036,   1}, {3329979, 300}})},
      {3315876, Pack( 319, 1, {{3330043,   1}, {3330045,   1}, {3329979, 300}})},
      {3315877, Pack( 319, 1, {{3330046,   1}, {3330048,   1}, {3329979, 300}})},
      {3315878, Pack( 319, 1, {{3330052,   1}, {3330054,   1}, {3329979, 300}})},
      {3315879, Pack(   1, 2, {{3329979, 100}, {3330063,   2}, {3327202,  30}})},
      {3315880, Pack(   1, 2, {{3329979, 150}, {3330063,   3}, {3327202,  60}})},
      {3315881, Pack(   1, 2, {{3329979, 200}, {3330063,   5}, {3327202, 100}})},
      {3315882, Pack(   1, 2, {{3329979, 300}, {3330063,   6}, {3330064,   1}})},
      {3315883, Pack(3288, 1, {{3315883,   1}})},
      {3316119, Pack( 189, 1, {{3316119,   1}})}};

  // No pack set is configured, so the count of sets is nil.
  Table ChuXiaoShopSet = {{"Amount", kNil}};
};
// clang-format on

}  // namespace

void ChuXiaoShop(Module& module) {
  module.Name("ChuXiaoShop");
  auto& t = module.Own<Tables>();
  module.Publish("GetSetAmount", [&] { return t.ChuXiaoShopSet["Amount"]; });
  module.Publish("GetInfoId", [&](Arg pack, Arg field) { return t.ChuXiaoShopInfo[pack][field].Or(0); });
  module.Publish("GetInfo", [&](Arg pack, Arg field) { return t.ChuXiaoShopInfo[pack][field].IfSet(); });
  module.Publish("GetInfoNum", [&](Arg pack, Arg field, Arg key, Arg inner_key) {
    return t.ChuXiaoShopInfo[pack][field][key][inner_key];
  });
  // Keeps ChuXiaoShopSet.
  module.Publish("Unload", [&] { Drop(t.ChuXiaoShopInfo); });
}

}  // namespace gamecfg::ini
