// The staged change-goal event: goals grouped into stages, each stage crowned by a big goal with a prize of its own.
// Goal ids are those of the game server's goal table: (activity type * 1000 + event type) * 100 + goal number.

#include "frame/module.h"
#include "ini/activities/goal_rewards.h"
#include "ini/server_type.h"

namespace gamecfg::ini {
namespace {

constexpr int ChangeActiveType = 0;
constexpr int GoalBit = 100;    // goal numbers per index type
constexpr int EventBit = 1000;  // event types per activity type

constexpr const char* kDates = "20200331-20200413";

// What a go button does.
enum GoEvent { kNothing = 0, kOpenDialog = 1, kFindPath = 2, kTeleport = 3 };

Cell IndexType(Cell activity_type, Cell event_type) { return (activity_type * EventBit + event_type).AsInteger(); }
Cell GoalId(Cell index_type, Cell goal_number) { return (index_type * GoalBit + goal_number).AsInteger(); }

// clang-format off
// Go-button fields are pairs: element 2 serves passion servers, element 1 all others.
Table GoToUpgradeDialog() { return {{"Event", List({kOpenDialog, kOpenDialog})}, {"GUIID", List({930, 930})}}; }

Table GoToAnimaNpc() {
  return {{"Event",    List({kFindPath, kTeleport})},
          {"MapID",    List({     1002,      1036})},
          {"MapX",     List({      355,       311})},
          {"MapY",     List({      422,       259})},
          {"NpcID",    List({    23735,     23735})},
          {"Radius",   List({        1,         2})},
          {"Transfer", List({        1,         2})}};
}
// clang-format on

Table Display(const char* text, const Table& rewards, const Table& go_button) {
  return Table{{"GoalDescribe", text}} + rewards + go_button;
}

Table BasicRewards() { return GoalRewards({{3327231, 1, 0}, {3304324, 1, 0}, {3310989, 1, 0}}); }

// With `Open` 0 the client would skip the check of the stage's big prize.
Table BigGoal(std::initializer_list<PlainRow<3>> rewards) {
  return GoalRewards(rewards) + Table{{"bg", "DragonSoulTask_GGBG"},
                                      {"title", "DragonSoulTask_GGtips"},
                                      {"Describe", "Play Animae to get Dragonshards and abundant rewards. "},
                                      {"Open", 1}};
}

// Starter data: rows 6 to 91. Goals 401 and 8201 close stage 2. Stages 3 to 6 repeat three event types in turn,
// each time with the next goal number, which is also the target.
Table StarterRows() {
  constexpr int kEventTypes[] = {3, 4, 82};
  constexpr int kFirstRepeat = 8;
  constexpr int kGoalsPerStage = 21;
  return Records({"GoalID", "GoalValue", "Lev"}, {{6, {401, 1, 2}}, {7, {8201, 1, 2}}}) +
         ByRule(kFirstRepeat, 91, [&](int row) {
           const int repeat = row - kFirstRepeat;
           const int goal_number = 2 + repeat / 3;
           return Table{{"GoalID", GoalId(kEventTypes[repeat % 3], goal_number)},
                        {"GoalValue", goal_number},
                        {"Lev", 3 + repeat / kGoalsPerStage}};
         });
}

// Starter data: the display records of goals 601, 801, 901 and 1101, and of the repeated goals.
Table StarterDisplays() {
  const Table rewards = BasicRewards();
  const Table go_to_npc = GoToAnimaNpc();
  return UnderEach({601, 801, 901, 1101}, Display("Take part in Anima gameplay.", rewards, go_to_npc)) +
         SameFor(302, 329, Display("Upgrade Animae in the Anima Upgrade \nInterface.", rewards, GoToUpgradeDialog())) +
         SameFor(402, 429, Display("Smelt and purify Animae.", rewards, go_to_npc)) +
         SameFor(8202, 8229, Display("Exchange for Animae.", rewards, go_to_npc));
}

// clang-format off
struct Tables {
  // In the order shown. `GoalValue` is the target and `Lev` the stage.
  Table ChangeGoalData = Table{{"Count", 92}} + Records(
           {"GoalID", "GoalValue", "Lev"},
      {{0, {     301,           1,     1}},
       {1, {     501,           1,     1}},
       {2, {     601,           2,     1}},
       {3, {     801,           1,     2}},
       {4, {     901,           1,     2}},
       {5, {    1101,           1,     2}}}) + FillGaps(StarterRows());

  // By goal id.
  Table ChangeGoalShow = Table{
      { 301, Display("Upgrade Animae once in the Anima Upgrade \nInterface.", BasicRewards(), GoToUpgradeDialog())},
      { 401, Display("Smelt and purify Animae once.",                         BasicRewards(), GoToAnimaNpc())},
      {8201, Display("Exchange for Animae once.",                             BasicRewards(), GoToAnimaNpc())},
      { 501, Display("Upgrade Animae through Anima gameplay once.",
                     GoalRewards({{3327231, 2, 0}, {3304327, 1, 0}, {3302238, 1, 0}}),        GoToAnimaNpc())}} +
      FillGaps(StarterDisplays());

