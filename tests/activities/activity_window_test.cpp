/*
 * Pins the menus, task lists, savings data and coin effects of the activity window, as the
 * published functions answer them. Each test loads the one module it asks. Function and field
 * names are matched as text, so their odd spellings are part of what is checked. The last test
 * follows the links between the coin tables instead of comparing single values.
 */
#include <map>

#include "tests/support.h"

namespace gamecfg::test {
namespace {

using ActivityWindowTest = ModuleTest;

// The count and the contents differ: menu 0 reports 5 sub-menus but holds 3 records, so a caller
// that walks 0 to 4 meets gaps such as index 2. What a gap answers depends on the field: nil, ""
// or 0. The text "0" does not find menu 0.
TEST_F(ActivityWindowTest, TheOnlineMenuCountsFiveSubMenusAndHoldsThree) {
  Load("ini/activity_main");
  Expect("activity_main_GetMainMenuCount", {{{}, 2}});
  Expect("activity_main_GetSubMenuCount", {{{0}, 5}, {{1}, 0}, {{7}, 0}, {{"0"}, 0}, {{}, 0}});
  Expect("activity_main_GetSubMenuInfo", {{{0, 0, "subbg"}, ""}, {{0, 2, "ctrlId"}, nil}, {{0, 4, "MainBtnSpace"}, 0}});
  EXPECT_EQ(Call("activity_main_GetMainMenuInfo", 0, "subMenu").Fields().size(), 3U);
  EXPECT_EQ(Call("activity_main_GetMainMenuByType", 1, "subMenu").kind(), Kind::kRecord);
}

// A control is found by number, so 2001.0 matches 2001 but the text "2000" matches nothing.
// Sub-menu searches stay inside the given menu: control 1004 is sub-menu 4 of menu 0 and unknown
// in menu 1.
TEST_F(ActivityWindowTest, ControlsAndSlotsAreSearchedWithinTheirOwnMenu) {
  ModuleTable menu = Load("ini/activity_main").table.value();
  Expect("activity_main_GetMainMenuTypeByCtrlId", {{{2000}, 0}, {{2001.0}, 1}, {{"2000"}, nil}, {{}, nil}});
  Expect("activity_main_GetDefautlSelSubMenuCtrlId", {{{2000}, 1000}, {{2001}, 0}, {{1000}, nil}});
  Expect("activity_main_GetSubMenuTypeByCtrlId", {{{0, 1004}, 4}, {{1, 1004}, nil}, {{0, 2000}, nil}, {{0}, nil}});
  Expect("activity_main_GetSubMenuInfoByPosIndex",
         {{{0, 4, "winId"}, -1}, {{0, 2, "winId"}, nil}, {{7, 0, "winId"}, nil}});
  Expect("activity_main_GetSubMenuCtrlId", {{{0, 1}, 1001}, {{0, 3}, nil}});
  Expect("activity_main_GetRedPoint", {{{}, "zefyoujian_hongdianpic"}});
  // The same picture is also reached through the table that loading returns, there under another
  // function name.
  EXPECT_EQ(menu.Call("GetActivityBtnRedPoint"), "zefyoujian_hongdianpic");
}

// The list index starts at 0 and the task ids at 9001, so index 17 is task 9018 and index 19 is
// past the end. Look-up by id knows the achievements but not the seven-day task 8901, although
// that id is recognised as a seven-day task.
TEST_F(ActivityWindowTest, OnlyAchievementsAreReadByTaskId) {
  Load("ini/activity_task");
  Expect("activity_task_GetAchievementTaskCount", {{{}, 19}});
  Expect("activity_task_GetAchievementTaskCfg", {{{0, "des"}, "STR_PROCESS_TASK_TYPE_SERVER_TEXAS_WIN_MONEY_9001"},
                                                 {{17, "des"}, "STR_PROCESS_TASK_TYPE_SERVER_TEXAS_GAME_9018"},
                                                 {{19, "taskId"}, nil}});
  Expect("activity_task_GetTaskInfoCfg", {{{9010, "moneyDes"}, "1,500"}, {{8901, "moneyDes"}, nil}});
  Expect("activity_task_IsAchievementTask",
         {{{9001}, true}, {{9019}, true}, {{8901}, false}, {{"9001"}, false}, {{}, false}});
  Expect("activity_task_IsSeventDayTask", {{{8901}, true}, {{8907}, true}, {{9001}, false}, {{}, false}});
}

// Cards count from 0, so the seventh is index 6, with a panel height of 500 against 245 for the
// one before, and index 7 is past the end.
TEST_F(ActivityWindowTest, TheSeventhCardIsTheTallOne) {
  Load("ini/activity_task");
  Expect("activity_task_GetSeventDayTaskCfg", {{{5, "panHigh"}, 245},
                                               {{6, "panHigh"}, 500},
                                               {{6, "bgHigh"}, 497},
                                               {{6, "getBtnOffsetY"}, 254},
                                               {{6, "des"}, nil},
                                               {{7, "taskId"}, nil}});
}

TEST_F(ActivityWindowTest, TheSavingsDigitsOutlastUnload) {
  Load("ini/statisticactive");
  Expect("Statisticactive_GetActiveTypeId", {{{1}, 3333}, {{2}, nil}});
  Expect("Statisticactive_GetActiveData",
         {{{111, 222}, 3}, {{111, "222"}, nil}, {{111, "Type"}, 0}, {{3333, "Type"}, nil}});
  // From here the look-ups find no table at all and have to answer nil rather than fail.
  Call("Statisticactive_Unload");
  Expect("Statisticactive_GetActiveTypeId", {{{0}, nil}});
  Expect("Statisticactive_GetActiveData", {{{111, "Type"}, nil}});
  Expect("Statisticactive_GetRebateDigit", {{{"num"}, "huodong_num%d"}});
}

// "count" and "totalTime" belong to the whole panel, yet the entry argument must not be nil: 99
// and even false will do. Other fields need a real entry, so coin 15 of 14 gives nil, and so does
// a field asked of "totalTime", which is a number and not a row.
TEST_F(ActivityWindowTest, CoinCountsAndTotalTimeTakeAnyEntryButNil) {
  EXPECT_FALSE(Load("ini/activity_gold_effect").table);
  Expect("activity_gold_effect_GetAchievementCfg", {{{99, "count"}, 14},
                                                    {{false, "totalTime"}, 800},
                                                    {{nil, "count"}, nil},
                                                    {{nil, "totalTime"}, nil},
                                                    {{"bowenEffect", "delayPlayTime"}, 650},
                                                    {{"totalTime", "delayPlayTime"}, nil},
                                                    {{15, "beginOffsetX"}, nil}});
  Expect("activity_gold_effect_GetSeventDayCfg", {{{1, "count"}, 11}});
  Expect("activity_gold_effect_GetSaveMoneyCfg", {{{9, "effectIndex"}, 3}});
  Expect("activity_gold_effect_GetEffectCfg", {{{1, 99, "count"}, 6},
                                               {{1, nil, "count"}, nil},
                                               {{0, 1, "count"}, nil},
                                               {{1, 1, "delayPlayTime"}, 0},
                                               {{2, 2, "delayPlayTime"}, nil},
                                               {{2, 4, "delayPlayTime"}, 530},
                                               {{2, 5, "delayPlayTime"}, 500},
                                               {{1, 3, "endScaleX"}, 1.0}});
}

// Follows each coin to its chain by "effectIndex", then walks that chain's actions, whose
// "actionType" decides which fields must be present.
TEST_F(ActivityWindowTest, EveryCoinOfEveryPanelHasAWholeChain) {
  const std::map<std::int64_t, std::vector<const char*>> needs = {
      {1, {"castTime", "actionAcceType"}},
      {2, {"castTime", "beginFade", "endFade"}},
      {3, {"castTime", "beginScaleX", "beginScaleY", "endScaleX", "endScaleY"}},
      {4, {"castTime"}}};
  Load("ini/activity_gold_effect");
  for (const char* panel : {"activity_gold_effect_GetAchievementCfg", "activity_gold_effect_GetSeventDayCfg",
                            "activity_gold_effect_GetSaveMoneyCfg"}) {
    // The 1 is just an entry that is not nil, since the count is the panel's.
    const std::int64_t coins = Call(panel, 1, "count").AsInteger().value();
    EXPECT_GT(coins, 10) << panel;
    for (int coin = 1; coin <= coins; ++coin) {
      SCOPED_TRACE(testing::Message() << panel << ' ' << coin);
      for (const char* field : {"beginOffsetX", "beginOffsetY", "endPosX", "endPosY"})
        EXPECT_NE(Call(panel, coin, field), nil);
      const Value chain = Call(panel, coin, "effectIndex");
      const auto read = [&](int action, const char* key) {
        return Call("activity_gold_effect_GetEffectCfg", chain, action, key);
      };
      const auto actions = read(1, "count").AsInteger();
      EXPECT_GT(actions, 0);
      for (int action = 1; action <= actions; ++action) {
        // An action type that `needs` does not list makes at() throw, so a new type has to be
        // added there with its fields.
        for (const char* field : needs.at(read(action, "actionType").AsInteger().value()))
          EXPECT_NE(read(action, field), nil);
      }
    }
  }
}

}  // namespace
}  // namespace gamecfg::test
