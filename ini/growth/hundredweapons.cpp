// The hundred-weapons collection: its nine weapon kinds, how a weapon is scored and which look the score earns, and the
// layout of its screens. Positions are in pixels, times in milliseconds and angles in degrees unless a table says so.

#include "ini/growth/hundredweapons.h"

#include <cmath>

#include "frame/fraction.h"
#include "frame/gbk.h"
#include "frame/module.h"
#include "ini/effect_word.h"

namespace gamecfg::ini {
namespace {

enum WeaponKind {
  HUNDRED_WEAPON_SINGLE_BLADE = 410,
  HUNDRED_WEAPON_SWORD = 420,
  HUNDRED_WEAPON_HOOK = 430,
  HUNDRED_WEAPON_SCOURGE = 440,
  HUNDRED_WEAPON_SINGLE_AXE = 450,
  HUNDRED_WEAPON_SINGLE_HAMMER = 460,
  HUNDRED_WEAPON_CUDGEL = 480,
  HUNDRED_WEAPON_PESTLE = 481,
  HUNDRED_WEAPON_DAGGER = 490,
};

constexpr int kStarType = 0;
constexpr int kMaxStar = 9;

struct Look {
  WeaponKind kind;
  const char* word;  // the weapon's word in the names of its look effects
  int y;
};

// clang-format off
constexpr Look kLooks[] = {{HUNDRED_WEAPON_SINGLE_BLADE,  "dao",  180},
                           {HUNDRED_WEAPON_SWORD,         "jian", 180},
                           {HUNDRED_WEAPON_HOOK,          "gou",  180},
                           {HUNDRED_WEAPON_SCOURGE,       "bian", 200},
                           {HUNDRED_WEAPON_SINGLE_AXE,    "fu",   180},
                           {HUNDRED_WEAPON_SINGLE_HAMMER, "chui", 180},
                           {HUNDRED_WEAPON_CUDGEL,        "bang", 180},
                           {HUNDRED_WEAPON_PESTLE,        "chu",  200},
                           {HUNDRED_WEAPON_DAGGER,        "bs",   180}};

// `number` counts the kinds in ascending order. `initials` and `icon` end the names of the weapon's images.
Table Weapon(int number, const char* initials, int icon, const char* effect, int hover_x, int hover_z) {
  return Table{{"ImproveType", 3321098},
               {"ImproveExp",  10},
               {"NameAni",     Concat("100Weapons_Name", initials)},
               {"NameMainAni", Concat("100Weapons_Name2_", initials)},
               {"EquipAni",    Concat("100Weapons_", icon)},
               {"SelectEff",   effect},
               {"HoverEff",    effect},
               {"DisHoverEff", effect},
               {"HoverEffX",   hover_x},
               {"HoverEffZ",   hover_z}} +
         // The four special effects: the star at which each becomes active, and its text.
         NumberedFields({"BuffEffStar", "BuffEffStr"}, 1,
                        {{3, "STR_HUNDRED_WEAPON_1_BUFF_1"},
                         {3, "STR_HUNDRED_WEAPON_1_BUFF_2"},
                         {6, Concat("STR_HUNDRED_WEAPON_", number, "_BUFF_3")},
                         {8, Concat("STR_HUNDRED_WEAPON_", number, "_BUFF_4")}});
}
// clang-format on

Table ScoreRow(int low, int high, int score) { return {{"low", low}, {"high", high}, {"score", score}}; }

Table LevelLimits(std::initializer_list<Literal> limits) {
  return Table{{"Amount", limits.size()}} + ListFrom(0, limits);
}

// One look for each kind and effect level.
Table LookEffects(Cell levels) {
  Table effects;
  for (const Look& look : kLooks) {
    for (int level = 0; level < levels; ++level) {
      effects.Set(look.kind * 10 + level, Concat(kClassOneEffectWord, "_", look.word, "lv", level + 1));
    }
  }
  return effects;
}

Table Placement(int x, int y, Cell scale, int rotate_x, int rotate_z) {
  return Point(x, y) +
         Table{{"scale", scale}, {"oblique", 0}, {"rotatex", rotate_x}, {"rotatey", 0}, {"rotatez", rotate_z}};
}

Table LookPlacements() {
  Table placements;
  for (const Look& look : kLooks) {
    placements.Set(Concat(kClassOneEffectWord, "_", look.word), Placement(60, look.y, 1.5, 180, 45));
  }
  return placements;
}

// clang-format off
// The weapon that a dialog shows. Its rotations are radians, with 3.14 for half a turn.
Table ShownWeapon(int x, Cell rotate_x, Cell rotate_y) {
  return {{"Eff_Offset_X", x},        {"Eff_Offset_Y", 250},      {"Eff_Scale", 2.5},
          {"Eff_Rotate_X", rotate_x}, {"Eff_Rotate_Y", rotate_y}, {"Eff_Rotate_Z", 0}};
}

Table Dialogs() {
  const Table workbench = ShownWeapon(348, 3.14, -0.75) + Table{{"ChgDlgEffOffsetX", 840}, {"ChgDlgEffOffsetY", 290}};
  return {
      {"DlgHundredWeaponsShow", {
          {"Dummy_Percent", 150}, {"Dummy_X", 396}, {"Dummy_Y", 530}, {"Dummy_RX", -15}, {"RotateAngle", 10},
          {"ShowMount", false}, {"ShowWing", true}, {"ShowTitle", false},
          {"PickEff", "100wp_xxrightxz"}, {"EquipAni", "100Weapons_zhuangbeijb"}}},
      {"DlgHundredWeaponImprove", workbench + Table{
          {"PrgEffOffsetX", 850}, {"PrgEffOffsetY", 428},
          {"BuffEnableColor", "0xfffff2b8"}, {"BuffDisableColor", "0xff9c927f"},  // texts, unlike the colours below
          {"PrgAnimateTime", 1000}, {"UpLevTime", 700}}},
      {"DlgHundredWeaponBaptize", workbench + Table{
          {"AttrSingleEffX", -244}, {"AttrSingleEffY", 66},
          {"AttrAddColor", 0xff64d047}, {"AttrSubColor",   0xffff0000},
          {"EnoughColor",  0xffffffff}, {"NotEnoughColor", 0xffff0000},
          {"PrgAnimateTime", 2000}}},
      {"DlgHundredWeaponsMain", ShownWeapon(478, 0, 0) + Table{{"TopEffX", 460}, {"TopEffY", 313}}},
      {"DlgHundredWeaponsTips", {{"ScoreUpY", 0}}},
      {"Index2Type", ListFrom(0, {450, 420, 480, 490, 440, 481, 430, 410, 460})},  // the kinds in the screens' order
      {"DlgHundredWeaponsBtn", {
          {"Effect0", "100weaponrukou1"}, {"Effect1", "100weaponrukou2"}, {"Effect2", "100weaponrukou3"},
          {"Effect3", "100weaponrukou4"}, {"Effect4", "100weaponrukou5"}, {"Effect5", "100weaponrukou5"}}}};
}

struct Tables {
  // The rates are per ten thousand: "Main" for the main weapon soul, "Other" for the rest.
  Table HundredWeapons_BaseInfo = {{"MaxStar", kMaxStar},
                                   {"BaptizeNormalType", 3321107}, {"BaptizeHightType", 3321108},
                                   {"MainScoreRate",       10000}, {"OtherScoreRate",       200},
                                   {"MainAttrRate",        10000}, {"OtherAttrRate",        200}};

