/*
 * Pins what the activity centre, the event rewards and the ranking contest answer, mostly through
 * the functions that their modules publish by name. A test loads its module first, and where the
 * answer depends on the server type it logs in before it reads. Many expectations fix uneven
 * fallbacks (nil, 0, -1 or an empty text) for keys that find nothing, so giving a module one
 * common default would fail here. Rules that the loaded data does not show are called directly
 * with small tables built in the test.
 */
#include "frame/table.h"
#include "ini/activities/growthfund.h"
#include "ini/activities/newserverwarcraft.h"
#include "tests/activities/item_slots.h"
#include "tests/heap.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using ActivityCentreTest = ModuleTest;

// The fallback depends on the list as well as on the field: for index -1 the daily list answers ""
// to "Show" and -1 to "Key", while the wonderful list answers 1 and "".
TEST_F(ActivityCentreTest, FallbacksDifferFromListToListAndFromKeyToKey) {
  Load("ini/activity");
  Expect("Activity_GetDailyInfo", {{{3, "Key"}, 10},
                                   {{-1, "Key"}, -1},
                                   {{-1, "Show"}, ""},
                                   {{-1, "TitleOffsetY"}, 0},
                                   {{0, "MapID"}, ""},
                                   {{}, ""}});
  Expect("Activity_GetNormalPlayInfo",
         {{{2, "Show"}, 4}, {{-1, "Show"}, ""}, {{"Rebate", "NpcID"}, 0}, {{0, "TitleOffsetX"}, ""}});
  Expect("Activity_GetNormalPlayTime", {{{0, "WDay"}, "1,3,5"}, {{-1, "Hower"}, ""}});
  Expect("Activity_GetWonderfulInfo",
         {{{1, "Show"}, 4}, {{-1, "Show"}, 1}, {{"Rebate", "MapID"}, 0}, {{"Rebate", "ID"}, ""}, {{-1, "Key"}, ""}});
  // Fields are matched as spelled: "Insize" finds the width 135, and "Inside" gets the fallback 0.
  Expect("Activity_GetWonderfulBtnGUI", {{{0, "InsizeBtnGUISmall", "w"}, 135}, {{0, "InsideBtnGUISmall", "w"}, 0}});
  // The colour is above 2147483647, so it has to travel in more than a signed 32-bit integer.
  Expect("Activity_GetOtherInfo", {{{"OverFontColor"}, 4286578432}, {{"NewEffect"}, nil}, {{"OldEffect"}, 0}});
}

TEST_F(ActivityCentreTest, EachCountEndsWhereItsRowsDo) {
  struct Sheet {
    const char* count;
    const char* info;
    const char* field;  // a text that every row has
  };
  Load("ini/activity");
  for (const Sheet& sheet : {Sheet{"Activity_GetDailyCount", "Activity_GetDailyInfo", "ListBtnText"},
                             Sheet{"Activity_GetNormalPlayCount", "Activity_GetNormalPlayInfo", "InsideBgAni"},
                             Sheet{"Activity_GetWonderfulCount", "Activity_GetWonderfulInfo", "InsideBtnAni"}}) {
    // The index after the last row has to answer "" for this field, or the walk would not stop
    // there.
    int rows = 0;
    while (Call(sheet.info, rows, sheet.field) != "") ++rows;
    // Without this, a list that had lost its rows would still pass, with a count of 0.
    EXPECT_GT(rows, 0) << sheet.info;
    Expect(sheet.count, {{{}, rows}});
  }
}

TEST_F(ActivityCentreTest, AFallbackAllocatesNothing) {
  Load("ini/activity");
  // Starts after Load, so that building the tables does not count.
  const HeapUse heap;
  const Value answer = config.Call("Activity_GetDailyInfo", 0, "NoSuchField");
  // Read before the answer is compared, so that the comparison cannot add to the number.
  EXPECT_EQ(heap.allocations(), 0);
  EXPECT_EQ(answer, "");
}

TEST_F(ActivityCentreTest, EverySpecialPageHasATitleAndABackgroundAndTextsAreGbk) {
  Load("ini/activity");
  for (int row = 0; row < Call("Activity_GetWonderfulCount").AsInteger(); ++row) {
    for (const char* field : {"ListBtnText", "ListBtnTextNew", "InsideBgAni"}) {
      EXPECT_NE(Call("Activity_GetWonderfulInfo", row, field), "") << row << field;
    }
  }
  // Written as bytes, so the check does not depend on the encoding of this source.
  Expect("Activity_GetWonderfulInfo", {{{"Rebate", "ListBtnTextNew"}, "\xD0\xC2\xB7\xFE\xD7\xA8\xCF\xED"}});
}

