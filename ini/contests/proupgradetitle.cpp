// Profession advancement and the profession titles: the images, icons and effects of each class, level and title.
// Offsets are in pixels.

#include <iterator>

#include "frame/module.h"
#include "ini/contests/profession.h"
#include "ini/effect_word.h"

namespace gamecfg::ini {
namespace {

constexpr int kTitlesPerClass = 3;

// From 1. The levels before advancement show as the first stage.
int Stage(int level) { return level < kFirstAdvancedProLev ? 1 : (level - kFirstAdvancedProLev) % kStagesPerTier + 1; }

struct ProfessionRow {
  int sort;
  int first_level;
  int last_level;
  Literal value;
};

// Each row's value under the profession ids of its class and levels.
Table ByProfession(std::initializer_list<ProfessionRow> rows) {
  Table sheet = Table::WithRoomFor(ProfessionCount(rows));
  for (const auto& [sort, first_level, last_level, value] : rows) {
    const Value shared = value.Build();
    for (int level = first_level; level <= last_level; ++level) sheet.Set(ProfessionId(sort, level), shared);
  }
  return sheet;
}

// The same for rows that name an icon: each level gets it together with the dots of its stage.
Table NameIcons(std::initializer_list<ProfessionRow> rows) {
  const Table dots = ByRule(1, kStagesPerTier, [](int stage) { return Concat("ProAdvanced_tblv", stage); });
  Table sheet = Table::WithRoomFor(ProfessionCount(rows));
  for (const auto& [sort, first_level, last_level, icon] : rows) {
    Table looks = Table::WithRoomFor(kStagesPerTier);  // so that the levels of one stage share a record
    for (int level = first_level; level <= last_level; ++level) {
      const int stage = Stage(level);
      if (looks[stage].IsNil()) looks.Set(stage, {{"icon", icon}, {"point", dots[stage]}});
      sheet.Set(ProfessionId(sort, level), looks[stage]);
    }
  }
  return sheet;
}

Table Offsets(int icon_x, int icon_y, int dots_x, int dots_y) {
  return {{"iconx", icon_x}, {"icony", icon_y}, {"pointx", dots_x}, {"pointy", dots_y}};
}

Table SameForEveryTitle(const Table& record) {
  Table table = Table::WithRoomFor(std::size(kProfessionClasses) * kTitlesPerClass);
  for (const ProfessionClass& each : kProfessionClasses) {
    for (int rank = 1; rank <= kTitlesPerClass; ++rank) table.Set(ProfessionId(each.sort, rank), record);
  }
  return table;
}

struct EffectRow {
  int first_level;
  int last_level;
  const char* suffix;
};

Table ClassEffects(int sort, const char* prefix, std::initializer_list<EffectRow> rows) {
  Table effects;
  for (const auto& [first_level, last_level, suffix] : rows) {
    const Value name = Concat(prefix, suffix);
    for (int level = first_level; level <= last_level; ++level) effects.Set(ProfessionId(sort, level), name);
  }
  return effects;
}

// `value_of(abbreviation)` under every class code.
template <typename Rule>
Table ByClass(Rule value_of) {
  Table table = Table::WithRoomFor(std::size(kProfessionClasses));
  for (const auto& [sort, abbreviation] : kProfessionClasses) table.Set(sort, value_of(abbreviation));
  return table;
}

Table TitleImages(const char* abbreviation) {
  const auto image = [&](int index) { return Concat("ProAdvanced_", abbreviation, "no", index + 1); };
  return Table{{"num", kTitlesPerClass}} + ByRule(0, kTitlesPerClass - 1, image);
}

// Only class 1 has an icon for each rank. Class 9 shows the icon of class 16.
Table TitleIcons() {
  Table icons = Table::WithRoomFor(std::size(kProfessionClasses) * kTitlesPerClass);
  for (const auto& [sort, abbreviation] : kProfessionClasses) {
    const Value class_icon = Concat("ProAdvanced_x_", sort == 9 ? "tsm" : abbreviation, 1);
    for (int rank = 1; rank <= kTitlesPerClass; ++rank) {
      icons.Set(ProfessionId(sort, rank), sort == 1 ? Value(Concat("ProAdvanced_x_ysno", rank)) : class_icon);
    }
  }
  return icons;
}

Table GradeIcons() {
  const Table names = ByRule(1, kStagesPerTier, [](int stage) { return Concat("ProAdvanced_", stage, "jie"); });
  return ByRule(kFirstAdvancedProLev, kLastProLev, [&](int level) { return names[Stage(level)]; });
}

// clang-format off
// Starter data: class 1's last advancement image for its remaining levels, and one image for each other class.
Table StarterImages() {
  return ByProfession({{ 1, 43, 49, "ProAdvanced_ys10"},
                       { 2,  0, 49, "ProAdvanced_zs1"},
                       { 4,  0, 49, "ProAdvanced_gs1"},
                       { 5,  0, 49, "ProAdvanced_rz1"},
                       { 6,  0, 49, "ProAdvanced_ws1"},
                       { 7,  0, 49, "ProAdvanced_hd1"},
                       { 8,  0, 49, "ProAdvanced_jqs1"},
                       { 9,  0, 49, "ProAdvanced_ds1"},
                       {13,  0, 49, "ProAdvanced_sds1"},
                       {14,  0, 49, "ProAdvanced_hds1"},
                       {16,  0, 49, "ProAdvanced_tsm1"}});
}

// Starter data: the name icons that go with those images, for class 1 from level 27.
Table StarterIcons() {
  return NameIcons({{ 1, 27, 31, "ProAdvanced_x_ys8"},
                    { 1, 32, 40, "ProAdvanced_x_ys9"},
                    { 1, 41, 49, "ProAdvanced_x_ys10"},
                    { 2,  0, 49, "ProAdvanced_x_zs1"},
                    { 4,  0, 49, "ProAdvanced_x_gs1"},
                    { 5,  0, 49, "ProAdvanced_x_rz1"},
                    { 6,  0, 49, "ProAdvanced_x_ws1"},
                    { 7,  0, 49, "ProAdvanced_x_hd1"},
                    { 8,  0, 49, "ProAdvanced_x_jqs1"},
                    { 9,  0, 49, "ProAdvanced_x_ds1"},
                    {13,  0, 49, "ProAdvanced_x_sds1"},
                    {14,  0, 49, "ProAdvanced_x_hds1"},
                    {16,  0, 49, "ProAdvanced_x_tsm1"}});
}

// Starter data: the same name-icon offsets for class 1 from level 31 and for the other classes.
Table StarterOffsets() {
  const Table usual = Offsets(-78, -30, 57, 40);
  return ByProfession({{ 1, 31, 49, usual}, { 2, 0, 49, usual}, { 4, 0, 49, usual}, {5, 0, 49, usual},
                       { 6,  0, 49, usual}, { 7, 0, 49, usual}, { 8, 0, 49, usual}, {9, 0, 49, usual},
                       {13,  0, 49, usual}, {14, 0, 49, usual}, {16, 0, 49, usual}});
}

// Starter data: the classes' display names.
Table StarterClassNames() {
  return {{1, "Champion"}, {2, "Guardian"}, { 4, "Hunter"}, { 5, "Scout"}, { 6, "Pilgrim"}, {7, "Rover"},
          {8, "Fighter"},  {9, "Keeper"},   {13, "Healer"}, {14, "Mage"},  {16, "Wanderer"}};
}

struct Tables {
  Table Constants = {{"nOpenTitleGrade",        14},    // the grade from which the title screen opens
                     {"nOpenTitleNum",          kTitlesPerClass},
                     {"OpenUpgradeDlgInterval", 2000},  // milliseconds
                     {"UpgradeDlgEffect",       "ProUpgrade_jjcg"}};