  Table HundredWeapons_Weapon_Info = {
      //                                    n  name  icon  effect          x    z
      {HUNDRED_WEAPON_SINGLE_BLADE,  Weapon(1, "ZZ", 410, "100wp_daoxz",  129, 129)},
      {HUNDRED_WEAPON_SWORD,         Weapon(2, "SP", 420, "100wp_jianxz", 130, 130)},
      {HUNDRED_WEAPON_HOOK,          Weapon(3, "DH", 430, "100wp_gouxz",  131, 127)},
      {HUNDRED_WEAPON_SCOURGE,       Weapon(4, "ZC", 440, "100wp_bianxz", 130, 130)},
      {HUNDRED_WEAPON_SINGLE_AXE,    Weapon(5, "KN", 450, "100wp_fuxz",   127, 152)},
      {HUNDRED_WEAPON_SINGLE_HAMMER, Weapon(6, "HM", 460, "100wp_chuixz", 130, 149)},
      {HUNDRED_WEAPON_CUDGEL,        Weapon(7, "SY", 480, "100wp_gunxz",  126, 145)},
      {HUNDRED_WEAPON_PESTLE,        Weapon(8, "SG", 481, "100wp_chuxz",  126, 131)},
      {HUNDRED_WEAPON_DAGGER,        Weapon(9, "LY", 490, "100wp_bsxz",   130, 130)}};

