// The value lottery: a light runs around a ring of 14 prize cells and stops on the one that the game server has drawn.
// Prizes and marks number the cells from 1, the light's positions from 0.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// One column of the ring, by cell.
Table Column(const Table& ring, Cell column) {
  Table cells = Table::WithRoomFor(ring.Fields().size());
  for (const auto& [cell, row] : ring.Fields()) cells.Set(cell, Cell(row)[column]);
  return cells;
}

// Each pool with the prizes of its stage.
Table WithPrizes(const Table& pools, const Table& ring) {
  Table rows;
  for (const auto& [row, pool] : pools.Fields()) rows.Set(row, Merge(Column(ring, Cell(pool)["curstage"]), pool));
  return rows;
}

Table MarksByDrawId(const Table& pools, const Table& ring) {
  const Table marks = Column(ring, "mark");
  Table by_draw_id;
  for (const auto& [row, pool] : pools.Fields()) by_draw_id.Set(Cell(pool)["drawid"], marks);
  return by_draw_id;
}

// clang-format off
struct Tables {
  // The pools go through the stages twice. "value" is the total that a pool shows, "cost" the price of one draw.
  Table Pools = Records(
           {"drawid", "value", "cost", "curstage", "maxstage"},
      {{0, {   30002,    1320,    123,          1,          3}},
       {1, {   30003,    2480,    243,          2,          3}},
       {2, {   30004,    3560,    483,          3,          3}},
       {3, {   30005,    1320,    123,          1,          3}},
       {4, {   30006,    2480,    243,          2,          3}},
       {5, {   30007,    3560,    483,          3,          3}}});

  // By cell: the prize's item type in the stages 1, 2 and 3, and a mark where it changes from stage to stage.
  Table Ring = Records(
            {      1,       2,       3, "mark"},
      {{ 1, {3321063, 3321063, 3321063,      0}},
       { 2, {3321064, 3321064, 3321064,      0}},
       { 3, {3320541, 3320542, 3320543,      1}},
       { 4, {3321065, 3321065, 3321065,      0}},
       { 5, {3321063, 3321063, 3321063,      0}},
       { 6, {3320720, 3320544, 3320545,      1}},
       { 7, {3321064, 3321064, 3321064,      0}},
       { 8, {3321065, 3321065, 3321065,      0}},
       { 9, {4200004, 4200005, 4200006,      1}},
       {10, {3321063, 3321063, 3321063,      0}},
       {11, {3321064, 3321064, 3321064,      0}},
       {12, {4200004, 4200005, 4200006,      1}},
       {13, {3321065, 3321065, 3321065,      0}},
       {14, {4200004, 4200005, 4200006,      1}}});

  Table LuckDrawItem = Table{{"circles",       4},     // full laps before the light goes on to the drawn cell
                             {"slowindex",     6},     // cells that remain when it slows down
                             {"quickspeed",    100},   // milliseconds a jump
                             {"slowspeed",     500},
                             {"effectname",    "sl_kuangxuan"},
                             {"levlimit",      15},    // the character level from which the draw button shows
                             {"delayclosedlg", 3000},  // milliseconds from the stop until the window closes
                             {"num",           6}} +   // pools
                       WithPrizes(Pools, Ring);

  // By draw id and cell.
  Table LuckDrawItemMark = MarksByDrawId(Pools, Ring);

  // In pixels, clockwise from the top-left corner. The steps are not all of one size.
  Table LuckDrawEffectPos = Records(
            {"x", "y"},
      {{ 0, {  2, 336}},
       { 1, {130, 336}},
       { 2, {258, 336}},
       { 3, {386, 336}},
       { 4, {512, 336}},
       { 5, {512, 442}},
       { 6, {512, 548}},
       { 7, {512, 656}},
       { 8, {386, 656}},
       { 9, {258, 656}},
       {10, {130, 656}},
       {11, {  2, 656}},
       {12, {  2, 548}},
       {13, {  2, 442}}});
};
// clang-format on

}  // namespace

void LuckDraw(Module& module) {
  module.Name("LuckDraw");
  auto& t = module.Own<Tables>();
  module.Publish("GetLuckDrawData", [&](Arg key, Arg fallback) { return t.LuckDrawItem[key].Or(fallback); });
  module.Publish("GetLuckDrawItemInfo",
                 [&](Arg row, Arg field, Arg fallback) { return t.LuckDrawItem[row][field].Or(fallback); });
  module.Publish("GetLuckDrawMark",
                 [&](Arg draw_id, Arg cell, Arg fallback) { return t.LuckDrawItemMark[draw_id][cell].Or(fallback); });
  module.Publish("GetEffectPos", [&](Arg position, Arg axis, Arg fallback) {
    return t.LuckDrawEffectPos[position][axis].Or(fallback);
  });
  module.Publish("Unload", [&] { Drop(t.Pools, t.Ring, t.LuckDrawItem, t.LuckDrawItemMark, t.LuckDrawEffectPos); });
}

}  // namespace gamecfg::ini
