// The shops that sell for points, in one catalogue for old servers and one for passion servers.

#include "ini/activities/pointshop.h"

#include "frame/module.h"
#include "ini/server_type.h"

namespace gamecfg::ini {
namespace {

// The colour of the tip that tells when a time-limited good's sale ends.
constexpr Cell EndSaleTimeColor = 0xffffcccc;

// Which goods a shop lists.
enum SortType { kUnlimitedOnly = 0, kTimeLimitedOnly = 1, kTimeLimitedFirst = 2 };

// Starter data: the one shop's sort type, and its key, which stands in for the one that the client asks for.
Table StarterSortTypes() { return {{"RacePointShopNormalSortType", kUnlimitedOnly}}; }

// clang-format off
struct Tables {
  // "Atr" is a sum of 1 item, 2 other, 4 new, 8 equipment, 16 recommended, 32 hot and 64 time-limited.
  const Table race_goods = Records(
            {"ItemType", "NeedPoint", "Atr"},
      {{ 0, {   3304720,       15000,    23}},
       { 1, {   3303084,         500,     7}},
       { 2, {   3100069,        2000,     7}},
       { 3, {   3100070,        2000,     7}},
       { 4, {   3301705,        6000,     7}},
       { 5, {   3008101,        1000,    23}},
       { 6, {   3004259,        5000,     7}},
       { 7, {   3001045,      100000,    23}},
       { 8, {    721630,         100,    23}},
       { 9, {    200004,       19000,     3}},
       {10, {    200000,       25000,     3}},
       {11, {    200003,       38000,    19}},
       {12, {    200009,       75000,    51}},
       {13, {    200102,       21000,     3}},
       {14, {    200104,       34000,     3}},
       {15, {    200105,       50000,    19}},
       {16, {    200108,       75000,    51}},
       {17, {    720842,        1200,    51}},
       {18, {    711083,        8000,    51}},
       {19, {    720598,        3000,    51}},
       {20, {    720775,        1500,    51}},
       {21, {    711188,       10000,    19}},
       {22, {   3006319,         800,    19}},
       {23, {   3006320,        2000,    19}},
       {24, {   3006321,        4000,    19}},
       {25, {    725161,         800,     3}},
       {26, {    725162,        2000,     3}},
       {27, {   3004223,        4000,     3}}});

  // Each shop's goods under its name, and beside them its SortType under the key that the client asks for.
  Table OldServerPointShop     = Table{{"RacePointShopNormal", race_goods}} + FillGaps(StarterSortTypes());
  Table PassionServerPointShop = Table{{"RacePointShopNormal", race_goods}} + FillGaps(StarterSortTypes());
};
// clang-format on

Cell Entry(const Tables& t, Cell server_type, Cell key) {
  return PointShopCatalogue(t.OldServerPointShop, t.PassionServerPointShop, server_type)[key];
}

}  // namespace

Cell PointShopCatalogue(Cell old_catalogue, Cell passion_catalogue, Cell server_type) {
  return server_type == kGoldNewPassionServer ? passion_catalogue : old_catalogue;
}

void PointShop(Module& module) {
  module.Name("PointShop");
  auto& t = module.Own<Tables>();
  // The client takes the row count or the sort type out of the whole entry.
  const auto whole_entry = [&](Arg server_type, Arg key) { return Entry(t, server_type, key); };
  module.Publish("GetShopItem", [&](Arg server_type, Arg shop, Arg row, Arg field) {
    return Entry(t, server_type, shop)[row][field];
  });
  module.Publish("GetShopItemAmount", whole_entry);
  module.Publish("GetShopSortType", whole_entry);
  module.Publish("GetEndSaleTimeColor", [] { return EndSaleTimeColor; });
}

}  // namespace gamecfg::ini