  // ---- By profession id.

  // Class 1's groups begin one level before the tiers, which leaves level 49 without an effect.
  Table UpgradeEffect =
      ClassEffects(1, kClassOneEffectWord,
                   {{ 0,  0, "_wolf"},  { 1,  1, "_panther"}, { 2,  2, "_lion"},  { 3,  3, "_tiger"},
                    { 4, 12, "_gd"},
                    {13, 15, "_ks_tl"}, {16, 18, "_ks_pj"},   {19, 21, "_ks_xl"},
                    {22, 24, "_pd_tl"}, {25, 27, "_pd_pj"},   {28, 30, "_pd_xl"},
                    {31, 33, "_lh_tl"}, {34, 36, "_lh_pj"},   {37, 39, "_lh_xl"},
                    {40, 42, "_pt_tl"}, {43, 45, "_pt_pj"},   {46, 48, "_pt_xl"}}) +
      ClassEffects(5, "FH_",
                   {{ 0,  0, "JianXi"}, { 1,  1, "RenZhe"},   { 2,  2, "AnRen"},  { 3,  3, "ShiSha"},
                    { 4,  4, "MiSha"},  { 5, 13, "WuYing"},   {14, 22, "FengMo"}, {23, 31, "YeYing"},
                    {32, 40, "AnYue"},  {41, 49, "XvKong"},   {50, 50, "TianZhao"},
                    {51, 51, "LuoCha"}, {52, 52, "YouMing"}});

