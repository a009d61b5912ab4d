// The awakening quest, whose last mission opens the hundred-weapons collection, and the show of newly won skills.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // The rebirths and the level that the quest asks for, its missions (it has only one), and the comic that it shows.
  Table AwakeInfo = {{"Mete", 2}, {"Level", 100},
                     {"FirstMissionID", 4177}, {"FinalMissionID", 4177},
                     {"CartoonIndex", 1}};

  // In milliseconds. Keep Interval at TotalTime or more, or two skill drops overlap.
  Table NewSkill = {{"TotalTime", 1000}, {"Interval", 1500}};
};
// clang-format on

}  // namespace

void WarriorAwake(Module& module) {
  module.Prefix("WarriorAwake");
  auto& t = module.Own<Tables>();
  module.Publish("GetAwakeInfo", [&](Arg field) { return t.AwakeInfo[field]; });
  module.Publish("GetNewSkillInfo", [&](Arg field) { return t.NewSkill[field]; });
  // Keeps NewSkill.
  module.Publish("Unload", [&] { Drop(t.AwakeInfo); });
}

}  // namespace gamecfg::ini
