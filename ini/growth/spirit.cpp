// The Anima spirits, which a character embeds and levels up: their looks in tips and in the bag, their dialogs, and the
// aura that their total level earns. Positions and sizes are in pixels, times in milliseconds.

#include "ini/growth/spirit.h"

#include <algorithm>

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The sound and effect of a level-up to this rank.
Table RankShow(int rank) {
  // Even ranks, 2 to 10, share one sound and effect. Odd ranks share the other effect, but rank 1
  // has a sound of its own: rank 1 plays ds_fjcg, ranks 3, 5, 7 and 9 play ds_hccg.
  if (rank % 2 == 0) return {{"sound", "sound/ds_lhjx.mp3"}, {"effect", "DragonSoulAwaken"}};
  return {{"sound", rank == 1 ? "sound/ds_fjcg.mp3" : "sound/ds_hccg.mp3"}, {"effect", "DragonSoul_sjcg"}};
}

// clang-format off
struct Tables {
  // Rows count from 0, so row 0 holds 4200001 and row 18 holds 4200019. "Amount" is written by
  // hand beside them and must stay one more than the last row number.
  Table SpiritTypeID = Table{{"Amount", 19}} + ByRule(0, 18, [](int row) { return 4200001 + row; });

  // The tip's rectangles by name, and each Anima's look by item type.
  Table SpiritTipsInfo = Records(
                     {"x", "y", "w", "h"},
      {{"minIcon",   { -7,  -7,  20,  20}},
       {"tipsbg",    {  0, -10,  20,  16}},
       {"effect",    { 50,  55, 128, 128}},
       {"bageffect", { 23,  23,  45,  45}}}) + Records(
                 {"effect",           "bageffect",           "tipsbg",            "battle"},
      {{4200001, {"DragonSoul_green", "DS_green_box_no",     "DragonSoulTips2BG",        1}},
       {4200002, {"DragonSoul_green", "DS_green_box_blue",   "DragonSoulTips2BG",        1}},
       {4200003, {"DragonSoul_green", "DS_green_box_purple", "DragonSoulTips2BG",        1}},
       {4200004, {"DragonSoul_green", "DS_green_box_red",    "DragonSoulTips2BG",        2}},
       {4200005, {"DragonSoul_green", "DS_green_box_orange", "DragonSoulTips2BG",        3}},
       {4200006, {"DragonSoul_blue",  "DS_blue_box_no",      "DragonSoulTips3BG",        4}},
       {4200007, {"DragonSoul_blue",  "DS_blue_box_blue",    "DragonSoulTips3BG",        5}},
       {4200008, {"DragonSoul_blue",  "DS_blue_box_purple",  "DragonSoulTips3BG",        6}},
       {4200009, {"DragonSoul_blue",  "DS_blue_box_red",     "DragonSoulTips3BG",        7}},
       {4200010, {"DragonSoul_blue",  "DS_blue_box_orange",  "DragonSoulTips3BG",        8}},
       {4200011, {"DragonSoul_red",   "DS_red_box_no",       "DragonSoulTips4BG",        9}},
       {4200012, {"DragonSoul_red",   "DS_red_box_blue",     "DragonSoulTips4BG",       10}},
       {4200013, {"DragonSoul_red",   "DS_red_box_purple",   "DragonSoulTips4BG",       11}},
       {4200014, {"DragonSoul_red",   "DS_red_box_red",      "DragonSoulTips4BG",       12}},
       {4200015, {"DragonSoul_red",   "DS_red_box_orange",   "DragonSoulTips4BG",       13}},
       {4200016, {"DragonSoul_gold1", "DS_gold1",            "DragonSoulTips5BG",       14}},
       {4200017, {"DragonSoul_gold2", "DS_gold2",            "DragonSoulTips5BG",       15}},
       {4200018, {"DragonSoul_gold3", "DS_gold3",            "DragonSoulTips6BG",       16}},
       {4200019, {"DragonSoul_gold3", "DS_gold3",            "DragonSoulTips6BG",       16}}});

  Table EffectOffset = {{"DragonSoul_fjcg",  Point(350, 250)},   // decomposition
                        {"DragonSoul_box",   Point(500, 270)},   // the orb
                        {"DragonSoul_title", Point(500, 260)}};  // the heading

  // Ranks 1 to 10 only. A rank outside them has no row, so the lookups below answer with the
  // caller's fallback.
  Table UpRankInfoEx = ByRule(1, 10, RankShow);
  // Built from UpRankInfoEx, and members are initialised in the order of their declaration, so
  // this one must stay below it. Each rank gains the same effect position: rank 3 has its sound
  // and effect plus 265 and 270.
  Table UpRankInfo   = InEveryRow({{"effectX", 265}, {"effectY", 270}}, UpRankInfoEx);