  // Lists of skill type ids, counted from 1: {1005, List({1050, 1051})}.
  Table ProUpgradeMagic = {};

  // The advancement screen's image: class, first and last level, image. Levels 1 to 4 do not take theirs in order.
  Table ProUpgradeAni = ByProfession({{1,  0,  0, "ProAdvanced_ys1"},
                                      {1,  1,  1, "ProAdvanced_ys3"},
                                      {1,  2,  2, "ProAdvanced_ys2"},
                                      {1,  3,  3, "ProAdvanced_ys5"},
                                      {1,  4,  4, "ProAdvanced_ys4"},
                                      {1,  5, 13, "ProAdvanced_ys6"},
                                      {1, 14, 22, "ProAdvanced_ys7"},
                                      {1, 23, 31, "ProAdvanced_ys8"},
                                      {1, 32, 40, "ProAdvanced_ys9"},
                                      {1, 41, 42, "ProAdvanced_ys10"}}) + FillGaps(StarterImages());

  // The icon and the stage dots beside the name of a character without a title, and their offsets.
  Table UpgradeAni = NameIcons({{1,  0,  0, "ProAdvanced_x_ys1"},
                                {1,  1,  1, "ProAdvanced_x_ys3"},
                                {1,  2,  2, "ProAdvanced_x_ys2"},
                                {1,  3,  3, "ProAdvanced_x_ys5"},
                                {1,  4,  4, "ProAdvanced_x_ys4"},
                                {1,  5, 13, "ProAdvanced_x_ys6"},
                                {1, 14, 22, "ProAdvanced_x_ys7"},
                                {1, 23, 26, "ProAdvanced_x_ys8"}}) + FillGaps(StarterIcons());
  Table AniInfo = ByProfession({{1, 0, 30, Offsets(-78, -30, 57, 40)}}) + FillGaps(StarterOffsets());

  // ---- By profession level.

  Table ProLevAni = GradeIcons();

  // ---- By class code.

  Table ProTitleAni = ByClass(TitleImages);
  Table TitleTopAni = ByClass([](const char* abbreviation) { return Concat("ProAdvanced_fh", abbreviation); });

  // The English display names, each as {class code, "name"}.
  Table ClassName = Table{} + FillGaps(StarterClassNames());

  // ---- By title key: like a profession id, with the title's rank in place of the level.

  Table TitleAni       = TitleIcons();
  Table TitleAniOffset = SameForEveryTitle({{"iconx", -78}, {"icony", -30}});

  Table TitleEffect = Records(
              {"effect",     "offsetx", "offsety"},
      {{1001, {"zyjj_fhxxl",       -20,       -10}},
       {1002, {"zyjj_fhxpj",       -20,         6}},
       {1003, {"zyjj_fhxtl",       -15,         4}}});

