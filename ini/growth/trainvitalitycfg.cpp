// The chi-training panel. Its four gates are 0 the azure dragon, 1 the vermilion bird, 2 the white tiger and 3 the
// black tortoise. Positions are in pixels.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

Table Slots(const Table& first, const Table& middle, const Table& last) {
  return ListFrom(0, {first, middle, middle, last, last});
}

// clang-format off
struct Tables {
  // The click effects. This table alone numbers the gates from 1.
  Table DefaultIcon = List({"rf_qldianji", "rf_zqdianji", "rf_bhdianji", "rf_xwdianji"}) +
                      Table{{"bgeffect", "newrefbreathbg"}};

  Table EffectPos = Records(
                      {"x", "y"},
      {{"background", {480, 350}},
       {"box",        {500, 400}},
       {0,            {830, 300}},
       {1,            {460, 585}},
       {2,            {140, 300}},
       {3,            {460, 100}}});

  // The scores at which a gate's effect changes, and those effects by gate, then grade.
  Table TVScoreGrade = Table{{"num", 3}} + ListFrom(0, {200, 300, 360});
  Table TVEffect = {{0, List({"shenshou1_2", "shenshou2_2", "shenshou3_2"})},
                    {1, List({"shenshou1_3", "shenshou2_3", "shenshou3_3"})},
                    {2, List({"shenshou1_4", "shenshou2_4", "shenshou3_4"})},
                    {3, List({"shenshou1_1", "shenshou2_1", "shenshou3_1"})}};

  // The experience at which the outer frame's effect changes, and those effects.
  Table TVLevelGrade = Table{{"num", 3}} + ListFrom(0, {100, 200, 300});
  Table TVBoxEffect = SameFor(0, 2, "rf_fuwen");

  Table TVContrastEffect = {{"activateeffect", "rf_jihuo"}, {"contrasteffect", "rf_gaofen"},
                            {"x", 210}, {"y", 150}, {"Spacex", 450}};

  // The activate button. It keeps this place while protection is on, and then extends the protection.
  Table DlgInfo = {{"ActiveBtnX", 120}, {"ActiveBtnY", 70}};

  // Before (0) and after (1) a gate is broken through, then by gate.
  Table TVIconBg = {{0, ListFrom(0, {"newrefbreath_HqinglongPic", "newrefbreath_HzhuquePic",
                                     "newrefbreath_HbaihuPic",    "newrefbreath_HxuanwuPic"})},
                    {1, ListFrom(0, {"newrefbreath_qinglongPic",  "newrefbreath_zhuquePic",
                                     "newrefbreath_baihuPic",     "newrefbreath_xuanwuPic"})}};

  // By the exact server type, then slot: three limits that the client compares. A mask such as 24 has no row.
  Table OpenLimit = {
      //         slot 0             slots 1 and 2        slots 3 and 4
      { 0, Slots(List({1, 110, 0}), List({1, 110, 300}), List({2, 110, 300}))},   // normal
      { 8, Slots(List({1, 110, 0}), List({1, 110, 300}), List({2, 110, 300}))},   // new
      {16, Slots(List({2, 100, 0}), List({2, 120, 300}), List({2, 120, 300}))},   // passion
      {32, Slots(List({0, 100, 0}), List({0, 100, 300}), List({0, 100, 300}))}};  // joystick
};
// clang-format on

void Unload(Tables& t) {
  Drop(t.DefaultIcon, t.EffectPos, t.TVScoreGrade, t.TVEffect, t.TVLevelGrade, t.TVBoxEffect, t.TVContrastEffect,
       t.DlgInfo, t.TVIconBg, t.OpenLimit);
}

}  // namespace

void TrainVitalityCfg(Module& module) {
  module.Name("TrainVitalityCfg");
  auto& t = module.Own<Tables>();
  module.Publish("GetDefaultIcon", [&](Arg key, Arg fallback) { return t.DefaultIcon[key].Or(fallback); });
  module.Publish("GetEffectPos", [&](Arg key, Arg axis, Arg fallback) { return t.EffectPos[key][axis].Or(fallback); });
  module.Publish("GetTVScoreGrade", [&](Arg row, Arg fallback) { return t.TVScoreGrade[row].Or(fallback); });
  module.Publish("GetTVEffect",
                 [&](Arg gate, Arg grade, Arg fallback) { return t.TVEffect[gate][grade].Or(fallback); });
  module.Publish("GetTVLevelGrade", [&](Arg row, Arg fallback) { return t.TVLevelGrade[row].Or(fallback); });
  module.Publish("GetTVBoxEffect", [&](Arg row, Arg fallback) { return t.TVBoxEffect[row].Or(fallback); });
  module.Publish("GetTVContrastEffect", [&](Arg key, Arg fallback) { return t.TVContrastEffect[key].Or(fallback); });
  module.Publish("GetDlgInfo", [&](Arg key, Arg fallback) { return t.DlgInfo[key].Or(fallback); });
  module.Publish("GetOpenLimit", [&](Arg server_type, Arg slot, Arg limit, Arg fallback) {
    return t.OpenLimit[server_type][slot][limit].Or(fallback);
  });
  module.Publish("GetTVIconBg", [&](Arg state, Arg gate) { return t.TVIconBg[state][gate].Or(""); });
  module.Publish("Unload", [&] { Unload(t); });
  module.PublishDataInTable("TVIconBg", t.TVIconBg);
}

}  // namespace gamecfg::ini
