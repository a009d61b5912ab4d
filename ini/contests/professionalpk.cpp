// The class PK: the prizes of each level band, and the way to the sign-up NPC.

#include "frame/module.h"
#include "ini/contests/contest.h"

namespace gamecfg::ini {
namespace {

// Each prize is its item type, its count and its gift flag.
Table Prizes(std::initializer_list<PrizeItem> items) { return PrizeList("RewardNum", 1, items); }

// clang-format off
Table Rewards() {
  const Table bands = {{1, Prizes({{3307012, 1, 0}, {3327105, 1, 0}})},
                       {2, Prizes({{3307013, 1, 0}, {3327105, 1, 0}})},
                       {3, Prizes({{3307014, 1, 0}, {3327105, 1, 0}})},
                       {4, Prizes({{3307015, 1, 0}, {3327105, 1, 0}})}};
  const Table usual   = bands + Table{{"AutoRunTarget", SignUpTarget( 1002, 452, 291, 662)}};
  const Table passion = bands + Table{{"AutoRunTarget", SignUpTarget(10364, 308, 141, 662)}};
  return ByServerKind(usual, usual, passion);
}

struct Tables {
  // By server kind and level band: `RewardNum` prizes, counted from 1.
  Table Reward = Rewards();

  // The icons' "x,y,w,h", by the number of prizes shown and then by place. Unlike the prizes, places count from 0.
  Table RewardPositonInfo = {
      {1, ListFrom(0, {"429,388,54,54"})},
      {2, ListFrom(0, {"280,388,54,54", "370,388,54,54"})},
      {3, ListFrom(0, {"250,388,54,54", "320,388,54,54", "390,388,54,54"})},
      {4, ListFrom(0, {"330,388,54,54", "394,388,54,54", "454,388,54,54", "515,388,54,54"})},
      {5, ListFrom(0, {"304,388,54,54", "369,388,54,54", "429,388,54,54", "489,388,54,54", "569,388,54,54"})}};
};
// clang-format on

}  // namespace

void ProfessionalPK(Module& module) {
  module.Name("ProfessionalPK");
  auto& t = module.Own<Tables>();
  module.Publish("GetLevel", [](Arg level) { return LevelBand(level); });
  module.Publish("GetRewardNum", [&](Arg band) { return t.Reward[ServerKind(module)][band]["RewardNum"]; });
  module.Publish("GetReward",
                 [&](Arg band, Arg prize, Arg field) { return t.Reward[ServerKind(module)][band][prize][field]; });
  module.Publish("GetAutoRunTargetInfo", [&](Arg field, Arg fallback) {
    return t.Reward[ServerKind(module)]["AutoRunTarget"][field].Or(fallback);
  });
  module.Publish("GetPositionInfo",
                 [&](Arg prize_count, Arg place) { return t.RewardPositonInfo[prize_count][place]; });
  module.Publish("Unload", [&] { Drop(t.Reward, t.RewardPositonInfo); });
}

}  // namespace gamecfg::ini