  // The two level-up dialogs also ask for "TipMaskColor" and "s_nTipExSpace", and get their own defaults.
  Table DlgInfo = {
      {"DlgQLUpLev", {
          {"ProgressTime", 2700}, {"MaxLevItem", 4200018}, {"turnEffX", 0}, {"turnEffY", 0}}},
      {"DlgQLUpLevEx", {
          {"ProgressTime", 2700}, {"MaxLevItem", 4200018}, {"BoundLevItemtype", 4200010},
          {"turnEffect", "DragonSoul_noturn2"}, {"turnEffX", 300}, {"turnEffY", 162}}},
      {"DlgQLPrizeTip", {
          {"ExsitTime", 1500}, {"StandTime", 1500}, {"MoveSpeed", 0}}},
      {"DlgEmbedQL", {
          {"EmbedEffect",  "dz_set"},      {"EmbedEffX",  367}, {"EmbedEffY",  310},
          {"RemoveEffect", "dz_dsremove"}, {"RemoveEffX", 275}, {"RemoveEffY", 220},
          {"AttriEff0", "dz_fighting"}, {"AttriEff1", "dz_zbzjxg"}, {"AttriEff2", "dz_zzwsjc"},
          {"AttriEff3", "dz_zzwsjm"},   {"AttriEff4", "dz_zzfsjc"}, {"AttriEff5", "dz_zzfsjm"},
          {"AddEff", "dz_redNumAdd"}, {"SubEff", "dz_greenNumReduce"},
          {"UpEffX", 310}, {"UpEffY", 0}, {"UpEffStrX", 210}, {"UpEffStrY", 140}, {"NumEffX", 360}, {"NumEffY", 140},
          {"NumSpaceX", 36}, {"EffSpaceY", 40}, {"EffPerSpaceX", 0},
          {"AttrBgX", 140}, {"AttrBgY", 280}, {"AttrBgW", 300}, {"AttrBgH", 81}, {"AttrBgColor", 0xBB111111}}}};

  // The auras, each with the total Anima level that earns it.
  Table QLTotalLevelEffectInfo = Records(
           {"level", "effect"},
      {{1, {     35, "Aspirit_bk"}},
       {2, {     70, "Aspirit_bkhigh"}},
       {3, {     95, "aspirit_lowlong"}},
       {4, {    126, "aspirit_highlong"}}});
};
// clang-format on

}  // namespace

// One pass keeps the best row so far, which is why the order of the rows does not matter. With the
// shipped rows a total of 100 takes 35, then 70, then 95, and passes over 126, giving
// "aspirit_lowlong".
Cell AuraEffect(Cell auras, Cell total_level) {
  Cell best;
  // The first missing number ends the scan, so rows must run from 1 without a gap; a row after a
  // gap would never be seen.
  for (int row = 1; !auras[row].IsNil(); ++row) {
    const Cell level = auras[row]["level"];
    // Until a row has qualified, `best` is nil and its level counts as 0. The strict comparison
    // with it is what keeps the earlier of two equal levels and shuts out level 0.
    if (level <= total_level && level > best["level"].Or(0)) best = auras[row];
  }
  // When no row qualified, `best` is still nil and so is the result.
  return best["effect"];
}

// Row 1 is the starting value, so the loop begins at row 2. The shipped rows give 35; an empty
// list gives nil.
Cell LowestAuraLevel(Cell auras) {
  Cell lowest = auras[1]["level"];
  for (int row = 2; !auras[row].IsNil(); ++row) lowest = std::min(lowest, auras[row]["level"]);
  return lowest;
}

void Spirit(Module& module) {
  module.Name("Spirit");
  // The functions published below refer to this one object rather than to copies, so a table
  // dropped by "Unload" is gone for them too.
  auto& t = module.Own<Tables>();
  // One lookup serves two published names, because the table holds both kinds of row: "minIcon"
  // with "x" gives -7, and 4200007 with "battle" gives 5.
  const auto tips_info = [&](Arg key, Arg field) { return t.SpiritTipsInfo[key][field]; };
  module.Publish("GetSpiritAmount", [&] { return t.SpiritTypeID["Amount"]; });
  module.Publish("GetSpiritTypeID", [&](Arg row) { return t.SpiritTypeID[row]; });
  module.Publish("GetSpiritTipsInfo", tips_info);
  module.Publish("GetSpiritTipsOffset", tips_info);
  module.Publish("GetEffectOffset", [&](Arg effect, Arg axis) { return t.EffectOffset[effect][axis]; });
  // Reads the rows that include the effect position. "GetPrizeInfoEx" reads those without it, so
  // asking that one for "effectX" returns the caller's fallback.
  module.Publish("GetPrizeInfo",
                 [&](Arg rank, Arg field, Arg fallback) { return t.UpRankInfo[rank][field].Or(fallback); });
  module.Publish("GetPrizeInfoEx",
                 [&](Arg rank, Arg field, Arg fallback) { return t.UpRankInfoEx[rank][field].Or(fallback); });
  // The fallback covers an unknown dialog as well as a field that only another dialog has, such as
  // "BoundLevItemtype" asked of "DlgQLUpLev".
  module.Publish("GetDlgInfo",
                 [&](Arg dialog, Arg field, Arg fallback) { return t.DlgInfo[dialog][field].Or(fallback); });
  // A total too low for an aura gives an empty string here, not nil: 34 gives "", 35 gives
  // "Aspirit_bk".
  module.Publish("GetEffectByQLTotalLevel",
                 [&](Arg total_level) { return AuraEffect(t.QLTotalLevelEffectInfo, total_level).Or(""); });
  // Worked out from the rows at each call, so it follows a change to the aura levels without a
  // second number to maintain.
  module.Publish("GetQLEffectMinLev", [&] { return LowestAuraLevel(t.QLTotalLevelEffectInfo); });
  // Keeps SpiritTipsInfo, EffectOffset and QLTotalLevelEffectInfo.
  module.PublishInTableOnly("Unload", [&] { Drop(t.SpiritTypeID, t.UpRankInfo, t.UpRankInfoEx, t.DlgInfo); });
}

}  // namespace gamecfg::ini
