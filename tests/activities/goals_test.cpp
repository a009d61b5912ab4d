/*
 * Checks the goals of two events by walking every counted row and following its GoalID into the
 * lookups for texts, conditions and rewards. Each fixture loads its module while it is being
 * built, so a test can begin with lookups and still inspect the result of loading. LogIn sets the
 * server type by which the global lookups choose rewards, dates and go-button data, so tests log
 * in again before repeating a question. Other tests fix the fallbacks, which differ between
 * lookups, and try the track function on a small table of its own.
 */
#include <map>
#include <set>
#include <sstream>

#include "frame/table.h"
#include "frame/text.h"
#include "ini/activities/openservicegoal.h"
#include "tests/activities/item_slots.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

// `read` answers a field of a goal's rewards.
template <typename Read>
void ExpectGoalRewards(Read read) {
  // Slots 0 to 2 may hold items. The helper also asks for slot 3 and expects it empty, so `read`
  // must cope with a name beyond the last slot.
  ExpectItemSlots({"Item", "ItemNum", "ItemMonopoly"}, 0, 2, read);
}

class OpeningGoalsTest : public ModuleTest {
 protected:
  Value Goal(int row, const char* field) { return Call("OpenServiceGoal_GetOpenServiceGoalInfo", row, field); }
  // With a field name this answers for the server type of the login; with a number as `field` it
  // answers that server type's whole block of rewards.
  Value Display(ValueView id, ValueView field) { return Call("OpenServiceGoal_GetOpenServiceGoalShowInfo", id, field); }
  std::int64_t Count() { return Call("OpenServiceGoal_GetOpenServiceGoalCount").AsInteger().value(); }

  // The base class is built before this member, so Load can already be used here. The result is
  // kept for the test that looks into the returned table.
  LoadResult loaded = Load("ini/openservicegoal");
};

TEST_F(OpeningGoalsTest, EveryCountedGoalHasAPlaceOfItsOwnOnALoginDay) {
  // The same lookup serves two purposes: "Count" gives the number of days, and a day's number
  // gives the id that its goals start with.
  const Value days = Call("OpenServiceGoal_GetOpenServiceGoalDayID", "Count");
  std::set<std::int64_t> ids;
  for (int row = 0; row < Count(); ++row) {
    SCOPED_TRACE(row);
    const Value day = Goal(row, "Day");
    const std::int64_t id = Goal(row, "GoalID").AsInteger().value();
    EXPECT_TRUE(Cell(day).IsBetween(1, days));
    // A goal's id is its day's id times 100 plus its place: 5001 splits into day id 50 and place
    // 1.
    EXPECT_EQ(Call("OpenServiceGoal_GetOpenServiceGoalDayID", day), id / 100);
    EXPECT_TRUE(Cell(id % 100).IsBetween(1, 7));
    EXPECT_TRUE(ids.insert(id).second);
  }
  // The row right after the last counted one must be empty, or the count would leave out a goal.
  Expect("OpenServiceGoal_GetOpenServiceGoalInfo", {{{Count(), "GoalID"}, 0}});
}

