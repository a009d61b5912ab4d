// The value lottery: a light runs around a ring of 14 prize cells and stops on the one that the game server has drawn.
// Prizes and marks number the cells from 1, the light's positions from 0.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr int kStages = 3;
constexpr int kPools = 6;
constexpr int kFirstDrawId = 30002;

// clang-format off
// A stage's total value, the cost of one draw, and the item type of each cell.
Table Stage(int stage, int value, int cost, int cell_3, int cell_6, int anima) {
  return Table{{"value", value}, {"cost", cost}, {"curstage", stage}, {"maxstage", kStages}} +
         List({3321063, 3321064, cell_3,  3321065, 3321063, cell_6,  3321064,
               3321065, anima,   3321063, 3321064, anima,   3321065, anima});
}

// The pools go through the stages twice, each pool under a draw id of its own.
Table Pools() {
  //                                      value cost   cell 3   cell 6    anima
  const Table stages[kStages] = {Stage(1, 1320, 123, 3320541, 3320720, 4200004),
                                 Stage(2, 2480, 243, 3320542, 3320544, 4200005),
                                 Stage(3, 3560, 483, 3320543, 3320545, 4200006)};
  return ByRule(0, kPools - 1, [&](int row) { return Table{{"drawid", kFirstDrawId + row}} + stages[row % kStages]; });
}

struct Tables {
  Table LuckDrawItem = Table{{"circles",       4},     // full laps before the light goes on to the drawn cell
                             {"slowindex",     6},     // cells that remain when it slows down
                             {"quickspeed",    100},   // milliseconds a jump
                             {"slowspeed",     500},
                             {"effectname",    "sl_kuangxuan"},
                             {"levlimit",      15},    // the character level from which the draw button shows
                             {"delayclosedlg", 3000},  // milliseconds from the stop until the window closes
                             {"num",           kPools}} + Pools();

  // By draw id and cell: 1 where the prize changes from stage to stage.
  Table LuckDrawItemMark =
      SameFor(kFirstDrawId, kFirstDrawId + kPools - 1, List({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1}));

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
  module.Publish("Unload", [&] { Drop(t.LuckDrawItem, t.LuckDrawItemMark, t.LuckDrawEffectPos); });
}

}  // namespace gamecfg::ini
