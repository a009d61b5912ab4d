// The two task panels of the activity window: the Texas hold'em achievements and the seven-day cards. Task ids are
// unique across both.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The screen that a task leads to.
enum FunId { GoToTexas = 1, GoToQuickStart = 2, GoToSlot = 3 };

// clang-format off
// Tasks for winnings and tasks for games played take turns.
Table Achievements(std::initializer_list<Cell> rewards) {
  return ByRule(0, static_cast<int>(rewards.size()) - 1, [&](int row) {
    const int id = 9001 + row;
    return Table{{"taskId",    id},
                 {"des",       Concat("STR_PROCESS_TASK_TYPE_SERVER_TEXAS_", id % 2 == 1 ? "WIN_MONEY_" : "GAME_", id)},
                 {"moneyIcon", "zeftongyong_cmpic"},
                 {"moneyDes",  std::data(rewards)[row]},
                 {"funId",     GoToTexas}};
  });
}

// A card's size and background, and how far down its reward text and its claim button are moved.
Table CardShape(Cell background, int card_height, int background_height, int text_offset, int button_offset) {
  return {{"panWide",         222},        {"panHigh",         card_height},
          {"bgWide",          222},        {"bgHigh",          background_height},
          {"bgRes",           background}, {"highlightBg",     background},        {"darkBg", background},
          {"moneyDesOffsetX", 0},          {"moneyDesOffsetY", text_offset},
          {"getBtnOffsetX",   0},          {"getBtnOffsetY",   button_offset}};
}

Table Cards(const Table& shape, std::initializer_list<KeyedRow<8>> cards) {
  return InEveryRow(shape + FillGaps({{"moneyDes", "1,000"}, {"funId", GoToTexas}}),
                    Records({"taskId", "panX", "panY", "iconRes", "iconX", "iconY", "iconWide", "iconHigh"}, cards));
}

struct Tables {
  // From row 0 and task id 9001.
  Table AchievementTask = Achievements({
        "200", "1,000",   "300", "1,000",   "500", "1,000", "1,000", "1,000", "1,000", "1,500",
      "2,000", "2,000", "2,000", "3,000", "3,000", "3,000", "3,000", "5,000", "5,000"});

  // In pixels. Six cards form a grid of three by two, and the seventh spans both rows.
  Table SeventDayCfg =
      Cards(CardShape("huodong_dk2btn", 245, 245, 0, 0),
            //    task  card x, y  icon               x   y wide high
            {{0, {8901,   0,   0, "huodong_yb1pic", 74, 80,  68,  42}},
             {1, {8902, 230,   0, "huodong_yb2pic", 62, 80,  88,  54}},
             {2, {8903, 460,   0, "huodong_yb3pic", 55, 70, 105,  66}},
             {3, {8904,   0, 255, "huodong_yb4pic", 60, 55, 105,  80}},
             {4, {8905, 230, 255, "huodong_yb5pic", 45, 54, 131,  77}},
             {5, {8906, 460, 255, "huodong_yb6pic", 42, 50, 138,  99}}}) +
      Cards(CardShape("huodong_dk3btn", 500, 497, 250, 254),
            {{6, {8907, 690,   0, "huodong_yb7pic",  5, 55, 215, 273}}});

  // The claim buttons' images, and the claim effects, where "" names none.
  Table taskBtnCfg = {{"canGet",            "huodong_cjhsbtn"},
                      {"noget",             "huodong_cjlsbtn"},
                      {"sevenday_get",      "huodong_7dhsbtn"},
                      {"sevenday_noget",    "huodong_7dlsbtn"},
                      {"achievementEffect", ""},
                      {"seventDayEffect",   ""}};
};
// clang-format on

Cell TaskById(Cell tasks, Cell task_id) { return tasks[KeyOfRowWith(tasks, "taskId", task_id)]; }

}  // namespace

void ActivityTask(Module& module) {
  module.Name("ActivityTask");
  module.Prefix("activity_task");
  auto& t = module.Own<Tables>();
  module.Publish("GetAchievementTaskCount", [&] { return t.AchievementTask.Fields().size(); });
  module.Publish("GetAchievementTaskCfg", [&](Arg row, Arg field) { return t.AchievementTask[row][field]; });
  module.Publish("GetTaskInfoCfg", [&](Arg task_id, Arg field) { return TaskById(t.AchievementTask, task_id)[field]; });
  module.Publish("IsAchievementTask", [&](Arg task_id) { return !TaskById(t.AchievementTask, task_id).IsNil(); });
  module.Publish("GetSeventDayTaskCfg", [&](Arg card, Arg field) { return t.SeventDayCfg[card][field]; });
  module.Publish("IsSeventDayTask", [&](Arg task_id) { return !TaskById(t.SeventDayCfg, task_id).IsNil(); });
  module.Publish("GetTaskBtnCfg", [&](Arg key) { return t.taskBtnCfg[key]; });
}

}  // namespace gamecfg::ini