TEST_F(OpeningGoalsTest, EveryGoalHasTheParametersAndTheTrackerOfItsCondition) {
  struct Range {
    std::int64_t low;
    std::int64_t high;
  };
  // What goals of one GoalType must look like: the value of their Type field, and one range for
  // each number in GoalParameter, in the same order.
  struct Condition {
    int tracked_by_client;
    std::vector<Range> parameters;
  };
  // kAny admits 0, as for a goal that asks for no rebirths; kAmount starts at 1, since an amount
  // of 0 would be reached from the start.
  constexpr Range kAny = {0, kLargest};
  constexpr Range kAmount = {1, kLargest};
  // clang-format off
  const std::map<std::int64_t, Condition> conditions = {
      {   13, {1, {kAmount}}},                               // friends
      {   30, {1, {kAmount}}},                               // total chi score
      {  101, {1, {kAny, kAny}}},                            // rebirths, level
      {  102, {1, {kAmount, {kFirstItemType, kLastItemType}}}},
      {  106, {1, {kAny, kAny}}},                            // promotion
      {  110, {1, {kAmount}}},                               // the four gates' chi scores
      {  111, {1, {kAmount}}},
      {  112, {1, {kAmount}}},
      {  113, {1, {kAmount}}},
      {  114, {1, {kAmount}}},                               // total chi level
      {  120, {1, {{1, 15}}}},                               // martial art's realm
      {  121, {1, {kAmount}}},                               // martial art's layer
      {  122, {1, {kAmount, {401, 403}}}},                   // runes, colour
      {  123, {1, {kAmount, kAmount}}},                      // runes, level
      { 1001, {0, {kAmount}}},                               // upgrades
      { 1002, {0, {kAmount}}},                               // successful upgrades
      {10000, {0, {kAmount}}}};                              // equipment challenges
  // clang-format on
  for (int row = 0; row < Count(); ++row) {
    SCOPED_TRACE(row);
    std::vector<std::int64_t> parameters;
    std::istringstream list{std::string(Goal(row, "GoalParameter").AsText().value())};
    // Splits at commas: "3,402" gives 3 and 402, which suits type 122 with its amount and its
    // number from 401 to 403. A piece without an integer value ends the test at value().
    for (std::string number; std::getline(list, number, ',');) {
      parameters.push_back(ToNumber(number).AsInteger().value());
    }
    const Value tracker = Goal(row, "Type");
    EXPECT_TRUE(tracker == 0 || tracker == 1);

    // The game server and the client may share further conditions.
    const auto known = conditions.find(Display(Goal(row, "GoalID"), "GoalType").AsInteger().value());
    // Only the checks that need the list are skipped; the parameters have been parsed and the
    // tracker tested by now.
    if (known == conditions.end()) continue;
    const Condition& condition = known->second;
    EXPECT_EQ(tracker, condition.tracked_by_client);
    // The loop below indexes both lists with the same n, so unequal lengths have to end the test
    // here, before a read past the end.
    ASSERT_EQ(parameters.size(), condition.parameters.size());
    for (std::size_t n = 0; n < parameters.size(); ++n) {
      EXPECT_TRUE(Cell(parameters[n]).IsBetween(condition.parameters[n].low, condition.parameters[n].high)) << n;
    }
  }
}

TEST_F(OpeningGoalsTest, EveryGoalHasAConditionItsTextsAndRewards) {
  for (int row = 0; row < Count(); ++row) {
    SCOPED_TRACE(row);
    const Value id = Goal(row, "GoalID");
    EXPECT_GT(Display(id, "GoalType").AsInteger(), 0);
    for (const char* text : {"GoalDescribe", "ScheduleDescribe", "ButtonGo", "ButtonGet"}) {
      // A missing text is answered with an empty string, so this catches absent texts as well as
      // blank ones.
      EXPECT_NE(Display(id, text).AsText().value(), "") << text;
    }
    const std::string progress(Display(id, "ScheduleDescribe").AsText().value());
    // Each percent sign must begin the five characters %I64u, so even a doubled %% fails. Near the
    // end of the text substr returns a shorter piece, which fails the comparison without throwing.
    for (auto at = progress.find('%'); at != std::string::npos; at = progress.find('%', at + 1)) {
      EXPECT_EQ(progress.substr(at, 5), "%I64u");
    }
    int blocks = 0;
    for (int server_type = 0; server_type < kServerTypes; ++server_type) {
      const Value block = Display(id, server_type);
      // A server type without rewards answers 0. Such gaps are allowed, but the count below
      // demands at least one block for each goal.
      if (block == 0) continue;
      ++blocks;
      ExpectGoalRewards([&](const std::string& field) { return block[field]; });
    }
    EXPECT_GT(blocks, 0);
  }
}

TEST_F(OpeningGoalsTest, TheBladesNameStandsOnALineAboveItsPack) {
  const std::string text(Call("OpenServiceGoal_GetOpenServiceGoalTreasureInfo", 2, "Describe").AsText().value());
  EXPECT_FALSE(text.starts_with('\n'));
  EXPECT_EQ(text.substr(text.find('\n') + 1), "Weapon Accessory Pack (B)");
}

TEST_F(OpeningGoalsTest, RewardsNeedTheExactServerTypeAndHaveNoFallback) {
  // Nobody has logged in yet, so there is no server type to choose a block by.
  Expect("OpenServiceGoal_GetOpenServiceGoalShowInfo", {{{5001, "Item0"}, nil}});
  for (const int server_type : {0, 3, 16, 20, 31}) {
    LogIn(server_type);
    EXPECT_EQ(Display(5001, "Item0"), Display(5001, server_type)["Item0"]) << server_type;
  }
  // The login is still 31 from the loop's last round; naming 28 reads that type's block
  // regardless.
  EXPECT_EQ(Call("OpenServiceGoal_GetOpenServiceGoalShowInfo", 5001, 28)["Item1"], 723017);
  LogIn(28);
  // The empty slot 2 gives nil, but Item3, one beyond the last slot, gives 0, so code that steps
  // through the slots can meet either.
  Expect("OpenServiceGoal_GetOpenServiceGoalShowInfo", {{{5001, "Item0"}, 3321075},
                                                        {{5001, "ItemMonopoly0"}, 0},
                                                        {{5001, "Item2"}, nil},
                                                        {{5001, "Item3"}, 0},
                                                        {{1, "Item0"}, nil}});
}

