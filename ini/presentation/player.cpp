// What the client draws above and around a character. Offsets are pixels from the point that a widget is anchored to.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // By body look, along the model's axes and in scene units.
  Table WingOffset = UnderEach({5, 6, 7, 8}, {{"y", 25}, {"z", -32}});

  // By NPC type. A positive y moves the name up.
  Table NameOffset = UnderEach({110, 115}, {{"y", 25}});

  Table TraceMonsterOffset = Point(20, -10);

  // The synflag's life number, "current/maximum", placed from the first life bar. The rows colour the current life.
  Table SynflagInfo = Table{{"OffsetX",             -70},
                            {"OffsetY",            -170},
                            {"FontSize",             20},
                            {"FontWidth",            10},
                            {"MaxLifeColor", 0xFF00FF00},
                            {"SignColor",    0xFFFAF706},
                            {"ColorNum",              3}} + Records(
           {"Percent", "NumColor"},
      {{0, {       40, 0xFF00FF00}},
       {1, {       20, 0xFFFFFF00}},
       {2, {       -1, 0xFFFF0000}}});

  // The life bar's colour by life points.
  Table SynflagColorInfo = Table{{"BarColorNum", 6}} + Records(
           {"BarLimit", "BarColor"},
      {{0, { 100000001, 0xFF00FF00}},
       {1, {  80000001, 0xFFFBB803}},
       {2, {  60000001, 0xFF95FC03}},
       {3, {  40000001, 0xFF03F9FC}},
       {4, {  20000001, 0xFFFFDE00}},
       {5, {         0, 0xFFFF0000}}});

  // The armour worn in each immortal mode.
  Table T_Immortal_Armor = UnderEach({1, 2, 3},     189915) +
                           UnderEach({4, 5, 6},     189925) +
                           UnderEach({7, 8, 9, 10}, 189935);
};
// clang-format on

// The icons stand in one row and are 30 wide.
Cell StatusIconOffset(Cell axis, Cell index) {
  if (axis == "x") return (30 * index - 70).Or(0);
  return axis == "y" ? -100 : 0;
}

// The first row whose limit lies strictly below `life`.
Cell RowBelow(Cell rows, Cell count_field, Cell limit_field, Cell life) {
  return rows[FirstRow(rows, 0, rows[count_field] - 1, [&](Cell row) { return row[limit_field] < life; })];
}

Cell LifeNumberColor(const Tables& t, Cell percent) {
  return RowBelow(t.SynflagInfo, "ColorNum", "Percent", percent)["NumColor"].Or(0xFFFF0000);
}

// With no life left the bar has the colour of a full one.
Cell LifeBarColor(const Tables& t, Cell points) {
  return RowBelow(t.SynflagColorInfo, "BarColorNum", "BarLimit", points)["BarColor"].Or(0xFF00FF00);
}

// Keeps WingOffset, NameOffset, TraceMonsterOffset, SynflagInfo and SynflagColorInfo. The ModuleTable still answers
// the names that it withdraws.
void Unload(Module& module, Tables& t) {
  Drop(t.T_Immortal_Armor);
  module.Withdraw({"Player_GetStatusIconOffset", "Player_GetNameOffset", "Player_GetBarColorInfo",
                   "Player_GetSynflagInfo", "Player_GetTextColorInfo", "Player_Unload"});
}

}  // namespace

void Player(Module& module) {
  module.Name("Player");
  auto& t = module.Own<Tables>();
  module.Publish("GetStatusIconOffset", [](Arg axis, Arg index) { return StatusIconOffset(axis, index); });
  module.Publish("GetWingOffsetY", [&](Arg look) { return t.WingOffset[look]["y"]; });
  module.Publish("GetWingOffsetZ", [&](Arg look) { return t.WingOffset[look]["z"]; });
  module.Publish("GetNameOffset", [&](Arg npc_type, Arg axis) { return t.NameOffset[npc_type][axis].Or(0); });
  module.Publish("GetTraceMosterOffset", [&](Arg axis) { return t.TraceMonsterOffset[axis]; });
  module.Publish("GetSynflagInfo", [&](Arg key) { return t.SynflagInfo[key].Or(0); });
  module.Publish("GetTextColorInfo", [&](Arg percent) { return LifeNumberColor(t, percent); });
  module.Publish("GetBarColorInfo", [&](Arg points) { return LifeBarColor(t, points); });
  module.Publish("GetImmortalModeArmor", [&](Arg mode) { return t.T_Immortal_Armor[mode].Or(189885); });
  module.Publish("Unload", [&] { Unload(module, t); });
}

}  // namespace gamecfg::ini
