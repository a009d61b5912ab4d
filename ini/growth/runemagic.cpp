// The names and descriptions of the runes' passive skills. In these texts "~" stands for a blank.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// Starter data: the wording, with its names of class, path and skills. The figures are the skill's own.
Table CounterattackSkill(int damage_cap_bonus) {
  return {{"name", "Keen~Counter"},
          {"desc", Concat("For~the~Guard~class:~raises~the~counterattack~chance~to~20%~and~the~damage~cap~by~",
                          damage_cap_bonus, "~(requires~the~Guard~rebirth~path~and~the~Counterattack~skill).")}};
}

// clang-format off
struct Tables {
  // By the passive-skill type in the first magic field of a rune's item type. The last two digits are the level.
  Table RuneStatusSkill =
      Table{{4021401, CounterattackSkill(9000)}} +
      ByRule(4021402, 4021410, [](int type) { return CounterattackSkill(10000 + 500 * (type - 4021402)); });
};
// clang-format on

}  // namespace

void RuneMagic(Module& module) {
  module.Name("RuneMaigc");  // The client calls it by this spelling.
  auto& t = module.Own<Tables>();
  module.Publish("GetStatusInfo",
                 [&](Arg skill, Arg field, Arg fallback) { return t.RuneStatusSkill[skill][field].Or(fallback); });
  module.Publish("Unload", [&] { Drop(t.RuneStatusSkill); });
}

}  // namespace gamecfg::ini
