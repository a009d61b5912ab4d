// The ranking contest of newly opened servers: eight boards, each with a prize of two items for places 1 to 3. The
// contest opens on an exact server type, while the prizes follow the new flag alone.

#include "ini/activities/newserverwarcraft.h"

#include "frame/module.h"
#include "ini/server_type.h"

namespace gamecfg::ini {
namespace {

// By place: the two item types, their gift flags and their counts.
Table Prizes(std::initializer_list<KeyedRow<6>> places) {
  return {{"globle", Records({1, 2, "Mono1", "Mono2", "Num1", "Num2"}, places)}};
}

// clang-format off
Table PrizeTables() {
  const Table AbilityScoreRank  = Prizes({{1, {4200014, 3314467, 0, 0,  1,   1}},
                                          {2, {3319013, 3314468, 0, 0,  1,   1}},
                                          {3, {3319013, 3314469, 0, 0,  1,   1}}});
  const Table NeiGongRank       = Prizes({{1, {3311820, 3303373, 0, 0,  5,  20}},
                                          {2, {3311820, 3303373, 0, 0,  3,  10}},
                                          {3, {3311820, 3303373, 0, 0,  1,   5}}});
  const Table KongFuRank        = Prizes({{1, {3311306, 3310804, 0, 1, 50, 100}},
                                          {2, {3311306, 3310804, 0, 1, 30,  60}},
                                          {3, {3311306, 3310804, 0, 1, 10,  30}}});
  const Table LevelRank         = Prizes({{1, { 730007, 3303100, 1, 1,  1,  30}},
                                          {2, {3314470, 3303100, 0, 1,  1,  20}},
                                          {3, { 730005, 3303100, 1, 1,  2,  10}}});
  const Table TrainVitalityRank = Prizes({{1, {3003614, 4060001, 0, 1,  1, 150}},
                                          {2, {3008201, 4060001, 0, 1,  1, 100}},
                                          {3, {3008200, 4060001, 0, 1,  1,  50}}});

  // Old and new servers share their prizes, and so do the four chi-training boards. To set one apart, write a table of
  // its own above, such as `LevelRanknew` or `TrainVitalityRank2`, and name it in its cell.
  return Records(
            {"old",             "new"},
      {{24, {AbilityScoreRank,  AbilityScoreRank}},
       {25, {NeiGongRank,       NeiGongRank}},          // inner power
       {26, {KongFuRank,        KongFuRank}},           // self-created martial art
       {27, {LevelRank,         LevelRank}},
       {28, {TrainVitalityRank, TrainVitalityRank}},    // azure dragon
       {29, {TrainVitalityRank, TrainVitalityRank}},    // vermilion bird
       {30, {TrainVitalityRank, TrainVitalityRank}},    // white tiger
       {31, {TrainVitalityRank, TrainVitalityRank}}});  // black tortoise
}

struct Tables {
  // By board type: the prize tables of old and of new servers, the effect, and the tip picture.
  Table Boards = PrizeTables();
  Table RankEffect = ListFrom(24, {"yvneiwudi",       "shengonggaishi", "chaofanrusheng", "shuirenbushijun",
                                   "canghunqinglong", "chiyanzhuque",   "xiaoyvbaihu",    "beiminxuanwu"});
  Table RankAni    = ListFrom(24, {"KFZB_tips1",      "KFZB_tips1",     "KFZB_tips2",     "KFZB_tips4",
                                   "KFZB_tips4",      "KFZB_tips4",     "KFZB_tips5",     "KFZB_tips6"});

  // YYMMDDHHMM.
  Table ActivityTime = {{"begintime", 2004210000}, {"endtime", 2005052359}};

  // By exact server type: 1 open, 0 closed.
  Table OpenServerType = {{8, 1}};
};
// clang-format on

}  // namespace

bool IsRankingContestOpen(Cell open_server_types, Cell server_type) {
  return open_server_types[server_type].Or(0) != 0;
}

Cell RankingPrizeTable(Cell boards, Cell board_type, bool is_new_server) {
  return boards[board_type][is_new_server ? "new" : "old"];
}

void NewServerWarcraft(Module& module) {
  module.Name("NewServerWarcraft");
  auto& t = module.Own<Tables>();
  module.Publish("GetActivityTimeInfo", [&](Arg key, Arg fallback) {
    return IsRankingContestOpen(t.OpenServerType, ServerType(module)) ? t.ActivityTime[key].Or(fallback) : 0;
  });
  module.Publish("GetRankInfo", [&](Arg board_type, Arg group, Arg place, Arg field, Arg fallback) {
    return RankingPrizeTable(t.Boards, board_type, IsNewServer(module))[group][place][field].Or(fallback);
  });
  // Keeps RankEffect, RankAni and OpenServerType.
  module.Publish("Unload", [&] { Drop(t.ActivityTime, t.Boards); });
  module.Publish("GetRankEffect", [&](Arg board_type) { return t.RankEffect[board_type]; });
  module.Publish("GetRankAni", [&](Arg board_type) { return t.RankAni[board_type]; });
}

}  // namespace gamecfg::ini