  // The list holds each stage's big-goal id. It has ten, of which the count announces six.
  Table ChangeGoalOtherData = Table{
      {"ButtonGo",     "Go"},
      {"ButtonGoAni",  "JiuGong_newredBtn"},
      {"ButtonGet",    "Claim Reward"},
      {"ButtonGetAni", "JiuGong_neworangeBtn"},
      {"underway",     "DragonSoulTask_wwcpic"},
      {"complete",     "DragonSoulTask_ywcpic"},
      {"bg",           "DragonSoulTask_BG"},
      {"IconBg",       "NewJiuGong_Item2Pic"},
      {"RedIcon",      "gantanhao"},
      {"RedColor",     0xFFFF0000},
      {"WhiteColor",   0xFFFFFFFF},
      {"DoneColor",    0xFF7FFF00},
      {"Count",        6}} + List({201, 701, 1301, 2001, 2801, 3701, 4701, 5601, 6601, 9801});

  // By big-goal id.
  Table ChangeBigGoalShow = {
      { 201, BigGoal({{3327231,    5, 0}, {3314324, 1, 0}, {3312062, 1, 0}})},
      { 701, BigGoal({{3327231,    5, 0}, {3314324, 1, 0}, {3200796, 1, 0}})},
      {1301, BigGoal({{3327231,    5, 0}, {3306393, 1, 0}, {3329805, 1, 0}})},
      {2001, BigGoal({{3327231,    7, 0}, {3306393, 1, 0}, {3329806, 1, 0}})},
      {2801, BigGoal({{3327231,   15, 0}, {3304148, 1, 0}, {3329807, 1, 0}})},
      {3701, BigGoal({{3327231,   30, 0}, {3305621, 1, 0}, {3329808, 1, 0}})},
      {4701, BigGoal({{3327231,   50, 0}, {3005129, 1, 0}, {3329809, 1, 0}})},
      {5601, BigGoal({{3327231,  150, 0}, {3305621, 1, 0}, {3329810, 1, 0}})},
      {6601, BigGoal({{3327231,  500, 0}, {3321225, 1, 0}, {3329811, 1, 0}})},
      {9801, BigGoal({{3327231, 1000, 0}, {3313885, 1, 0}, {3300152, 1, 0}})}};

  // By exact server type.
  Table ChangeTime = {{0, kDates}, {3, kDates}, {8, kDates}, {16, kDates}};
};
// clang-format on

Cell OtherData(const Tables& t, Cell key) {
  return t.ChangeGoalOtherData[key].IfSet().OrEmptyFor(
      key, {"ButtonGo", "ButtonGoAni", "ButtonGet", "ButtonGetAni", "underway", "complete", "bg", "IconBg", "RedIcon"});
}

}  // namespace

void ChangeGoal(Module& module) {
  module.Name("ChangeGoal");
  module.Prefix("ChangeGoalGoal");
  auto& t = module.Own<Tables>();
  module.PublishAs("GetChangeGoalDataCount", "ChangeGoalGoal_DataCount",
                   [&] { return t.ChangeGoalData["Count"].IfSet().Or(0); });
  module.PublishAs("GetChangeGoalData", "ChangeGoalGoal_Data",
                   [&](Arg row, Arg field) { return t.ChangeGoalData[row][field].IfSet().Or(0); });
  module.PublishAs("GetChangeGoalInfo", "ChangeGoalGoal_Info", [&](Arg goal_id, Arg field) {
    return t.ChangeGoalShow[goal_id][field].IfSet().OrEmptyFor(field, {"GoalDescribe"});
  });
  module.PublishAs("GetChangeGoalOtherData", "ChangeGoalGoal_OtherData", [&](Arg key) { return OtherData(t, key); });
  module.PublishAs("GetChangeBigGoalInfo", "ChangeGoalGoal_BigGoalInfo", [&](Arg goal_id, Arg field) {
    return t.ChangeBigGoalShow[goal_id][field].OrEmptyFor(field, {"Describe", "bg"});
  });
  module.PublishAs("GetChangeTime", "ChangeGoalGoal_Time",
                   [&] { return t.ChangeTime[ServerType(module)].IfSet().Or(0); });
  module.PublishAs("GetChangeInfoTrack", "ChangeGoalGoal_InfoTrack", [&](Arg goal_id, Arg field) {
    return t.ChangeGoalShow[goal_id][field][IsPassionServer(module) ? 2 : 1];
  });
  module.Publish("GetChangeIndexTypeByID", [](Arg goal_id) { return FloorDivide(goal_id, GoalBit); });
  module.Publish("GetChangeIndexType",
                 [](Arg activity_type, Arg event_type) { return IndexType(activity_type, event_type); });
  module.Publish("GetChangeID", [](Arg index_type, Arg goal_number) { return GoalId(index_type, goal_number); });
  module.Publish("GetChangeActiveType", [] { return ChangeActiveType; });
  // Nothing stands behind it, so it keeps all five tables.
  module.PublishWithNothingBehind("Unload");
}

}  // namespace gamecfg::ini
