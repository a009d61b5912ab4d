// The goals of a newly opened server, seven on each of a player's first nine login days, and beside them the treasure
// chest, the seven-day login gift and the event's dates. Goal ids are those of the game server's goal table.

#include "ini/activities/openservicegoal.h"

#include "frame/module.h"
#include "ini/activities/goal_rewards.h"
#include "ini/server_type.h"

namespace gamecfg::ini {
namespace {

constexpr const char* kDates = "20180729-20181229";

// Who keeps a goal's progress.
enum Tracker { kGameServer = 0, kClient = 1 };

// A goal's rewards on one exact server type. The blocks of several server types are joined with +.
Table RewardBlock(int server_type, std::initializer_list<PlainRow<3>> slots) {
  return {{server_type, GoalRewards(slots)}};
}

// clang-format off
// `gui` is the dialog that the go button opens.
Table Display(Cell condition, const Literal& text, Cell gui, const Table& reward_blocks, Cell tip = kNil) {
  return reward_blocks + Table{{"GoalType",         condition},
                               {"GoalDescribe",     text},
                               {"ScheduleDescribe", "%I64u/%I64u"},
                               {"ButtonGo",         "Go"},
                               {"ButtonGet",        "Claimable"},
                               {"TipText",          tip},
                               {"GUI",              gui}};
}
// clang-format on

// One day of the login gift. Each item is its type, how many, and the gift flag.
Table GiftDay(std::initializer_list<PlainRow<3>> items) {
  return Table{{"AwardEffect", "7daygift"}} + CountedRecords("AwardNum", {"TypeID", "Overlay", "GiftValue"}, 0, items);
}

// Starter data: the display name of the blade in treasure row 2.
constexpr const char* kBladeName = "15-day Blessed Blade";

// Starter data: goal rows 10 to 62, and the display records of goals 5006 to 5807. Each of a day's seven places has one
// condition, whose amount grows by the day.
struct StarterGoal {
  int condition;
  Tracker tracker;
  Cell gui;
  const char* leading_parameters;
  int amount_on_day_one;
  int daily_growth;
  const char* text;

  int AmountOn(int day) const { return amount_on_day_one + daily_growth * (day - 1); }
};

constexpr int kFirstGoalId = 5001;
constexpr int kLastStarterRow = 62;
constexpr int kGoalsPerDay = 7;

// clang-format off
constexpr StarterGoal kStarterGoals[kGoalsPerDay] = {
    {  121, kClient,     kNil, "",     0,   1, "Raise your own martial art to layer "},
    {10000, kGameServer,  646, "",     0,   1, "Bring your equipment challenges to "},
    { 1001, kGameServer,  631, "",     0,   3, "Bring your equipment upgrades to "},
    {  101, kClient,     kNil, "0,",  50,   5, "Upgrade to level "},
    {  114, kClient,     kNil, "",     0,   2, "Raise your total chi-training level to "},
    { 1002, kGameServer,  631, "",     1,   1, "Bring your successful equipment upgrades to "},
    {   30, kClient,     kNil, "",   100, 100, "Raise your total chi-training score to "}};
// clang-format on

int DayOfRow(int row) { return row / kGoalsPerDay + 1; }
int GoalIdOfRow(int row) { return kFirstGoalId + row / kGoalsPerDay * 100 + row % kGoalsPerDay; }

Table StarterRows() {
  return ByRule(10, kLastStarterRow, [](int row) {
    const StarterGoal& goal = kStarterGoals[row % kGoalsPerDay];
    return Table{{"GoalID", GoalIdOfRow(row)},
                 {"GoalParameter", Concat(goal.leading_parameters, goal.AmountOn(DayOfRow(row)))},
                 {"Day", DayOfRow(row)},
                 {"Type", goal.tracker}};
  });
}

Table StarterDisplays() {
  const Table rewards = RewardBlock(kGoldNewPassionServer, {{3321075, 5, 0}});
  Table displays = Table::WithRoomFor(kLastStarterRow);
  for (int row = 5; row <= kLastStarterRow; ++row) {
    const StarterGoal& goal = kStarterGoals[row % kGoalsPerDay];
    displays.Set(GoalIdOfRow(row),
                 Display(goal.condition, Concat(goal.text, goal.AmountOn(DayOfRow(row)), "."), goal.gui, rewards));
  }
  return displays;
}

// clang-format off
struct Tables {
  // A goal's id is its day's id * 100 + its place within the day. `GoalParameter` holds the parameters of the condition
  // that its display record names, joined by commas.
  Table OpenServiceGoalData = Table{{"Count", 63}} + Records(
           {"GoalID", "GoalParameter", "Day", "Type"},
      {{0, {    5001, "1,1",               1, kClient}},
       {1, {    5002, "0,50",              1, kClient}},
       {2, {    5003, "1",                 1, kGameServer}},
       {3, {    5004, "5",                 1, kClient}},
       {4, {    5005, "1",                 1, kGameServer}},
       {5, {    5006, "1",                 1, kGameServer}},
       {6, {    5007, "100",               1, kClient}},
       {7, {    5101, "1",                 2, kClient}},
       {8, {    5102, "1",                 2, kGameServer}},
       {9, {    5103, "3",                 2, kGameServer}}}) + FillGaps(StarterRows());

