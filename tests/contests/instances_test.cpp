/*
 * Checks the instance lookups twice: first in the loaded module, by their full names, then
 * published by short name over a small table built here. Both halves turn on one piece of shared
 * state, the prize grouping that a count leaves under prizeSortInfo and that a prize read then
 * uses. So the order of calls matters: a read before the first count misses, and a new login
 * changes nothing until the next count.
 */
#include "ini/contests/instancemgr.h"
#include "tests/contests/own_rows.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class InstanceMgrTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/instancemgr"); }

  // Each regrouping makes a new record, and a record is equal to itself only.
  Value Grouping() { return Call("InstanceMgr_GetInfo", 2, "prizeSortInfo"); }
};

TEST_F(InstanceMgrTest, OnlyCountingRegroupsAndOnlyForAnotherServerType) {
  // In each row the inner braces hold the arguments and the last value is the expected answer.
  // Here the trailing argument, -1, is the fallback, and it comes back because nothing is grouped
  // yet.
  Expect("InstanceMgr_GetPrizeInfo", {{{2, 1, 0, "star", -1}, -1}});
  EXPECT_EQ(Grouping(), nil);

  Call("InstanceMgr_GetPrizeNum", 2, 1);
  const Value while_unset = Grouping();
  EXPECT_EQ(while_unset.kind(), Kind::kRecord);
  Call("InstanceMgr_GetPrizeNum", 2, 1);
  EXPECT_EQ(Grouping(), while_unset);

  LogIn(0);
  Call("InstanceMgr_GetPrizeInfo", 2, 1, 0, "star");
  EXPECT_EQ(Grouping(), while_unset);
  // Even without arguments a count regroups, and instance 2 gets its new record although no id was
  // passed.
  Call("InstanceMgr_GetPrizeNum");
  EXPECT_NE(Grouping(), while_unset);
  Expect("InstanceMgr_GetInfo", {{{2, "New", true}, false}, {{-3, "New", true}, true}});

  Load("ini/instancemgr");
  EXPECT_EQ(Grouping(), nil);
}

TEST_F(InstanceMgrTest, UnloadDropsOnlyTheRecordsAndRegroupingBringsNoneBack) {
  Call("InstanceMgr_Unload");
  // A count after the unload must give its fallback and not build the grouping again.
  Expect("InstanceMgr_GetPrizeNum", {{{2, 1, -1}, -1}});
  Expect("InstanceMgr_GetInfo", {{{2, "New", -1}, -1}, {{2, "prizeSortInfo", -1}, -1}});
  Expect("InstanceMgr_GetEquipResultInfo", {{{"EffTime"}, 200}});
  Expect("InstanceMgr_GetTipInfoSingle", {{{"ExpTip"}, "EXP: %d"}});
}

TEST_F(InstanceMgrTest, EachResultPanelHasOnlyItsOwnWidgets) {
  Expect("InstanceMgr_GetTipWidgetInfo", {{{"TowerWin", "BtnExit", "xBig"}, 390},
                                          {{"InstanceSweep", "BtnExit", "xSmall"}, 460},
                                          {{"InstanceSweep", "TextPos", "ySmall"}, 350},
                                          {{"TowerLose", "Icon0", "xBig", -1}, -1},
                                          {{"TowerWin", "TextPos", "xBig", -1}, -1}});
  Expect("InstanceMgr_GetTipInfo",
         {{{"TowerLose", "CountType", -1}, 0}, {{"InstanceSweep", "CountTime", -1}, -1}, {{"MoneyTip", "Bg", -1}, -1}});
  EXPECT_EQ(Call("InstanceMgr_GetTipInfoSingle", "TowerWin")["Icon3"]["xBig"], 679);
}

