// Runes: the bag, the effects of rune skills, decomposition, the wardrobe, and the link lines of the rune board.
// Positions and offsets are in pixels.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// A rune's item type is its colour * 10000 plus four digits.
enum RuneType { kRed = 401, kBlue = 402, kYellow = 403 };

constexpr double kRuneScoreRate = 0.03;

Table Essence(int item_type) { return {{"id", item_type}, {"exp", 10}, {"percent", 80}}; }

// clang-format off
struct Tables {
  Table RuneBag = {{"row", 5}, {"line", 5}, {"maxcount", 100}};

  // The level and the rebirths to which equipping runes is tied.
  Table RuneEquip = {{"lev", 15}, {"mete", 2}};

  Table RuneEffect = {{"qianjinding",     "fwxtbdmwcfs"},
                      {"guangquan",       "fwhuanr"},        // halo
                      {"huoyan_red",      "fwrans_r"},       // flames
                      {"huoyan_blue",     "fwrans_b"},
                      {"huoyan_yellow",   "fwrans_y"},
                      {"lianjie",         "fwlianjie"},      // link
                      {"guangtuan",       "fwyidong_up"},    // light gathering
                      {"sankai",          "fwyidong_down"},  // light scattering
                      {"fensuijianshao",  "fuwen2_fensui"},  // crash-damage reduction
                      {"fantanjiaqiang",  "fwzsshftjq"},     // strengthened reflection
                      {"fashugedang",     "fwSpellBlock"},   // magic-damage block
                      {"fensuijiacheng",  "fwfsdamage"},     // crash-damage bonus
                      {"wushangjianmian", "fuwen2_fensui"},  // physical-damage reduction
                      {"fashangjianmian", "fwSpellBlock"}};  // magic-damage reduction

  // What a rune decomposes into. Red gives the universal essence.
  Table ResolveData = {{kRed, Essence(4060001)}, {kBlue, Essence(4040001)}, {kYellow, Essence(4050001)}};

  // The effect shown when the character's life is full again.
  Table LifeReplyFullEffOffset = {{"LifeReplyFullOffsetX", 90}, {"LifeReplyFullOffsetY", 130}};

  // By state: the display over the character's head and its countdown. "XPChange" places effects on the XP bar.
  Table RuneEffInfo = Records(
                       {"TopPosX", "TopPosY", "NumSize", "TopTitle",   "NumTitle",   "TimePosX", "TimePosY"},
      {{"RuneWild",    {      -10,         0,        18, "fwkbzth",    "fwkbzthnum",         10,       -240}},
       {"RuneDeicide", {      -10,         0,        18, "fwssms",     "fwssmsnum",          10,       -305}},
       {"AirBattery",  {      -50,         0,        18, "fwwxhl",     "fwwxhlnum",          50,         10}},
       {"RuneStealth", {      -70,         0,        30, "fwmsydmiao", "fwmsydnum",          50,        -90}}}) +
      Table{{"XPChange", {{"OffsetX", 0}, {"OffsetY", 400}, {"FullOffsetX", 200}, {"FullOffsetY", 200}}}};

  Table RuneFireSkill = {{"FirSpreadOffsetX", 100}, {"MagicBurnOffsetX", -9}};

  // The wardrobe shows the runes in this order, which is not numeric everywhere. Red alone earns no bonus score.
  Table RuneRedData = Table{{"Num", 12}, {"Score", 500}, {"AddScore", 0}} + ListFrom(0, {
      4010001, 4010101, 4010201, 4010301, 4010401, 4010501, 4010601, 4010701, 4010801, 4010901,
      4011501, 4011401});
  Table RuneBlueData = Table{{"Num", 22}, {"Score", 500}, {"AddScore", 300}} + ListFrom(0, {
      4020101, 4020201, 4020301, 4020401, 4020501, 4020601, 4020701, 4020801, 4020901, 4021001,
      4021101, 4021201, 4021301, 4021401, 4021501, 4021601, 4021701, 4021801, 4021901, 4022001,
      4023001, 4022201});
  Table RuneYellowData = Table{{"Num", 46}, {"Score", 500}, {"AddScore", 300}} + ListFrom(0, {
      4030101, 4030201, 4030301, 4030401, 4030501, 4030601, 4030701, 4030801, 4030901, 4031001,
      4031101, 4031201, 4031301, 4031401, 4031501, 4031601, 4032001, 4032101, 4032201, 4032301,
      4032401, 4032501, 4032601, 4032701, 4032801, 4033901, 4034001, 4034101, 4033401, 4033301,
      4033601, 4033001, 4033101, 4033801, 4033701, 4032901, 4035009, 4034201, 4034301, 4034401,
      4034501, 4034601, 4034701, 4034801, 4035201, 4035101});
  Table Wardrobe = {{kRed, RuneRedData}, {kBlue, RuneBlueData}, {kYellow, RuneYellowData}};

