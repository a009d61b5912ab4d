// The names and descriptions of the runes' passive skills. In these texts "~" stands for a blank.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The counterattack skill at its ten levels, which differ only in how far they raise the damage cap.
Table CounterattackLevels(Cell words) {
  const Table cap = ListFrom(4021401, {9000, 10000, 10500, 11000, 11500, 12000, 12500, 13000, 13500, 14000});
  Table levels;
  for (const auto& [type, bonus] : cap.Fields()) {
    const Value desc =
        Concat("For~the~", words["class"], "~class:~raises~the~counterattack~chance~to~20%~and~the~damage~cap~by~",
               bonus, "~(requires~the~", words["path"], "~rebirth~path~and~the~", words["skill"], "~skill).");
    levels.Set(type, {{"name", words["name"]}, {"desc", desc}});
  }
  return levels;
}

// Starter data: the names in the counterattack skill's texts.
Table StarterCounterattackWords() {
  return {{"name", "Keen~Counter"}, {"class", "Guardian"}, {"path", "Guardian"}, {"skill", "Counterattack"}};
}

// clang-format off
struct Tables {
  // The counterattack skill's name, the class that it serves, and the rebirth path and the skill that it requires.
  Table CounterattackWords = Table{{"name", kNil}, {"class", kNil}, {"path", kNil}, {"skill", kNil}} +
      FillGaps(StarterCounterattackWords());

  // By the passive-skill type in the first magic field of a rune's item type. The last two digits are the level.
  // No other skill has rows yet; one reads {4021501, {"Its~name", "Its~description."}}.
  Table RuneStatusSkill = Records(
      {"name", "desc"},
      {}) +
      FillGaps(CounterattackLevels(CounterattackWords));
};
// clang-format on

}  // namespace

void RuneMagic(Module& module) {
  module.Name("RuneMaigc");  // The client calls it by this spelling.
  auto& t = module.Own<Tables>();
  module.Publish("GetStatusInfo",
                 [&](Arg skill, Arg field, Arg fallback) { return t.RuneStatusSkill[skill][field].Or(fallback); });
  module.Publish("Unload", [&] { Drop(t.CounterattackWords, t.RuneStatusSkill); });
}

}  // namespace gamecfg::ini