// A check for absence also passes on a misspelt name, so these names must follow the ones under
// which the modules publish.
TEST_F(ActivityCentreTest, TheCentreAndTheGoalEventsCannotBeUnloaded) {
  for (const char* module : {"ini/activity", "ini/openservicegoal", "ini/18changegoal"}) Load(module);
  for (const char* name : {"Activity_Unload", "OpenServiceGoal_Unload", "ChangeGoalGoal_Unload"}) {
    EXPECT_FALSE(config.Has(name)) << name;
  }
}

using EventRewardsTest = ModuleTest;

TEST_F(EventRewardsTest, LevelRewardsComeFromTheBlockOfTheExactServerType) {
  Load("ini/upgradereward");
  // 31 is the sum of the five server type flags, 1 + 2 + 4 + 8 + 16. It has no block of its own,
  // and no block that shares a flag steps in for it.
  for (const ValueView server_type : std::initializer_list<ValueView>{nil, 31, kServerTypes}) {
    LogIn(server_type);
    Expect("UpgradeRewardNormal_GetRewordShowInfo", {{{"Reward1", "nGrade"}, nil}});
  }
  // A reset leaves server type 0 rather than nil, so the block of type 0 answers from here on.
  Call("UserData_ResetDynamicData");
  Expect("UpgradeRewardNormal_GetRewordShowInfo", {{{"Reward1", "nGrade"}, 15},
                                                   {{"Reward9", "nItemNum2"}, 3},
                                                   {{"Reward1", "mono1"}, 0},
                                                   {{"Reward1", "idItemType3"}, nil},
                                                   {{"reward1", "idTask"}, nil}});
  Expect("UpgradeRewardNormal_GetRewardInfo", {{{"gradeAmount"}, 10}, {{"Amount"}, nil}});
}

TEST_F(EventRewardsTest, EveryBlockHoldsTheLevelRewardsThatTheSummaryAnnounces) {
  Load("ini/upgradereward");
  const auto summary = [&](const char* field) {
    return static_cast<int>(Call("UpgradeRewardNormal_GetRewardInfo", field).AsInteger().value());
  };
  const auto read = [&](int reward, const std::string& field) {
    return Call("UpgradeRewardNormal_GetRewordShowInfo", "Reward" + std::to_string(reward), field);
  };
  int blocks = 0;
  for (int server_type = 0; server_type < kServerTypes; ++server_type) {
    LogIn(server_type);
    // A server type without a block answers nil for its first reward and is passed over.
    if (read(1, "idTask").IsNil()) continue;
    ++blocks;
    for (int reward = 1; reward <= summary("gradeAmount"); ++reward) {
      SCOPED_TRACE(testing::Message() << "server type " << server_type << ", reward " << reward);
      // An empty optional is less than any number, so a missing field fails here just as a zero
      // does.
      for (const char* field : {"idTask", "nGrade"}) EXPECT_GT(read(reward, field).AsInteger(), 0) << field;
      ExpectItemSlots({"idItemType", "nItemNum", "mono"}, 1, summary("rewardItemAmount"),
                      [&](const std::string& field) { return read(reward, field); });
    }
    // The reward after the announced last one must be missing, or the summary would announce too
    // few.
    EXPECT_EQ(read(summary("gradeAmount") + 1, "idTask"), nil) << server_type;
  }
  // Makes sure that the skip above has not passed over nearly everything.
  EXPECT_GT(blocks, 1);
}

// Unload shows the difference: a row look-up still answers 0 when its row is gone, while the
// amount, 6 before, and the warning effect become nil.
TEST_F(EventRewardsTest, SignInRowsFallBackToZeroAndTheTwoPlainFieldsToNil) {
  Load("ini/signin");
  Expect("signin_GetNeedDays", {{{5}, 28}, {{6}, 1}, {{0}, 0}, {{7}, 0}, {{"amount"}, 0}});
  Expect("signin_GetItemType", {{{6}, 3100011}});
  Expect("signin_GetAmount", {{{}, 6}});
  Call("signin_Unload");
  Expect("signin_GetItemType", {{{6}, 0}});
  Expect("signin_GetAmount", {{{}, nil}});
  Expect("signin_GetWarnEffect", {{{}, nil}});
}