  // By attribute type: the star, then 1 life, 2 physical attack, 3 physical defence, 4 magic defence.
  Table hundredweapons_score =
      Table{{kStarType, ByRule(1, kMaxStar, [](int star) { return ScoreRow(star, star, 1000 * star); })}} +
      SameFor(1, 4, List({ScoreRow(1, 1, 500)}));

  // By effect level: the score at which that level ends. Nine levels at most: a look's name ends in one digit.
  Table WeaponEffectLev = LevelLimits({1500, 5000, 10000, 14900, 99900});

  Table WeaponProfEffect = LookEffects(WeaponEffectLev["Amount"]);  // by kind * 10 + effect level
  Table WeaponEffect = LookPlacements();  // by the look effect's name without its "lv" and digit

  // The kinds of buttons 1 to 9, then the request ids by kind. Button and key 0 stand for the overall list.
  Table RankingList = Table{{"ShowCount", 10}} + List({410, 420, 430, 440, 450, 460, 480, 481, 490}) + Records(
             {   "Rank", "Role"},
      {{  0, {120000000,      2}},
       {410, {120000001,      3}},
       {420, {120000002,      4}},
       {450, {120000003,      5}},
       {460, {120000004,      6}},
       {430, {120000005,      7}},
       {440, {120000006,      8}},
       {481, {120000007,      9}},
       {490, {120000008,     10}},
       {480, {120000009,     11}}});

  // The skill panel opens at a number of collected weapons, the other two at the highest star among them.
  Table DlgOpen = {{"WeaponsSkill", 2}, {"WeaponsShow", 3}, {"WeaponsRank", 4}};

  // By the server's skill-group type. A group unlocks at a number of collected weapons.
  Table SkillType = Records(
           {"unlocknum", "ani"},
      {{1, {          1, ""}},
       {2, {          3, "100Weapons_WZ_sanshenbian"}},
       {3, {          5, "100Weapons_WZ_wqgy"}},
       {4, {          7, "100Weapons_WZ_tjsb"}},
       {5, {          9, "100Weapons_WZ_wrgz"}}});

  // By the server's combination type.
  Table SkillRecommend = Records(
           {"img",               "text"},
      {{1, {"100Weapons_zhqjp",  "千军破"_gbk}},
       {2, {"100Weapons_ZHhts",  "回天术"_gbk}},
       {3, {"100Weapons_zhzwl",  "征万里"_gbk}},
       {4, {"100Weapons_zhzqk",  "转乾坤"_gbk}},
       {5, {"100Weapons_zhzwx",  "战无限"_gbk}},
       {6, {"100Weapons_ZHhxck", "虎啸长空"_gbk}},
       {7, {"100Weapons_zhqsjr", "千伤绝刃"_gbk}},
       {8, {"100Weapons_zhtdwj", "天地无极"_gbk}},
       {9, {"100Weapons_ZHpscq", "破碎苍穹"_gbk}}});

  Table RankingListInfo = {
      // What is drawn of the role: helmet, armour, right weapon and its coat, left weapon and its coat, mount, wings,
      // title, status.
      {"RoleShow", "1-1-1-1-1-1-0-1-1-0"},
      {"BattleLev", 400}, {"MountLev", 12}, {"WingType", 204009},
      {"DummyOffsetX", 775}, {"DummyOffsetY", 400}, {"ObjScale", 250}, {"ObjEffectOffsetY", 25}, {"TitleOffsetY", -180},
      {"RankLimit", 10}, {"RankSearchX", 460}, {"RankSearchY", 10},
      // The rows are keyed by the number of lists on which the character holds the place "Lev".
      {"RankEffect", Table{{"ListOffsetX", 484}, {"ListOffsetY", 0}, {"ListOffsetZ", 270}, {"Lev", 1}} +
                     ByRule(1, 9, [](int lists) { return Concat("100weaponlv", (lists + 1) / 2); })}};

  // The skill-combination screen: its character model, its five weapon slots and its tips.
  Table DummyInfo = {{"OffsetX", 400}, {"OffsetY", 450}, {"ZoomPercent", 250}, {"RotateX", -15}};
  Table SelctWeaponEffect =
      ListFrom(0, {Point(500, 290), Point(360, 310), Point(640, 310), Point(220, 330), Point(780, 330)});
  Table TipsInfo = {{"ChangeTipsTime", 5000},
                    {"DelayShowTime",  3000},
                    {"100wp_zhjh",     Point(850, 90)},                 // a combination becomes active
                    {"100wp_xxadd",    Placement(460, 196, 1, 0, 0)}};  // an empty weapon slot

