// The help texts that dialogs show.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// One combination of chi attributes that a tip recommends.
struct Combination {
  const char* heading;
  const char* attributes;
  const char* serves;
  const char* advantage;
  const char* disadvantage;
};

// An indented title, then a block for each combination.
[[maybe_unused]] std::string ChiTip(const char* title, std::initializer_list<Combination> combinations) {
  std::string tip(77, ' ');
  tip.append("<color=0xFFDCD1C2>").append(title).append("</color>");
  for (const Combination& combination : combinations) {
    tip.append("\n<color=0xFF11F400>").append(combination.heading).append("</color>");
    tip.append("\nAttributes: ").append(combination.attributes);
    tip.append("\nServes in: ").append(combination.serves);
    tip.append("\nAdvantage: ").append(combination.advantage);
    tip.append("\nDisadvantage: ").append(combination.disadvantage);
  }
  return tip;
}

// clang-format off
// Starter data: the wording of the chi tips of classes 1 and 2.
Table StarterTips() {
  return {
      {58801, ChiTip("Recommended Chi Attributes",
                     {{"Offence", "Attack, Critical Hit", "Duels",        "High damage",   "Little protection"},
                      {"Balance", "Attack, Life",         "Daily quests", "No weak spot",  "No strong one"}})},
      {58802, ChiTip("Recommended Chi Attributes",
                     {{"Defence", "Life, Defence",        "Team battles", "Hard to kill",  "Low damage"},
                      {"Counter", "Defence, Attack",      "Duels",        "Steady damage", "Slow to win"}})}};
}

struct Tables {
  // By dialog id, or by a key that the client builds: the chi-training window's 588 and a two-digit profession class.
  // A row is {id, "text"} or {id, ChiTip(...)}.
  Table Tip = Table{} + FillGaps(StarterTips());
};
// clang-format on

}  // namespace

void Help(Module& module) {
  module.Name("Help");
  auto& t = module.Own<Tables>();
  module.Publish("GetTip", [&](Arg id) { return t.Tip[id].Or(""); });
}

}  // namespace gamecfg::ini