  // By goal id. The game server and the client share the meaning of the condition numbers.
  Table OpenServiceGoalShow = Table{
      {5001, Display(  106, "Complete the promotion to %s.",          975,
                     RewardBlock(kGoldNewPassionServer, {{3321075, 5, 0}, { 723017, 1, 1}}))},
      {5002, Display(  101, "Upgrade to level 50.",                  kNil,
                     RewardBlock(kGoldNewPassionServer, {{3321075, 5, 0}, {3006532, 1, 1}}),
                     "Upgrade to level 50 to claim the reward.")},
      {5003, Display(10000, "Join in the equipment challenge once.",  646,
                     RewardBlock(kGoldNewPassionServer, {{3321075, 5, 0}, {3314456, 1, 0}}))},
      {5004, Display(   13, "Have 5 friends.",                        160,
                     RewardBlock(kGoldNewPassionServer, {{3321075, 5, 0}, { 730002, 1, 1}}))},
      {5005, Display( 1001, "Upgrade equipment once.",                631,
                     RewardBlock(kGoldNewPassionServer, {{3321075, 5, 0}, {3006532, 1, 1}}))}} +
      FillGaps(StarterDisplays());

  // Effects with their positions in pixels. The list holds each login day's id, under which the client asks the game
  // server for that day's data.
  Table OpenServiceGoalOtherData = Table{
      {"Dragon",   "longeffect"}, {"DragonX", 256}, {"DragonY", 287},
      {"Title",    "wzqvzl"},     {"TitleX",  519}, {"TitleY",  132},
      {"Goal",     "dianliang"},
      {"Day",      "dayeffect"},
      {"RedPoint", "Jabali_RedtipsPic"},
      {"Count",    9}} + List({50, 51, 52, 53, 54, 55, 56, 57, 58});

  Table OpenServiceGoalTreasureData = Table{{"Treasure", 999}} + Records(
           {"Describe",                                         "Item", "Monopoly"},
      {{0, {"+8 Stone",                                         730008,          1}},
       {1, {"15-day Violet Wings",                             3315453,          0}},
       {2, {Concat(kBladeName, "\nWeapon Accessory Pack (B)"), 3323562,          0}}});

  // The seven-day login gift; day record 0 is the first login day.
  Table WeekAwardInfo = {
      {"GridMaxNum",         5},
      {"GoalID",            21},
      {"ScheduleType",    1008},
      {"LoginDaysType",      2},
      {"AwardDaysType",      1},
      {"LoginDaysTest",      5},
      {"AwardDaysTest",      2},
      {"BtnFgEffect",     "7daygift"},
      {"ItemGettedImage", "7DayGift_gou3"},
      {0, GiftDay({{3314021, 1, 0}, { 720828, 1, 1}, {1200001,  1, 1}})},
      {1, GiftDay({{ 204008, 1, 1}, {3005125, 2, 0}, { 730003,  1, 1}})},
      {2, GiftDay({{3314259, 1, 0}, { 723700, 5, 1}, {3314020,  1, 0}})},
      {3, GiftDay({{3313960, 2, 0}, {3309993, 1, 0}, {3309617,  1, 0}})},
      {4, GiftDay({{3314024, 1, 0}, { 730003, 1, 1}, {3314022,  1, 0}})},
      {5, GiftDay({{3314025, 1, 0}, {3309993, 1, 0}, {3314023,  1, 0}})},
      {6, GiftDay({{3315704, 1, 0}, {3322760, 1, 1}, {3303373, 10, 0}})}};

