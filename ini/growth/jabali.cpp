// The tailed-beast coat, which takes one of nine forms and is levelled up with materials. Positions are in pixels.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
Table TailedForm(int tails) {
  return {{"Name",         Concat("STR_JABALI_COAT_NAME_", tails)},
          {"PicAni",       Concat("Jabali_", tails, "tailPic")},
          {"ModelAni",     Concat("Jabali_", tails, "tailBg")},
          {"BattleAni",    Concat("Jabali_", tails, "tailBattleBoxPic")},
          {"RuneBtnAni",   Concat("Jabali_", tails, "tailShinmonPic")},
          {"RuneBgAni",    Concat("Jabali_", tails, "tailShinmonbg")},
          {"ActiveEffect", Concat("Jabali_show", tails)},
          {"PlayerEffect", Concat("_p_31_jabali_vb", tails)}};
}

// Form 0 is no tailed-beast coat, and form 10 is not opened yet. Forms 1 and 5 each spell one name differently.
Table Forms() {
  return ByRule(1, 9, TailedForm) + Table{
      { 0, {{"BattleAni", "Jabali_1tailBattleBoxPic"}, {"BattleOffX", 0}, {"BattleOffY", 0},
            {"RuneBtnAni", "Fuwens_ZbfuwenPic"}, {"RuneBgAni", ""}}},
      { 1, TailedForm(1) + Table{{"Look", 46450}, {"ActiveEffect", "Jabali_show"}}},
      { 5, TailedForm(5) + Table{{"BattleAni", "Jabali_5tailBattleBoxnPic"}}},
      {10, {{"Name", "STR_JABALI_COAT_NAME_CLOSE"}, {"PicAni", "Jabali_NotOpenPic"},
            {"ModelAni", ""}, {"BattleAni", ""}, {"RuneBtnAni", ""}, {"RuneBgAni", ""}}}};
}

struct Tables {
  // The materials, and the experience that each gives.
  Table ViceItem = ListFrom(0, {3009100, 3009101, 3009102, 3009103, 3009104});
  Table ViceItemExp = {{3009100, 100}, {3009101, 300}, {3009102, 1000}, {3009103, 3000}, {3009104, 10000}};

  // By star tier: the highest star level in it. Higher levels make up one more tier.
  Table TierTopStar = ListFrom(0, {1, 3, 6});

  // The level-up show by star tier, and the pacing of the use button.
  Table UpgradeShow = Records(
           {"Effect",         "LevTime", "ExpTime"},
      {{0, {"Jabali_star1",          50,         5}},
       {1, {"Jabali_star2-3",        20,         2}},
       {2, {"Jabali_star4-6",        10,         1}},
       {3, {"Jabali_star7",           1,         1}}}) + Table{
      {"TimeTips",     3000},   // milliseconds between two messages about the experience gained
      {"TimeUse",       500},   // milliseconds between two uses while the button is held
      {"TimeUseCount",    3},   // after this many uses,
      {"TimeUseNum",      5}};  // each spends this many materials

  // "Default" holds the values of every form that lacks its own.
  Table JabaliLookFace = Forms() + Table{
      {"EffectIntervalTime", 10000},  // milliseconds
      {"LookX", 180}, {"LookY", 345}, {"LookScale", 105},
      {"Amount", 10},
      {"Default", {{"BattleOffX", -9}, {"BattleOffY", -7}, {"RuneBgOffX", -90}, {"RuneBgOffY", -80}}}};

  Table JabaliAttr = {{"ActiveColor", 0xFF00FF00}, {"UnActiveColor", 0xFFFF0000}, {"TipsColor", 0xFFFFFFFF},
                      {"PreviewBtnAni", "Jabali_PreviewPic"}, {"UseBtnAni", "Jabali_SIllusionBtn"}};

  // The beast's damage numbers.
  Table JabaliHurtShow = {{"HurtShowPosX", 0}, {"HurtShowPosY", 30}, {"HurtShowSize", 15}};
};
// clang-format on

Cell StarTier(Cell top_stars, Cell star) {
  if (!star.IsNumber()) return kNil;
  int tier = 0;
  while (star > top_stars[tier]) ++tier;  // The last tier has no top star, which ends the loop.
  return tier;
}

Cell FormField(Cell looks, Cell form, Cell field) { return looks[form][field].Or(looks["Default"][field]); }

}  // namespace

void Jabali(Module& module) {
  module.Name("Jabali");
  auto& t = module.Own<Tables>();
  module.Publish("GetViceItem", [&](Arg row) { return t.ViceItem[row]; });
  module.Publish("GetViceItemExp", [&](Arg material) { return t.ViceItemExp[material]; });
  module.Publish("GetUpgradeShow",
                 [&](Arg star, Arg field) { return t.UpgradeShow[StarTier(t.TierTopStar, star)][field]; });
  module.Publish("GetUpgradeShowTime", [&](Arg key) { return t.UpgradeShow[key]; });
  module.Publish("GetJabaliLookFace", [&](Arg form, Arg field, Arg fallback) {
    return FormField(t.JabaliLookFace, form, field).Or(fallback);
  });
  module.Publish("GetJabaliLookFaceMount", [&](Arg key) { return t.JabaliLookFace[key]; });
  module.Publish("GetJabaliAttrData", [&](Arg key) { return t.JabaliAttr[key]; });
  module.Publish("GetJabaliHurtShow", [&](Arg key) { return t.JabaliHurtShow[key]; });
  // Keeps ViceItemExp, TierTopStar and JabaliAttr.
  module.PublishInTableOnly("Unload", [&] { Drop(t.ViceItem, t.UpgradeShow, t.JabaliLookFace, t.JabaliHurtShow); });
}

}  // namespace gamecfg::ini