TEST_F(OpeningGoalsTest, EachLookupHasItsOwnFallback) {
  Expect("OpenServiceGoal_GetOpenServiceGoalInfo", {{{-1, "GoalParameter"}, ""}, {{"Count", "GoalID"}, 0}});
  Expect("OpenServiceGoal_GetOpenServiceGoalShowInfo",
         {{{5002, "GUI"}, 0}, {{5001, "TipText"}, ""}, {{1, "GoalDescribe"}, ""}, {{1, "GoalType"}, 0}});
  Expect("OpenServiceGoal_GetOpenServiceGoalTreasureInfo", {{{3, "Describe"}, ""}, {{"Treasure", "Item"}, 0}});
  // Day 9 has the id 58, so its goals are numbered from 5801. Settings such as "DragonX" share
  // this lookup with the days.
  Expect("OpenServiceGoal_GetOpenServiceGoalDayID", {{{9}, 58}, {{0}, 0}, {{"DragonX"}, 256}});
  Expect("OpenServiceGoal_GetOpenServiceGoalEff", {{{1}, 50}, {{0}, ""}});
  Expect("OpenServiceGoal_GetOpenServiceGoalTime", {{{3}, "20180729-20181229"}, {{8}, ""}, {{}, ""}});
  Expect("OpenServiceGoal_GetOpenServiceGoalShowInfoTrack", {{{5001, "GoalType", 28}, nil}});
}

TEST_F(OpeningGoalsTest, TheLoginGiftGoesByGlobalNamesOnly) {
  Expect("OpenServiceGoal_WeekAwardInfo", {{{"GridMaxNum"}, 5}, {{7}, nil}});
  Expect("OpenServiceGoal_WeekAwardDayInfo", {{{6, "AwardNum"}, 3}, {{"GridMaxNum", "AwardNum"}, nil}});
  // Day 6 has an AwardNum of 3 and its items count from 0, so item 2 is the last and item 3 gives
  // nil.
  Expect("OpenServiceGoal_WeekAwardItemInfo",
         {{{6, 2, "Overlay"}, 10}, {{6, 2, "GiftValue"}, 0}, {{6, 3, "TypeID"}, nil}});
  EXPECT_FALSE(loaded.table.value().Has("WeekAwardInfo"));
}

TEST(OpeningGoalTrack, OnlyServerType28ReadsTheSecondElement) {
  const Table displays = {{5001, {{"GUI", List({975, 976})}, {"Short", List({1})}}}};
  EXPECT_EQ(ini::OpeningGoalTrack(displays, 5001, "GUI", 28), 976);
  // 16 is part of 28 but does not count as it, and neither does the text "28": the comparison is
  // exact in value and in kind.
  for (const Cell other : {Cell(0), Cell(16), Cell("28"), kNil}) {
    EXPECT_EQ(ini::OpeningGoalTrack(displays, 5001, "GUI", other), 975);
  }
  // A list with one element gives server type 28 nil; the first element does not step in.
  EXPECT_EQ(ini::OpeningGoalTrack(displays, 5001, "Short", 28), nil);
}

class ChangeGoalsTest : public ModuleTest {
 protected:
  Value Goal(int row, const char* field) { return Call("ChangeGoalGoal_Data", row, field); }
  std::int64_t Count() { return Call("ChangeGoalGoal_DataCount").AsInteger().value(); }

  LoadResult loaded = Load("ini/18changegoal");
};