  // Played when a character with the title enters the screen.
  Table TitleRankEffect = {{1001, "zyjj_fhxl"}, {1002, "zyjj_fhpj"}, {1003, "zyjj_fhtl"}};

  // ---- The frame of the title tip. Its colours are texts.

  Table TitleTipInfo = {{"addwidth", 50}, {"addheight", 30}, {"blockcolor", "0x80000000"}, {"rectcolor", "0xffffffff"}};
};
// clang-format on

// Only a profession that had advanced has a name after rebirth.
Cell FormerProfessionName(const Tables& t, Cell profession) {
  return profession % kProSortStep >= kFirstAdvancedProLev ? t.ClassName[FloorDivide(profession, kProSortStep)] : kNil;
}

void Unload(Tables& t) {
  Drop(t.Constants, t.UpgradeEffect, t.ProUpgradeMagic, t.ProUpgradeAni, t.UpgradeAni, t.AniInfo, t.ProLevAni,
       t.ProTitleAni, t.TitleTopAni, t.ClassName, t.TitleAni, t.TitleAniOffset, t.TitleEffect, t.TitleRankEffect,
       t.TitleTipInfo);
}

}  // namespace

void ProUpgradeTitle(Module& module) {
  module.Name("ProUpgradeTitle");
  auto& t = module.Own<Tables>();
  module.Publish("GetOpenTitleGrade", [&](Arg fallback) { return t.Constants["nOpenTitleGrade"].Or(fallback); });
  module.Publish("GetOpenTitleNum", [&](Arg fallback) { return t.Constants["nOpenTitleNum"].Or(fallback); });
  module.Publish("GetOpenUpgradeDlgInterval",
                 [&](Arg fallback) { return t.Constants["OpenUpgradeDlgInterval"].Or(fallback); });
  module.Publish("GetUpgradeDlgEffect", [&](Arg fallback) { return t.Constants["UpgradeDlgEffect"].Or(fallback); });
  module.Publish("GetUpgradeEffect",
                 [&](Arg profession, Arg fallback) { return t.UpgradeEffect[profession].Or(fallback); });
  module.Publish("GetProUpgradeMagic", [&](Arg profession, Arg index, Arg fallback) {
    return t.ProUpgradeMagic[profession][index].Or(fallback);
  });
  module.Publish("GetProTitleAni",
                 [&](Arg sort, Arg key, Arg fallback) { return t.ProTitleAni[sort][key].Or(fallback); });
  module.Publish("GetTitleTopAni", [&](Arg sort, Arg fallback) { return t.TitleTopAni[sort].Or(fallback); });
  module.Publish("GetProUpgradeAni",
                 [&](Arg profession, Arg fallback) { return t.ProUpgradeAni[profession].Or(fallback); });
  module.Publish("GetUpgradeAni",
                 [&](Arg profession, Arg field, Arg fallback) { return t.UpgradeAni[profession][field].Or(fallback); });
  module.Publish("GetAniInfo",
                 [&](Arg profession, Arg field, Arg fallback) { return t.AniInfo[profession][field].Or(fallback); });
  module.Publish("GetProLevAni", [&](Arg level, Arg fallback) { return t.ProLevAni[level].Or(fallback); });
  module.Publish("GetTitleAni", [&](Arg title, Arg fallback) { return t.TitleAni[title].Or(fallback); });
  module.Publish("GetTitleAniOffset",
                 [&](Arg title, Arg field, Arg fallback) { return t.TitleAniOffset[title][field].Or(fallback); });
  module.Publish("GetTitleEffect",
                 [&](Arg title, Arg field, Arg fallback) { return t.TitleEffect[title][field].Or(fallback); });
  module.Publish("GetTitleRankEffect", [&](Arg title, Arg fallback) { return t.TitleRankEffect[title].Or(fallback); });
  module.Publish("GetTitleTipInfo", [&](Arg field, Arg fallback) { return t.TitleTipInfo[field].Or(fallback); });
  module.Publish("ProfessionToName", [&](Arg /*sex*/, Arg profession, Arg fallback) {
    return FormerProfessionName(t, profession).Or(fallback);
  });
  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
