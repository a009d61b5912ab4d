// Profession advancement and the profession titles: the images, icons and effects of each class, level and title.
// Offsets are in pixels.

#include "frame/module.h"
#include "ini/contests/profession.h"
#include "ini/effect_word.h"

namespace gamecfg::ini {
namespace {

constexpr int kTitlesPerClass = 3;
constexpr int kImagesPerClass = 10;

// Both count from 1, for the levels after advancement.
int Tier(int level) { return (level - kFirstAdvancedProLev) / kStagesPerTier + 1; }
int Stage(int level) { return (level - kFirstAdvancedProLev) % kStagesPerTier + 1; }

// The number at the end of a profession's advancement image and name icon. Class 1 has one for each level before
// advancement, not in the order of the levels, and one for each tier.
int ImageNumber(int sort, int level) {
  // Starter data: the other classes keep their first image at every level, and class 1 keeps to its rule beyond
  // level 42 in the images and beyond level 26 in the icons.
  if (sort != 1) return 1;
  constexpr int kBeforeAdvancement[kFirstAdvancedProLev] = {1, 3, 2, 5, 4};
  return level < kFirstAdvancedProLev ? kBeforeAdvancement[level] : kFirstAdvancedProLev + Tier(level);
}

// A class's image names by their numbers, made once so that all its levels share them.
Table ImageNames(const char* prefix, const char* abbreviation) {
  return ByRule(1, kImagesPerClass, [&](int number) { return Concat(prefix, abbreviation, number); });
}

Table AdvancementImages() {
  Table images = Table::WithRoomFor(kProfessionCount);
  for (const auto& [sort, abbreviation] : kProfessionClasses) {
    const Table names = ImageNames("ProAdvanced_", abbreviation);
    for (int level = 0; level <= kLastProLev; ++level) {
      images.Set(ProfessionId(sort, level), names[ImageNumber(sort, level)]);
    }
  }
  return images;
}

Table NameIcons() {
  const Table dots = ByRule(1, kStagesPerTier, [](int stage) { return Concat("ProAdvanced_tblv", stage); });
  Table icons = Table::WithRoomFor(kProfessionCount);
  for (const auto& [sort, abbreviation] : kProfessionClasses) {
    const Table names = ImageNames("ProAdvanced_x_", abbreviation);
    Table looks;  // so that levels which look alike share one record
    for (int level = 0; level <= kLastProLev; ++level) {
      const int image = ImageNumber(sort, level);
      const int stage = level < kFirstAdvancedProLev ? 1 : Stage(level);
      const int look = image * 10 + stage;
      if (looks[look].IsNil()) looks.Set(look, {{"icon", names[image]}, {"point", dots[stage]}});
      icons.Set(ProfessionId(sort, level), looks[look]);
    }
  }
  return icons;
}

// One record under every class's levels, or title ranks, from `first` to `last`.
Table SameForEveryClass(int first, int last, const Table& record) {
  Table table = Table::WithRoomFor(std::size(kProfessionClasses) * static_cast<std::size_t>(last - first + 1));
  for (const ProfessionClass& each : kProfessionClasses) {
    for (int number = first; number <= last; ++number) table.Set(ProfessionId(each.sort, number), record);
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

  Table ProUpgradeMagic;  // skill type ids, counted from 1
  Table ProUpgradeAni = AdvancementImages();

  // The icon and the stage dots beside the name of a character without a title, and their offsets.
  Table UpgradeAni = NameIcons();
  // Starter data: the offsets of class 1's levels 0 to 30 serve all other professions too.
  Table AniInfo = SameForEveryClass(0, kLastProLev, {{"iconx", -78}, {"icony", -30}, {"pointx", 57}, {"pointy", 40}});

  // ---- By profession level.

  Table ProLevAni = GradeIcons();

  // ---- By class code.

  Table ProTitleAni = ByClass(TitleImages);
  Table TitleTopAni = ByClass([](const char* abbreviation) { return Concat("ProAdvanced_fh", abbreviation); });

  // Starter data: the classes' display names.
  Table ClassName = {{1, "Champion"}, {2, "Guardian"}, { 4, "Hunter"}, { 5, "Scout"}, { 6, "Pilgrim"}, {7, "Rover"},
                     {8, "Fighter"},  {9, "Keeper"},   {13, "Healer"}, {14, "Mage"},  {16, "Wanderer"}};

  // ---- By title key: like a profession id, with the title's rank in place of the level.

  Table TitleAni       = TitleIcons();
  Table TitleAniOffset = SameForEveryClass(1, kTitlesPerClass, {{"iconx", -78}, {"icony", -30}});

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