TEST_F(EventRewardsTest, TheGrowthFundAnnouncesNineTiersWhateverItHolds) {
  Load("ini/growthfund");
  Expect("GrowthFund_GetInfo", {{{0, "Level"}, nil}});
  Call("GrowthFund_Unload");
  Expect("GrowthFund_GetInfo", {{{1, "Level"}, nil}});
  Expect("GrowthFund_GetSetAmount", {{{}, 9}});

  // The rule is called directly to tell two values apart: 0 is answered as it is, but false comes
  // back as nil, like a missing field.
  const Table tiers = {{1, {{"Level", 0}, {"Bound", false}}}};
  EXPECT_EQ(ini::GrowthFundTierField(tiers, 1, "Level"), 0);
  EXPECT_EQ(ini::GrowthFundTierField(tiers, 1, "Bound"), nil);
}

using RankingContestTest = ModuleTest;

// The server type is compared as a whole, not flag by flag: 12 (8 + 4) and 24 (8 + 16) contain 8
// and still count as closed. A closed contest answers 0 to either key and ignores the caller's
// fallback, whereas on type 8 an unknown key gets that fallback, -1. Prize keys must match in kind
// and spelling, so 1 finds the prize and "1" does not.
TEST_F(RankingContestTest, OpensOnServerType8AloneWhilePrizesShowEverywhere) {
  Load("ini/newserverwarcraft");
  for (const ValueView server_type : std::initializer_list<ValueView>{nil, 0, 12, 24}) {
    LogIn(server_type);
    Expect("NewServerWarcraft_GetActivityTimeInfo", {{{"begintime", -1}, 0}, {{"other", -1}, 0}});
    Expect("NewServerWarcraft_GetRankInfo", {{{27, "globle", 3, 1, -1}, 730005},
                                             {{27, "globle", 3, "1", -1}, -1},
                                             {{31, "globle", 1, "Mono1", -1}, 0},
                                             {{32, "globle", 1, 1, -1}, -1},
                                             {{27, "global", 1, 1, -1}, -1},
                                             {{27, "globle", 4, 1}, nil}});
  }
  LogIn(8);
  Expect("NewServerWarcraft_GetActivityTimeInfo", {{{"endtime", -1}, 2005052359}, {{"other", -1}, -1}});
}

TEST_F(RankingContestTest, UnloadDropsTheWindowAndThePrizesOnly) {
  Load("ini/newserverwarcraft");
  Call("NewServerWarcraft_Unload");
  for (const int server_type : {0, 8}) {
    LogIn(server_type);
    // Whether the contest is open outlasts the unload: type 8 now gets the fallback -1 because its
    // window is gone, while type 0 still gets the 0 of a closed contest.
    Expect("NewServerWarcraft_GetActivityTimeInfo", {{{"begintime", -1}, server_type == 8 ? -1 : 0}});
    Expect("NewServerWarcraft_GetRankInfo", {{{28, "globle", 1, "Num2", -1}, -1}});
  }
  Expect("NewServerWarcraft_GetRankEffect", {{{28}, "canghunqinglong"}, {{32}, nil}});
  Expect("NewServerWarcraft_GetRankAni", {{{25}, "KFZB_tips1"}});
}

// Being listed is not enough to open a server type, since its entry must also be other than 0. The
// last argument of RankingPrizeTable chooses between the "old" and "new" prizes of the same type.
TEST(RankingContestRules, AnEntryOfZeroClosesAServerTypeAndNewServersReadTheirOwnPrizes) {
  const Table open = {{8, 1}, {24, 0}};
  EXPECT_TRUE(ini::IsRankingContestOpen(open, 8));
  EXPECT_FALSE(ini::IsRankingContestOpen(open, 24));

  const Table boards = {{24, {{"old", 1}, {"new", 2}}}};
  EXPECT_EQ(ini::RankingPrizeTable(boards, 24, false), 1);
  EXPECT_EQ(ini::RankingPrizeTable(boards, 24, true), 2);
}

}  // namespace
}  // namespace gamecfg::test
