// The effects and icons of the skill panel.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// Serves both as the row for class 1 and as the fallback in GetAttackImg, so a change here reaches
// both.
constexpr Cell kNormalAttackIcon = "MainUI_MainNoSkillPic";

// clang-format off
struct Tables {
  // Effects and icons by use, and the normal-attack icon by profession class.
  Table NewSkillEffect = {{"LevUp",           "ygskill_up"},
                          {"Click",           "yaogan_xcrdj"},
                          {"XPTrigger",       "yaogan_xpcfXP"},
                          {"XPInsertHint",    "ygskill_xqtsd"},
                          {"XPInsertSuc",     "ygskill_xqd"},
                          {"SkillInsertHint", "ygskill_xqtsx"},
                          {"SkillInsertSuc",  "ygskill_xqx"},
                          {"SkillCD",         "skill_cdwc"},
                          {"SkillMask",       "Image1"},
                          {1,                 kNormalAttackIcon},
                          {"SkillEquip",      "skill_skillzhuangpic"},
                          {"SkillLock",       "skill_skillsuopic"},
                          {"SkillAdd",        "skill_skilljiapic"}};
};
// clang-format on

}  // namespace

void NewSkill(Module& module) {
  module.Name("NewSkill");
  // The lambdas below capture this reference and run after the function returns, so the tables
  // must belong to the module, not to this scope.
  auto& t = module.Own<Tables>();
  module.Publish("GetEffectName", [&](Arg key) { return t.NewSkillEffect[key]; });
  // Class 1 finds its own row; class 5, say, has none and gets the fallback. Effect names share
  // the table, so "LevUp" passed here would answer "ygskill_up".
  module.Publish("GetAttackImg", [&](Arg pro_sort) { return t.NewSkillEffect[pro_sort].Or(kNormalAttackIcon); });
  module.Publish("Unload", [&] { Drop(t.NewSkillEffect); });
}

}  // namespace gamecfg::ini