  // By exact server type.
  Table OpenServiceGoalTime = {{0, kDates}, {3, kDates}, {kGoldNewPassionServer, kDates}};
};
// clang-format on

// Reward fields come from the block of the current server type, and have no fallback.
Cell DisplayField(const Module& module, Cell display, Cell field) {
  if (field.IsOneOf({"Item0", "ItemNum0", "ItemMonopoly0", "Item1", "ItemNum1", "ItemMonopoly1", "Item2", "ItemNum2",
                     "ItemMonopoly2"})) {
    return display[ServerType(module)][field];
  }
  return display[field].IfSet().OrEmptyFor(field,
                                           {"GoalDescribe", "ScheduleDescribe", "ButtonGo", "ButtonGet", "TipText"});
}

}  // namespace

Cell OpeningGoalTrack(Cell displays, Cell goal_id, Cell field, Cell server_type) {
  return displays[goal_id][field][server_type == kGoldNewPassionServer ? 2 : 1];
}

void OpenServiceGoal(Module& module) {
  module.Name("OpenServiceGoal");
  auto& t = module.Own<Tables>();
  module.Publish("GetOpenServiceGoalCount", [&] { return t.OpenServiceGoalData["Count"].IfSet().Or(0); });
  module.Publish("GetOpenServiceGoalInfo", [&](Arg row, Arg field) {
    return t.OpenServiceGoalData[row][field].IfSet().OrEmptyFor(field, {"GoalParameter"});
  });
  module.Publish("GetOpenServiceGoalShowInfo",
                 [&](Arg goal_id, Arg field) { return DisplayField(module, t.OpenServiceGoalShow[goal_id], field); });
  module.Publish("GetOpenServiceGoalTreasureInfo", [&](Arg row, Arg field) {
    return t.OpenServiceGoalTreasureData[row][field].IfSet().OrEmptyFor(field, {"Describe"});
  });
  module.Publish("GetOpenServiceGoalRedPoint", [&] { return t.OpenServiceGoalOtherData["RedPoint"].IfSet().Or(""); });
  module.Publish("GetOpenServiceGoalEff", [&](Arg key) { return t.OpenServiceGoalOtherData[key].IfSet().Or(""); });
  module.Publish("GetOpenServiceGoalDayID", [&](Arg day) { return t.OpenServiceGoalOtherData[day].IfSet().Or(0); });
  module.Publish("GetOpenServiceGoalTreasureID",
                 [&] { return t.OpenServiceGoalTreasureData["Treasure"].IfSet().Or(0); });
  module.Publish("GetOpenServiceGoalTime",
                 [&](Arg server_type) { return t.OpenServiceGoalTime[server_type].IfSet().Or(""); });
  // Nothing stands behind it, so it keeps all six tables.
  module.PublishWithNothingBehind("Unload");
  module.Publish("GetOpenServiceGoalShowInfoTrack", [&](Arg goal_id, Arg field, Arg server_type) {
    return OpeningGoalTrack(t.OpenServiceGoalShow, goal_id, field, server_type);
  });
  module.PublishGlobalOnly("OpenServiceGoal_WeekAwardInfo", [&](Arg field) { return t.WeekAwardInfo[field]; });
  module.PublishGlobalOnly("OpenServiceGoal_WeekAwardDayInfo",
                           [&](Arg day, Arg field) { return t.WeekAwardInfo[day][field]; });
  module.PublishGlobalOnly("OpenServiceGoal_WeekAwardItemInfo",
                           [&](Arg day, Arg item, Arg field) { return t.WeekAwardInfo[day][item][field]; });
}

}  // namespace gamecfg::ini