  // The link lines by layout, then line. Layout 0 joins the blue slot and yellow slots 1 to 3. Layout 1 takes in yellow
  // slots 4 to 7, with two lines for each.
  Table ConnectEffect = {
      {0, {{0, "fwlianjie_quan"},    // the red ring
           {1, "shenwen4_line3"},    // yellow 1 - yellow 2
           {3, "shenwen4_line2"},    // yellow 2 - yellow 3
           {5, "shenwen4_line4"},    // blue     - yellow 1
           {7, "shenwen4_line1"}}},  // blue     - yellow 3
      {1, {{0, "fwlianjie_quan"},    // the red ring
           {1, "shenwen_line6"},     // yellow 1 - yellow 4
           {2, "shenwen_line5"},     // yellow 4 - yellow 2
           {3, "shenwen_line4"},     // yellow 2 - yellow 5
           {4, "shenwen_line3"},     // yellow 5 - yellow 3
           {5, "shenwen_line8"},     // blue     - yellow 6
           {6, "shenwen_line7"},     // yellow 6 - yellow 1
           {7, "shenwen_line1"},     // blue     - yellow 7
           {8, "shenwen_line2"}}}};  // yellow 7 - yellow 3

  // Where those lines stand on the player's own board, and the two whole-board effects by name.
  Table EffectPos = {
      {0, ListFrom(0, {Point(192, 205), Point(195, 280), kNil,            Point(192, 278), kNil,
                                        Point(198, 285), kNil,            Point(190, 290), kNil})},
      {1, ListFrom(0, {Point(192, 205), Point(182, 295), Point(184, 295), Point(195, 295), Point(202, 295),
                                        Point(183, 275), Point(190, 265), Point(198, 275), Point(190, 280)})},
      {"shenwen_gold", Point(200, 230)},
      {"shenwen_blue", Point(200, 230)}};

  // The same on another player's board.
  Table OtherMainEffectPos = {
      {0, ListFrom(0, {Point(212, 245), Point(217, 318), kNil,            Point(213, 318), kNil,
                                        Point(220, 322), kNil,            Point(208, 322), kNil})},
      {1, ListFrom(0, {Point(212, 245), Point(205, 335), Point(200, 330), Point(220, 332), Point(220, 330),
                                        Point(210, 320), Point(210, 305), Point(215, 320), Point(215, 320)})},
      {"shenwen_gold", Point(220, 290)},
      {"shenwen_blue", Point(220, 290)}};
};
// clang-format on

Cell LifeFullOffset(const Tables& t, Cell axis) {
  if (axis == "x") return t.LifeReplyFullEffOffset["LifeReplyFullOffsetX"];
  if (axis == "y") return t.LifeReplyFullEffOffset["LifeReplyFullOffsetY"];
  return kNil;
}

// `open_slots` counts the open ones of yellow slots 4 to 7. A line that none of them replaces comes from layout 0 if
// that has it; every other line comes from layout 1.
Cell LinkLine(Cell layouts, Cell line, Cell open_slots) {
  const Cell limit = 2 * open_slots - 1;
  if (limit.IsNil()) return kNil;
  const Cell base_line = line > limit || limit < 0 ? layouts[0][line] : kNil;
  return base_line.Or(layouts[1][line]);
}

// The layouts stand in the same table as the whole-board effects, but are none of them.
Cell WholeBoardPos(Cell positions, Cell effect) { return effect.IsNumber() ? kNil : positions[effect]; }

}  // namespace

