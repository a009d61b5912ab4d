// The battle-power PK: its four bands with their daily bouts and prizes, and the way to the sign-up NPC. It tells
// passion servers from all others; new servers have no variant of their own.

#include "frame/module.h"
#include "ini/contests/contest.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // By band.
  Table BeginTime   = List({"10:45",    "15:45",      "19:45",      "21:45"});
  Table BattleRange = List({"0-300 BP", "301-375 BP", "376-450 BP", "451+ BP"});
  Table PKDesc      = List({"<color=0xfbec8a>300- BP: </color><color=0xb3b3b2>10:45 - 11:00</color>",
                            "<color=0xfbec8a>301-375 BP: </color><color=0xb3b3b2>15:45 - 16:00</color>",
                            "<color=0xfbec8a>376-450 BP: </color><color=0xb3b3b2>19:45 - 20:00</color>",
                            "<color=0xfbec8a>451+ BP: </color><color=0xb3b3b2>21:45 - 22:00</color>"});

  // The whole schedule: the number of pages, and their texts from 1.
  Table AllPKDesc = {{"page", 1},
                     {1, "<color=0xffc38963>300- BP:</color> 10:45 - 11:00\n \n \n"
                         "<color=0xffc38963>301-375 BP:</color> 15:45 - 16:00\n \n \n"
                         "<color=0xffc38963>376-450 BP:</color> 19:45 - 20:00\n \n \n"
                         "<color=0xffc38963>451+ BP:</color> 21:45 - 22:00\n \n \n"}};

  // By band: at most four prizes, counted from 1.
  Table Reward = SameFor(1, kBandCount, Records(
           {"ItemType", "Num", "Mono"},
      {{1, {   3327104,     1,      0}},
       {2, {    723700,     1,      0}},
       {3, {    725126,     1,      0}}}));
  Table RewardPassion = Reward;

  Table AutoRunTarget = {{0, SignUpTarget( 1002, 456, 291, 4990)},
                         {1, SignUpTarget(10364, 295, 141, 4990)}};  // on passion servers
};
// clang-format on

// Stricter than BattlePowerBand: a value outside these ranges, or a fraction between two of them, has no band.
Cell ClosedBand(Cell battle_power) {
  if (battle_power.IsBetween(0, 300)) return 1;
  if (battle_power.IsBetween(301, 375)) return 2;
  if (battle_power.IsBetween(376, 450)) return 3;
  return battle_power.IsBetween(451, 999999) ? 4 : kNil;
}

Cell PrizesOf(const Tables& t, const Module& module, Cell band) {
  return (IsPassionServer(module) ? t.RewardPassion : t.Reward)[band];
}

void Unload(Tables& t) {
  Drop(t.BeginTime, t.BattleRange, t.PKDesc, t.AllPKDesc, t.Reward, t.RewardPassion, t.AutoRunTarget);
}

}  // namespace

void BattlePK(Module& module) {
  module.Name("BattlePK");
  auto& t = module.Own<Tables>();
  module.Publish("GetIndexByBattle",
                 [](Arg battle_power, Arg fallback) { return ClosedBand(battle_power).Or(fallback); });
  module.Publish("GetBeginTimeByIndex", [&](Arg band, Arg fallback) { return t.BeginTime[band].Or(fallback); });
  module.Publish("GetBattleRangeByIndex", [&](Arg band, Arg fallback) { return t.BattleRange[band].Or(fallback); });
  module.Publish("GetPKDescByIndex", [&](Arg band, Arg fallback) { return t.PKDesc[band].Or(fallback); });
  module.Publish("GetAllPKInfo", [&](Arg key, Arg fallback) { return t.AllPKDesc[key].Or(fallback); });
  module.Publish("GetRewardNum",
                 [&](Arg band, Arg fallback) { return LengthIfPresent(PrizesOf(t, module, band)).Or(fallback); });
  module.Publish("GetReward", [&](Arg band, Arg prize, Arg field, Arg fallback) {
    return PrizesOf(t, module, band)[prize][field].Or(fallback);
  });
  module.Publish("GetAutoRunTargetInfo", [&](Arg field, Arg fallback) {
    return t.AutoRunTarget[IsPassionServer(module) ? 1 : 0][field].Or(fallback);
  });
  module.Publish("Unload", [&] { Unload(t); });
  module.PublishWithNothingBehind("GetRewardByBattle");
}

}  // namespace gamecfg::ini
