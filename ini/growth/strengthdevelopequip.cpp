// The growth advisor's detail for the equipment categories: the pieces that each lists, their top levels and scores.
//
// The client's position codes: 1 head, 2 necklace, 3 armour, 4 and 5 right-hand and left-hand weapon, 6 ring, 8 boots,
// 9 garment coat, 10 fan, 11 tower, 12 steed, 15 and 16 right-hand and left-hand weapon coat, 17 mount coat, 18 whip,
// 19 wings. The accessory is 7 in EquipDetailPosition but 13 in EquipReduceLevMax; only the client can say which holds.

#include "frame/module.h"
#include "ini/growth/advisor_category.h"

namespace gamecfg::ini {
namespace {

// Every category lists the same seven pieces first.
Table Pieces(std::initializer_list<Literal> further) {
  Table pieces = List({1, 2, 3, 6, 5, 4, 8}) + ListFrom(8, further);
  pieces.Set("Amount", Length(pieces));
  return pieces;
}

// `scores` are what a piece shows on its progress bar, from level 1.
Table Detail(const char* title, Cell top_level, std::initializer_list<Literal> scores = {}) {
  return Table{{"TitleAni", title}, {"LevMax", top_level}} + List(scores);
}

// clang-format off
struct Tables {
  // In display order.
  Table EquipDetailPosition = {{LEV,     Pieces({})},
                               {QUALITY, Pieces({10, 11, 18, 19})},
                               {GEM,     Pieces({10, 11, 19})},
                               {APPEND,  Pieces({12, 10, 11, 18, 19})},
                               {REDUCE,  Pieces({10, 11, 18, 7, 9, 16, 15, 17})},
                               {ENCHANT, Pieces({})},
                               {SOUL,    Pieces({})},
                               {QUENCH,  Pieces({})},
                               {REFINE,  Pieces({12, 10, 11, 18, 19})},
                               {QL,      Pieces({})}};

  Table EquipDetailScore = {
      //               TitleAni           LevMax  scores
      {LEV,     Detail("WoYaoQiang_WZzbsj", kNil)},
      {QUALITY, Detail("WoYaoQiang_WZzbpz",    9, {1, 1, 1, 1, 1, 2, 3, 4, 5})},
      {GEM,     Detail("WoYaoQiang_WZyzbs", kNil)},
      {APPEND,  Detail("WoYaoQiang_WZzbzj",   12)},
      {REDUCE,  Detail("WoYaoQiang_WZzbsy",    7)},
      {ENCHANT, Detail("WoYaoQiang_WZzbjc",  255)},
      {SOUL,    Detail("WoYaoQiang_WZzbsh",    7, {100, 300, 500, 800, 1200, 1600, 2000})},
      {QUENCH,  Detail("WoYaoQiang_WZzbcl",    6, {100, 400, 800, 1200, 1600, 2000})},
      {REFINE,  Detail("WoYaoQiang_WZspjl",   54)},
      {QL,      Detail("WoYaoQiang_WZlhyc",   18)}};

  // The top blessing level, by position.
  Table EquipReduceLevMax = {{1, 7}, { 2, 7}, { 3, 7}, { 4, 7}, { 5, 7}, { 6, 7}, { 8, 7},
                             {9, 1}, {10, 1}, {11, 1}, {13, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}};
};
// clang-format on

}  // namespace

void StrengthDevelopEquip(Module& module) {
  module.Name("StrengthDevelopEquip");
  auto& t = module.Own<Tables>();
  module.Publish("GetEquipDetailAmount", [&](Arg category) { return t.EquipDetailPosition[category]["Amount"]; });
  module.Publish("GetEquipDetailPosition",
                 [&](Arg category, Arg row) { return t.EquipDetailPosition[category][row.IfNumber()]; });
  module.Publish("GetEquipDetailScore",
                 [&](Arg category, Arg level) { return t.EquipDetailScore[category][level.IfNumber()]; });
  module.Publish("GetEquipDetailLevMax", [&](Arg category) { return t.EquipDetailScore[category]["LevMax"]; });
  module.Publish("GetEquipDetailTitle", [&](Arg category) { return t.EquipDetailScore[category]["TitleAni"]; });
  module.Publish("GetEquipReduceLevMax", [&](Arg position) { return t.EquipReduceLevMax[position]; });
  // Keeps EquipReduceLevMax.
  module.Publish("Unload", [&] { Drop(t.EquipDetailPosition, t.EquipDetailScore); });
}

}  // namespace gamecfg::ini