TEST_F(InstanceMgrTest, EachMissHasItsOwnFallback) {
  Expect(
      "InstanceMgr_GetTrackConfig",
      {{{"ActivityKey", 13}, 2}, {{"Color", "Red"}, 68'711'088'128}, {{"InsTypeName", -1}, nil}, {{"None", -1}, nil}});
  Expect("InstanceMgr_GetEquipResultInfo",
         {{{10491}, "Settlement_YsNan"}, {{10002}, "Settlement_YsNv"}, {{10003}, ""}, {{30001}, ""}});
  Expect("InstanceMgr_GetInstanceId", {{{-1, 1, 7}, 7}});
  Expect("InstanceMgr_GetInterFaceConfig", {{{-1, "Bg"}, ""}});
}

TEST_F(InstanceMgrTest, BossHomeHasAsManyEventsAsItCounts) {
  Load("ini/bosshome");
  const std::int64_t amount = Call("BossHome_GetSetAmount").AsInteger().value_or(-1);
  EXPECT_GE(amount, 0);
  // Runs from one row below the first to one above the last: with 3 events, rows 0 and 4 must be
  // nil and rows 1 to 3 must not.
  for (int row = 0; row <= amount + 1; ++row)
    EXPECT_EQ(Call("BossHome_GetInfo", row, "Title").IsNil(), row < 1 || row > amount) << row;
  Call("BossHome_Unload");
  Expect("BossHome_GetSetAmount", {{{}, nil}});
}

class InstanceLookupsTest : public OwnRowsTest {
 protected:
  // The member tables are initialized before this body runs, so the lookups are published over
  // filled rows. `instances` is not const like the others, since counting adds the grouping to it.
  InstanceLookupsTest() { ini::PublishInstanceLookups(module, instances); }

  Value Count(int id, int star) const { return Call("GetPrizeNum", {id, star, -1}); }
  Value Item(int id, int star, ValueView index) const { return Call("GetPrizeInfo", {id, star, index, "item", -1}); }

  const Table levels = {{1, {{"time", 600}}}, {2, {{"time", 300}, {"target", {{0, {{"id", 50}}}, {1, {{"id", 51}}}}}}}};
  // Row 3 has no star and row 5 is missing, so that row 6 tests whether the walk over the list
  // goes past a gap.
  const Table usual = Records({"star", "item"},
                              {{1, {3, "a"}}, {2, {1, "b"}}, {3, {kNil, "c"}}, {4, {3, "d"}}, {6, {1, "after a gap"}}});
  const Table passion = Records({"star", "item"}, {{1, {2, "e"}}});
  Table instances = {{7, {{"levelInfo", levels}, {"prizeInfo", usual}, {"prizeInfoPassion", passion}}},
                     {8, {{"prizeInfo", usual}}}};
};

TEST_F(InstanceLookupsTest, LevelsAndTargetsAreReadByTheirOwnNumbers) {
  EXPECT_EQ(Call("GetLevelInfo", {7, 2, "time", -1}), 300);
  EXPECT_EQ(Call("GetLevelInfo", {7, 3, "time", -1}), -1);
  EXPECT_EQ(Call("GetLevelInfo", {8, 2, "time", -1}), -1);
  EXPECT_EQ(Call("GetLevelMulInfo", {7, 2, 0, "id", -1}), 50);
  EXPECT_EQ(Call("GetLevelMulInfo", {7, 2, 1, "id", -1}), 51);
  EXPECT_EQ(Call("GetLevelMulInfo", {7, 1, 1, "id", -1}), -1);
}

TEST_F(InstanceLookupsTest, AStarsPrizesAreCountedAndThenReadFromZeroInListOrder) {
  EXPECT_EQ(Item(7, 3, 0), -1);
  EXPECT_EQ(Count(7, 3), 2);
  EXPECT_EQ(Item(7, 3, 0), "a");
  EXPECT_EQ(Item(7, 3, 1), "d");
  // The valid indexes are 0 and 1. The largest integer must miss too, though adding one to it
  // would overflow, and the text "0" is no index.
  for (const Cell index : {Cell(-1), Cell(2), Cell(kLargest), Cell("0")}) EXPECT_EQ(Item(7, 3, index), -1);
  // Rows 2 and 6 both have star 1, but the walk stops at the missing row 5, which leaves one.
  EXPECT_EQ(Count(7, 1), 1);
  EXPECT_EQ(Count(7, 2), -1);
  EXPECT_EQ(Call("GetInfo", {7, "prizeSortInfo"}).Fields().size(), 2U);
}

TEST_F(InstanceLookupsTest, APassionServerHasItsOwnPrizesFromTheNextCountOn) {
  login = kNewServer;
  EXPECT_EQ(Count(7, 3), 2);

  login = kPassionServer;
  // The old grouping still answers after the login changes. The count for star 2 replaces it with
  // the passion list, after which star 3 is gone.
  EXPECT_EQ(Item(7, 3, 0), "a");
  EXPECT_EQ(Count(7, 2), 1);
  EXPECT_EQ(Item(7, 2, 0), "e");
  EXPECT_EQ(Item(7, 3, 0), -1);
  EXPECT_EQ(Count(8, 3), -1);  // The other list is no fallback.

  login = kOldServer;
  EXPECT_EQ(Count(8, 3), 2);
}

}  // namespace
}  // namespace gamecfg::test