TEST_F(ChangeGoalsTest, EveryCountedGoalHasAnIdOfItsOwnATargetAStageATextAndRewards) {
  std::set<std::int64_t> ids;
  for (int row = 0; row < Count(); ++row) {
    SCOPED_TRACE(row);
    const std::int64_t id = Goal(row, "GoalID").AsInteger().value();
    EXPECT_TRUE(ids.insert(id).second);
    // A big goal's description would show up here, so an empty answer means that no counted goal
    // uses the id of a big goal.
    EXPECT_EQ(Call("ChangeGoalGoal_BigGoalInfo", id, "Describe"), "");
    // Whole-number division: 401 gives 0 and 100301 gives 1. The active type is a single value, so
    // all counted goals must belong to it.
    EXPECT_EQ(Call("ChangeGoalGoal_GetChangeActiveType"), id / 100'000);
    EXPECT_GT(Goal(row, "GoalValue").AsInteger(), 0);
    EXPECT_NE(Call("ChangeGoalGoal_OtherData", Goal(row, "Lev")), 0) << "its stage has no big goal";
    EXPECT_NE(Call("ChangeGoalGoal_Info", id, "GoalDescribe").AsText().value(), "");
    ExpectGoalRewards([&](const std::string& field) { return Call("ChangeGoalGoal_Info", id, field); });
  }
  Expect("ChangeGoalGoal_Data", {{{Count(), "GoalID"}, 0}});
}

TEST_F(ChangeGoalsTest, EveryGoalHasWhatItsGoButtonNeedsOnBothKindsOfServer) {
  // Maps the Event of a go button to the fields it cannot do without: event 0 needs none, event 2
  // a spot on a map and an NPC.
  const std::map<std::int64_t, std::vector<const char*>> needs = {
      {0, {}}, {1, {"GUIID"}}, {2, {"MapID", "MapX", "MapY", "NpcID", "Radius"}}, {3, {"Transfer"}}};
  // 16 is the flag that changes the go button: goal 401 has event 2 without it and event 3 with
  // it.
  for (const int server_type : {0, 16}) {
    LogIn(server_type);
    for (int row = 0; row < Count(); ++row) {
      SCOPED_TRACE(row);
      const Value id = Goal(row, "GoalID");
      // A missing Event becomes -1, which is no key of the map, so it fails the assertion below
      // before the iterator is used.
      const auto action = needs.find(Call("ChangeGoalGoal_InfoTrack", id, "Event").AsInteger().value_or(-1));
      ASSERT_NE(action, needs.end());
      // Compared with nil and not with 0, so a field that holds 0 counts as present.
      for (const char* field : action->second) EXPECT_NE(Call("ChangeGoalGoal_InfoTrack", id, field), nil) << field;
    }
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
  // 28 contains the flags 8 and 16, which each have dates, yet has none itself; its go button
  // still follows the 16 flag and gives event 3.
  expect(28, 0, 3);
}

TEST_F(ChangeGoalsTest, IdsAreComposedAndTakenApartInWholeNumbers) {
  // The result is the first number times 1000 plus the second: 1 and 3 give 1003. 1.0 passes as a
  // whole number, the text "1" does not, and a product too large for an integer gives nil.
  Expect("ChangeGoalGoal_GetChangeIndexType",
         {{{0, 3}, 3}, {{1.0, 3}, 1003}, {{1}, nil}, {{"1", 3}, nil}, {{kLargest, 0}, nil}});
  // Here the factor is 100: 1003 and 1 give 100301. A missing, fractional or overflowing operand
  // gives nil.
  Expect("ChangeGoalGoal_GetChangeID", {{{1003, 1}, 100301}, {{3}, nil}, {{3, 0.5}, nil}, {{1e308, 1}, nil}});
  // Dividing by 100 rounds down, so -1 gives -1, where C++ integer division would give 0.
  Expect("ChangeGoalGoal_GetChangeIndexTypeByID", {{{9801}, 98}, {{-1}, -1}, {{}, nil}, {{kNaN}, nil}});
}

TEST_F(ChangeGoalsTest, FallbacksGoByTheFieldName) {
  Expect("ChangeGoalGoal_Data", {{{-1, "GoalID"}, 0}, {{"Count", "Lev"}, 0}});
  Expect("ChangeGoalGoal_Info", {{{1, "GoalDescribe"}, ""}, {{1, "Item0"}, 0}});
  Expect("ChangeGoalGoal_OtherData", {{{"Count"}, 6}, {{10}, 9801}, {{11}, 0}, {{"DoneColor"}, 4286578432}});
  Expect("ChangeGoalGoal_BigGoalInfo", {{{9801, "ItemNum0"}, 1000},
                                        {{201, "Open"}, 1},
                                        {{1, "Open"}, 0},
                                        {{1, "bg"}, ""},
                                        {{1, "Describe"}, ""},
                                        {{1, "title"}, 0}});
  // The module's own function answers with a list whose element 2 is the event for servers with
  // the 16 flag, and it does so without a login.
  EXPECT_EQ(loaded.table.value().Call("GetChangeGoalInfo", 401, "Event")[2], 3);
}

}  // namespace
}  // namespace gamecfg::test