  Table HundredWeapons_Dlg_Info = Dialogs();

  // The entry button, by the number of collected weapons.
  Table Main_Btn_Ani = ListFrom(0, {"100Weapons_Main1Btn", "100Weapons_Main1Btn", "100Weapons_Main2Btn",
                                    "100Weapons_Main3Btn", "100Weapons_Main4Btn", "100Weapons_Main5Btn"});
};

// What the client pushes in.
struct State {
  // The floating weapons of all dialogs: amplitude, duration of one up-and-down, and the current offset.
  Table HW_Animate = {{"moveLength", 20}, {"moveTime", 4000}, {"moveX", 0}, {"moveY", 0}};

  bool HW_BigUI = true;  // Only recorded: no operation reads it.
};
// clang-format on

Cell WeaponScore(const Tables& t, Cell star, Cell code1, Cell code2, Cell code3) {
  const auto score = [&](Cell code) { return WeaponAttributeScore(t.hundredweapons_score, code); };
  return score(star) + score(code1) + score(code2) + score(code3);
}

Cell RowOfNextLimit(Cell limits, Cell score) {
  return FirstRow(limits, 0, limits["Amount"] - 1, [&](Cell limit) { return score < limit; });
}

Cell EffectLevel(Cell limits, Cell score) {
  return score.IsNumber() ? RowOfNextLimit(limits, score).Or(limits["Amount"] - 1) : kNil;
}

// All looks of a kind share one placement, which is kept under their name less its last three bytes.
Cell PlacementOfLook(const Tables& t, Cell look_effect) {
  constexpr std::size_t kLevelSuffixSize = 3;
  const std::string_view name = look_effect.AsText().value_or("");
  return name.size() < kLevelSuffixSize ? kNil : t.WeaponEffect[name.substr(0, name.size() - kLevelSuffixSize)];
}

Cell AtRate(const Tables& t, Cell value, Cell rate_name) {
  return Ceil(value * t.HundredWeapons_BaseInfo[rate_name] / 10000);
}

// Each term is rounded up on its own.
Cell AbilityScore(const Tables& t, Cell main_score, Cell other_score) {
  return AtRate(t, main_score, "MainScoreRate") + AtRate(t, other_score, "OtherScoreRate");
}

// Only the boolean true marks the main weapon soul; the number 1 does not.
Cell AttributeBonus(const Tables& t, Cell value, Cell is_main) {
  return AtRate(t, value, is_main.AsBoolean() == true ? "MainAttrRate" : "OtherAttrRate");
}

// The images count from 0 weapons, and the last one stands for any more.
Cell EntryButton(Cell images, Cell weapons) {
  const Cell last_row = Cell(images.Fields().size()) - 1;
  return images[weapons >= last_row ? last_row : weapons];
}

// A full turn is taken as 6.28, so one up-and-down lasts a little longer than moveTime.
void MoveFloatingWeapons(Table& animation, Cell time) {
  const auto angle = (time / animation["moveTime"] * 6.28).AsFraction();
  if (!angle || !IsFinite(*angle)) return;
  animation.Set("moveX", 0);
  animation.Set("moveY", Floor(animation["moveLength"] * std::sin(*angle)));
}

// A drag of 80 pixels is half a turn. Rounding comes last, so just short of a full turn gives 360, not 0.
Cell DraggedAngle(Cell start_angle, Cell start_x, Cell x) {
  return Ceil((start_angle + (x - start_x) * 180 / 80) % 360);
}

// Keeps WeaponEffect, RankingList, DlgOpen, SkillType, SkillRecommend, RankingListInfo, SelctWeaponEffect and TipsInfo.
void Unload(Tables& t, State& state) {
  Drop(t.HundredWeapons_Weapon_Info, t.HundredWeapons_BaseInfo, t.hundredweapons_score, t.WeaponEffectLev,
       t.WeaponProfEffect, t.HundredWeapons_Dlg_Info, t.Main_Btn_Ani, t.DummyInfo, state.HW_Animate);
}

}  // namespace

Cell WeaponAttributeScore(Cell scores, Cell code) {
  if (!code.IsNumber()) return kNil;
  const Cell type = FloorDivide(code, 10000);
  const Cell value = code % 10000;
  const Cell rows = scores[type];
  const Cell last = Length(rows);
  if (code == 0 || last == 0) return 0;
  const auto holds_value = [&](Cell row) { return value.IsBetween(row["low"], row["high"]); };
  const Cell score = FirstEntry(rows, holds_value).Or(rows[last])["score"];
  return type == kStarType ? score : FloorDivide(value * score, 100);
}

void HundredWeapons(Module& module) {
  module.Name("HundredWeapons");
  auto& t = module.Own<Tables>();
  auto& state = module.Own<State>();
  module.Publish("GetWeaponInfo", [&](Arg kind, Arg field, Arg fallback) {
    return t.HundredWeapons_Weapon_Info[kind][field].Or(fallback);
  });
  module.Publish("GetInfo", [&](Arg field, Arg fallback) { return t.HundredWeapons_BaseInfo[field].Or(fallback); });
  module.Publish("GetWeaponScore",
                 [&](Arg star, Arg code1, Arg code2, Arg code3) { return WeaponScore(t, star, code1, code2, code3); });
  module.Publish("GetEffectLevByScore", [&](Arg score) { return EffectLevel(t.WeaponEffectLev, score); });
  module.Publish("GetNextEffLevScore",
                 [&](Arg score) { return t.WeaponEffectLev[RowOfNextLimit(t.WeaponEffectLev, score)].Or(0); });
  module.Publish("GetWeaponProfEffect", [&](Arg look_id) { return t.WeaponProfEffect[look_id]; });
  module.Publish("GetWeaponEffectInfo",
                 [&](Arg look_effect, Arg field) { return PlacementOfLook(t, look_effect)[field]; });
  module.Publish("GetAbilityScore",
                 [&](Arg main_score, Arg other_score) { return AbilityScore(t, main_score, other_score); });
  module.Publish("GetRealAttrAddVal", [&](Arg value, Arg is_main) { return AttributeBonus(t, value, is_main); });
  module.Publish("GetRankingList", [&](Arg key) { return t.RankingList[key].Or(0); });
  module.Publish("GetRankingListQuery", [&](Arg kind, Arg field) { return t.RankingList[kind][field].Or(0); });
  module.Publish("GetDlgOpenCondition", [&](Arg panel) { return t.DlgOpen[panel]; });
  module.Publish("GetSkillTypeInfo", [&](Arg group, Arg field) { return t.SkillType[group][field]; });
  module.Publish("GetSkillRecommendName",
                 [&](Arg combination, Arg field) { return t.SkillRecommend[combination][field]; });
  module.Publish("Unload", [&] { Unload(t, state); });

  module.Publish("GetRankingListInfo", [&](Arg key, Arg fallback) { return t.RankingListInfo[key].Or(fallback); });
  module.Publish("GetRankingListInfoEx",
                 [&](Arg key, Arg field, Arg fallback) { return t.RankingListInfo[key][field].Or(fallback); });
  module.Publish("GetChangeTipsTime", [&] { return t.TipsInfo["ChangeTipsTime"]; });
  module.Publish("GetDelayUpdateHeroShow", [&] { return t.TipsInfo["DelayShowTime"]; });
  module.Publish("GetDummyInfo", [&](Arg field) { return t.DummyInfo[field]; });
  module.Publish("GetSelctWeaponEffect", [&](Arg slot, Arg axis) { return t.SelctWeaponEffect[slot][axis]; });
  module.Publish("GetTipsInfo", [&](Arg effect, Arg field) { return t.TipsInfo[effect][field]; });
  module.Publish("GetDlgInfo", [&](Arg dialog, Arg field, Arg fallback) {
    return t.HundredWeapons_Dlg_Info[dialog][field].Or(fallback);
  });
  module.Publish("GetMainBtnAni",
                 [&](Arg weapons) { return EntryButton(t.Main_Btn_Ani, weapons).Or("100Weapons_Main1Btn"); });
  module.Publish("UpdateAnimate", [&](Arg /*dialog*/, Arg time) { MoveFloatingWeapons(state.HW_Animate, time); });
  module.Publish("GetAnimateInfo",
                 [&](Arg /*dialog*/, Arg field, Arg fallback) { return state.HW_Animate[field].Or(fallback); });
  module.Publish("GetRotateAngle",
                 [](Arg start_angle, Arg start_x, Arg x) { return DraggedAngle(start_angle, start_x, x); });
  module.Publish("SetBigUI", [&](Arg is_big) { state.HW_BigUI = is_big.IsSet(); });
}

}  // namespace gamecfg::ini
