// Level-up rewards: up to three items at each of ten character levels, in one block for each server type.

#include "frame/module.h"
#include "ini/server_type.h"

namespace gamecfg::ini {
namespace {

// `task_id` is the game server's. Each item is its type, its count and the gift flag.
Table Reward(int task_id, int level, std::initializer_list<PlainRow<3>> items) {
  return Table{{"idTask", task_id}, {"nGrade", level}} + NumberedFields({"idItemType", "nItemNum", "mono"}, 1, items);
}

// Starter data: the block of server type 3. Classic no-trade servers show the rewards of normal ones.
Table StarterBlocks(const Table& normal_server_block) { return {{3, normal_server_block}}; }

// clang-format off
struct Tables {
  Table Summary = {{"gradeAmount", 10}, {"rewardItemAmount", 3}};

  Table NormalServerBlock = {
      {"Reward1",  Reward(2201,  15, {{3326827, 1, 0}, { 723700, 1, 1}})},
      {"Reward2",  Reward(2202,  30, {{ 723017, 1, 1}, {3303062, 1, 1}})},
      {"Reward3",  Reward(2203,  45, {{3310411, 1, 1}, {3326828, 1, 1}})},
      {"Reward4",  Reward(2204,  60, {{3313229, 3, 1}, { 730002, 1, 1}, {3326829, 1, 1}})},
      {"Reward5",  Reward(2205,  70, {{3008315, 1, 1}, { 723700, 3, 1}, {3326830, 1, 1}})},
      {"Reward6",  Reward(2206,  80, {{ 700102, 1, 1}, { 725018, 1, 1}, {3326831, 1, 1}})},
      {"Reward7",  Reward(2207,  90, {{1088000, 1, 1}, { 723342, 1, 1}, { 160170, 1, 1}})},
      {"Reward8",  Reward(2208, 100, {{ 700032, 1, 0}, {3302881, 5, 1}, {3326832, 1, 1}})},
      {"Reward9",  Reward(2209, 110, {{3314020, 1, 1}, {3008221, 3, 0}, {3326833, 1, 1}})},
      {"Reward10", Reward(2210, 120, {{3327217, 1, 1}, { 202007, 1, 1}, {3326834, 1, 1}})}};

  // By exact server type.
  Table OperateActivityReward = Table{{0, NormalServerBlock}} + FillGaps(StarterBlocks(NormalServerBlock));
};
// clang-format on

}  // namespace

void UpgradeReward(Module& module) {
  module.Name("UpgradeRewardNormal");
  auto& t = module.Own<Tables>();
  module.Publish("GetRewordShowInfo",
                 [&](Arg reward, Arg field) { return t.OperateActivityReward[ServerType(module)][reward][field]; });
  module.Publish("GetRewardInfo", [&](Arg field) { return t.Summary[field]; });
}

}  // namespace gamecfg::ini
