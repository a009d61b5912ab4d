#include <algorithm>
#include <map>
#include <set>

#include "frame/table.h"
#include "ini/activities/openservicegoal.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class OpeningGoalsTest : public ModuleTest {
 protected:
  Value Goal(int row, const char* field) { return Call("OpenServiceGoal_GetOpenServiceGoalInfo", row, field); }
  Value Display(const Value& id, const char* field) {
    return Call("OpenServiceGoal_GetOpenServiceGoalShowInfo", id, field);
  }

  LoadResult loaded = Load("ini/openservicegoal");
};

TEST_F(OpeningGoalsTest, EveryGoalHasADisplayRecordAndParametersThatFitItsCondition) {
  struct Condition {
    int parameters;
    int tracked_by_client;
  };
  const std::map<std::int64_t, Condition> conditions = {{13, {1, 1}},   {30, {1, 1}},   {101, {2, 1}},
                                                        {106, {2, 1}},  {114, {1, 1}},  {121, {1, 1}},
                                                        {1001, {1, 0}}, {1002, {1, 0}}, {10000, {1, 0}}};
  LogIn(28);
  ASSERT_EQ(Call("OpenServiceGoal_GetOpenServiceGoalCount"), 63);
  for (int row = 0; row < 63; ++row) {
    SCOPED_TRACE(row);
    const Value id = Goal(row, "GoalID");
    EXPECT_EQ(Goal(row, "Day"), row / 7 + 1);
    EXPECT_EQ(id, Call("OpenServiceGoal_GetOpenServiceGoalDayID", row / 7 + 1).AsInteger().value() * 100 + row % 7 + 1);

    const Condition condition = conditions.at(Display(id, "GoalType").AsInteger().value());
    const std::string parameters(Goal(row, "GoalParameter").AsText().value());
    EXPECT_EQ(std::ranges::count(parameters, ',') + 1, condition.parameters);
    EXPECT_GT(std::stoi(parameters.substr(parameters.rfind(',') + 1)), 0);
    EXPECT_EQ(Goal(row, "Type"), condition.tracked_by_client);

    for (const char* text : {"GoalDescribe", "ScheduleDescribe", "ButtonGo", "ButtonGet"})
      EXPECT_NE(Display(id, text), "");
    for (const char* reward : {"Item0", "ItemNum0", "ItemMonopoly0"}) EXPECT_NE(Display(id, reward), nil);
  }
}

TEST_F(OpeningGoalsTest, RewardsNeedTheExactServerTypeAndHaveNoFallback) {
  Expect("OpenServiceGoal_GetOpenServiceGoalShowInfo", {{{5001, "Item0"}, nil}});
  for (const int server_type : {0, 3, 16, 20}) {
    LogIn(server_type);
    Expect("OpenServiceGoal_GetOpenServiceGoalShowInfo", {{{5001, "Item0"}, nil}});
  }
  EXPECT_EQ(Call("OpenServiceGoal_GetOpenServiceGoalShowInfo", 5001, 28)["Item1"], 723017);
  LogIn(28);
  Expect("OpenServiceGoal_GetOpenServiceGoalShowInfo", {{{5001, "Item0"}, 3321075},
                                                        {{5001, "ItemMonopoly0"}, 0},
                                                        {{5001, "Item2"}, nil},
                                                        {{5001, "Item3"}, 0},
                                                        {{1, "Item0"}, nil}});
}

TEST_F(OpeningGoalsTest, EachLookupHasItsOwnFallback) {
  Expect("OpenServiceGoal_GetOpenServiceGoalInfo", {{{63, "GoalParameter"}, ""}, {{"Count", "GoalID"}, 0}});
  Expect("OpenServiceGoal_GetOpenServiceGoalShowInfo",
         {{{5002, "GUI"}, 0}, {{5001, "TipText"}, ""}, {{1, "GoalDescribe"}, ""}, {{1, "GoalType"}, 0}});
  Expect("OpenServiceGoal_GetOpenServiceGoalTreasureInfo", {{{3, "Describe"}, ""}, {{"Treasure", "Item"}, 0}});
  Expect("OpenServiceGoal_GetOpenServiceGoalDayID", {{{9}, 58}, {{10}, 0}, {{"DragonX"}, 256}});
  Expect("OpenServiceGoal_GetOpenServiceGoalEff", {{{1}, 50}, {{10}, ""}});
  Expect("OpenServiceGoal_GetOpenServiceGoalTime", {{{3}, "20180729-20181229"}, {{8}, ""}, {{}, ""}});
  Expect("OpenServiceGoal_GetOpenServiceGoalShowInfoTrack", {{{5001, "GUI", 28}, nil}});
}

TEST_F(OpeningGoalsTest, TheLoginGiftGoesByGlobalNamesOnly) {
  Expect("OpenServiceGoal_WeekAwardInfo", {{{"GridMaxNum"}, 5}, {{7}, nil}});
  Expect("OpenServiceGoal_WeekAwardDayInfo", {{{6, "AwardNum"}, 3}, {{"GridMaxNum", "AwardNum"}, nil}});
  Expect("OpenServiceGoal_WeekAwardItemInfo",
         {{{6, 2, "Overlay"}, 10}, {{6, 2, "GiftValue"}, 0}, {{6, 3, "TypeID"}, nil}});
  EXPECT_FALSE(loaded.table.value().Has("WeekAwardInfo"));
}