void RuneSys(Module& module) {
  module.Name("RuneSys");
  auto& t = module.Own<Tables>();
  module.Publish("GetRuneBagRow", [&] { return t.RuneBag["row"]; });
  module.Publish("GetRuneBagLine", [&] { return t.RuneBag["line"]; });
  module.Publish("GetRuneBagMaxCount", [&] { return t.RuneBag["maxcount"]; });
  module.Publish("GetRuneEquipLev", [&] { return t.RuneEquip["lev"]; });
  module.Publish("GetRuneEquipMete", [&] { return t.RuneEquip["mete"]; });

  module.Publish("GetRuneSysQJDEffect", [&] { return t.RuneEffect["qianjinding"]; });
  module.Publish("GetRuneSysGQEffect", [&] { return t.RuneEffect["guangquan"]; });
  module.Publish("GetRuneSysRedEffect", [&] { return t.RuneEffect["huoyan_red"]; });
  module.Publish("GetRuneSysBlueEffect", [&] { return t.RuneEffect["huoyan_blue"]; });
  module.Publish("GetRuneSysYellowEffect", [&] { return t.RuneEffect["huoyan_yellow"]; });
  module.Publish("GetRuneSysLJEffect", [&] { return t.RuneEffect["lianjie"]; });
  module.Publish("GetRuneSysGTEffect", [&] { return t.RuneEffect["guangtuan"]; });
  module.Publish("GetRuneSysSKEffect", [&] { return t.RuneEffect["sankai"]; });
  module.Publish("GetRuneSysCrashAttackReduceEffect", [&] { return t.RuneEffect["fensuijianshao"]; });
  module.PublishAs("GetRuneSysReflectPowerUp", "RuneSys_GetRuneReflectPowerUp",
                   [&] { return t.RuneEffect["fantanjiaqiang"]; });
  module.Publish("GetRuneSysMagicParryEffect", [&] { return t.RuneEffect["fashugedang"]; });
  module.Publish("GetRuneSysCrashAttackAddEffect", [&] { return t.RuneEffect["fensuijiacheng"]; });
  module.Publish("GetRuneSysPhyDecEffect", [&] { return t.RuneEffect["wushangjianmian"]; });
  module.Publish("GetRuneSysMagDecEffect", [&] { return t.RuneEffect["fashangjianmian"]; });

  module.PublishAs("GetLifeReplyFullEffOffset", "RuneSys_GetRuneLifeReplyFullOffset",
                   [&](Arg axis) { return LifeFullOffset(t, axis).Or(0); });
  module.Publish("GetRuneEffInfo", [&](Arg state, Arg field) {
    return t.RuneEffInfo[state][field].OrEmptyFor(field, {"TopTitle", "NumTitle"});
  });
  module.Publish("GetRuneMagicBurnOffset", [&] { return t.RuneFireSkill["MagicBurnOffsetX"]; });
  module.Publish("GetRuneFirSpreadOffset", [&] { return t.RuneFireSkill["FirSpreadOffsetX"]; });

  module.Publish("GetResolveDataExp", [&](Arg colour) { return t.ResolveData[colour]["exp"]; });
  module.Publish("GetResolveDataPercent", [&](Arg colour) { return t.ResolveData[colour]["percent"]; });
  module.Publish("GetResolveDataID", [&](Arg colour) { return t.ResolveData[colour]["id"]; });

  module.Publish("GetRuneRedData", [&](Arg row) { return t.RuneRedData[row.IfNumber()]; });
  module.Publish("GetRuneBlueData", [&](Arg row) { return t.RuneBlueData[row.IfNumber()]; });
  module.Publish("GetRuneYellowData", [&](Arg row) { return t.RuneYellowData[row.IfNumber()]; });
  module.Publish("GetRuneNum", [&](Arg colour) { return t.Wardrobe[colour]["Num"]; });
  module.Publish("GetRuneRedScore", [&] { return t.RuneRedData["Score"]; });
  module.Publish("GetRuneBlueScore", [&] { return t.RuneBlueData["Score"]; });
  module.Publish("GetRuneYellowScore", [&] { return t.RuneYellowData["Score"]; });
  module.Publish("GetRuneRedAddScore", [&] { return t.RuneRedData["AddScore"]; });
  module.Publish("GetRuneBlueAddScore", [&] { return t.RuneBlueData["AddScore"]; });
  module.Publish("GetRuneYellowAddScore", [&] { return t.RuneYellowData["AddScore"]; });
  module.Publish("GetRuneScorePercent", [] { return kRuneScoreRate; });

  module.Publish("GetConnectEffectByKey",
                 [&](Arg line, Arg open_slots) { return LinkLine(t.ConnectEffect, line, open_slots); });
  module.Publish("GetEffectPosByKey",
                 [&](Arg line, Arg open_slots, Arg axis) { return LinkLine(t.EffectPos, line, open_slots)[axis]; });
  module.Publish("GetOtherMainEffectPosByKey", [&](Arg line, Arg open_slots, Arg axis) {
    return LinkLine(t.OtherMainEffectPos, line, open_slots)[axis];
  });
  module.Publish("GetFullEffectPos", [&](Arg effect, Arg axis) { return WholeBoardPos(t.EffectPos, effect)[axis]; });
  module.Publish("GetOtherMainFullEffectPos",
                 [&](Arg effect, Arg axis) { return WholeBoardPos(t.OtherMainEffectPos, effect)[axis]; });

  // Keeps RuneEffect, ResolveData, RuneFireSkill, RuneRedData, RuneBlueData, RuneYellowData, Wardrobe, ConnectEffect,
  // EffectPos and OtherMainEffectPos.
  module.Publish("Unload", [&] { Drop(t.RuneBag, t.RuneEquip, t.LifeReplyFullEffOffset, t.RuneEffInfo); });
}

}  // namespace gamecfg::ini