TEST(OpeningGoalTrack, OnlyServerType28ReadsTheSecondElement) {
  const Table displays = {{5001, {{"GUI", List({975, 976})}, {"Short", List({1})}}}};
  EXPECT_EQ(ini::OpeningGoalTrack(displays, 5001, "GUI", 28), 976);
  for (const Cell other : {Cell(0), Cell(16), Cell("28"), kNil}) {
    EXPECT_EQ(ini::OpeningGoalTrack(displays, 5001, "GUI", other), 975);
  }
  EXPECT_EQ(ini::OpeningGoalTrack(displays, 5001, "Short", 28), nil);
}

class ChangeGoalsTest : public ModuleTest {
 protected:
  LoadResult loaded = Load("ini/18changegoal");
};

TEST_F(ChangeGoalsTest, EveryGoalLiesInAnAnnouncedStageAndHasWhatItsGoButtonNeeds) {
  const std::map<std::int64_t, std::vector<const char*>> needs = {
      {1, {"GUIID"}}, {2, {"MapID", "MapX", "MapY", "NpcID", "Radius"}}, {3, {"Transfer"}}};
  ASSERT_EQ(Call("ChangeGoalGoal_DataCount"), 92);
  for (const int server_type : {0, 16}) {
    LogIn(server_type);
    std::set<std::int64_t> ids;
    std::set<std::int64_t> stages;
    for (int stage = 1; stage <= 10; ++stage) ids.insert(Call("ChangeGoalGoal_OtherData", stage).AsInteger().value());
    for (int row = 0; row < 92; ++row) {
      SCOPED_TRACE(row);
      const std::int64_t id = Call("ChangeGoalGoal_Data", row, "GoalID").AsInteger().value();
      EXPECT_TRUE(ids.insert(id).second);
      stages.insert(Call("ChangeGoalGoal_Data", row, "Lev").AsInteger().value());
      EXPECT_NE(Call("ChangeGoalGoal_Data", row, "GoalValue"), 0);
      EXPECT_NE(Call("ChangeGoalGoal_Info", id, "GoalDescribe"), "");
      EXPECT_NE(Call("ChangeGoalGoal_Info", id, "Item0"), 0);
      for (const char* field : needs.at(Call("ChangeGoalGoal_InfoTrack", id, "Event").AsInteger().value())) {
        EXPECT_NE(Call("ChangeGoalGoal_InfoTrack", id, field), nil) << field;
      }
    }
    EXPECT_EQ(stages, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6}));
  }
}

TEST_F(ChangeGoalsTest, TheDatesNeedAnExactServerTypeAndTheGoButtonOnlyThePassionFlag) {
  const auto expect = [&](ValueView server_type, ValueView dates, int event) {
    LogIn(server_type);
    Expect("ChangeGoalGoal_Time", {{{}, dates}});
    Expect("ChangeGoalGoal_InfoTrack", {{{401, "Event"}, event}, {{301, "MapID"}, nil}, {{401, "Item0"}, nil}});
  };
  expect(nil, 0, 2);
  expect(8, "20200331-20200413", 2);
  expect(16, "20200331-20200413", 3);
  expect(28, 0, 3);
}

TEST_F(ChangeGoalsTest, IdsAreComposedAndTakenApartInWholeNumbers) {
  Expect("ChangeGoalGoal_GetChangeIndexType",
         {{{0, 3}, 3}, {{1.0, 3}, 1003}, {{1}, nil}, {{"1", 3}, nil}, {{kLargest, 0}, nil}});
  Expect("ChangeGoalGoal_GetChangeID", {{{1003, 1}, 100301}, {{3}, nil}, {{3, 0.5}, nil}, {{1e308, 1}, nil}});
  Expect("ChangeGoalGoal_GetChangeIndexTypeByID", {{{9801}, 98}, {{-1}, -1}, {{}, nil}, {{kNaN}, nil}});
}

TEST_F(ChangeGoalsTest, FallbacksGoByTheFieldName) {
  Expect("ChangeGoalGoal_Data", {{{92, "GoalID"}, 0}, {{"Count", "Lev"}, 0}});
  Expect("ChangeGoalGoal_Info", {{{1, "GoalDescribe"}, ""}, {{1, "Item0"}, 0}});
  Expect("ChangeGoalGoal_OtherData", {{{"Count"}, 6}, {{10}, 9801}, {{11}, 0}, {{"DoneColor"}, 4286578432}});
  Expect("ChangeGoalGoal_BigGoalInfo", {{{9801, "ItemNum0"}, 1000},
                                        {{201, "Open"}, 1},
                                        {{1, "Open"}, 0},
                                        {{1, "bg"}, ""},
                                        {{1, "Describe"}, ""},
                                        {{1, "title"}, 0}});
  EXPECT_EQ(loaded.table.value().Call("GetChangeGoalInfo", 401, "Event")[2], 3);
}

}  // namespace
}  // namespace gamecfg::test
