#include "ini/contests/instancemgr.h"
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
  Expect("InstanceMgr_GetPrizeInfo", {{{2, 1, 0, "star", -1}, -1}});
  EXPECT_EQ(Grouping(), nil);

  Expect("InstanceMgr_GetPrizeNum", {{{2, 1, -1}, -1}});
  const Value while_unset = Grouping();
  EXPECT_EQ(while_unset.kind(), Kind::kRecord);
  Call("InstanceMgr_GetPrizeNum", 2, 1);
  EXPECT_EQ(Grouping(), while_unset);

  LogIn(0);
  Call("InstanceMgr_GetPrizeInfo", 2, 1, 0, "star");
  EXPECT_EQ(Grouping(), while_unset);
  Call("InstanceMgr_GetPrizeNum");
  EXPECT_NE(Grouping(), while_unset);
  Expect("InstanceMgr_GetInfo", {{{2, "New", true}, false}, {{3, "New", true}, true}});

  Load("ini/instancemgr");
  EXPECT_EQ(Grouping(), nil);
}

TEST_F(InstanceMgrTest, UnloadDropsOnlyTheRecordsAndRegroupingBringsNoneBack) {
  Call("InstanceMgr_Unload");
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
  Expect("InstanceMgr_GetTrackConfig",
         {{{"ActivityKey", 13}, 2}, {{"Color", "Red"}, 68'711'088'128}, {{"InsTypeName", 5}, nil}, {{"None", 1}, nil}});
  Expect("InstanceMgr_GetEquipResultInfo",
         {{{10491}, "Settlement_YsNan"}, {{10002}, "Settlement_YsNv"}, {{10501}, ""}, {{30001}, ""}});
  Expect("InstanceMgr_GetLevelInfo", {{{2, 1, "target", 7}, 7}});
  Expect("InstanceMgr_GetLevelMulInfo", {{{2, 1, 1, "id", 7}, 7}});
  Expect("InstanceMgr_GetInstanceId", {{{1, 1, 7}, 7}});
  Expect("InstanceMgr_GetInterFaceConfig", {{{1, "Bg"}, ""}});
}

TEST_F(InstanceMgrTest, BossHomeHasNoEvents) {
  Load("ini/bosshome");
  Expect("BossHome_GetSetAmount", {{{}, 0}});
  Expect("BossHome_GetInfo", {{{1, "Title"}, nil}});
  Call("BossHome_Unload");
  Expect("BossHome_GetSetAmount", {{{}, nil}});
}

TEST(InstancePrizes, AreGroupedByStarInListOrderAndReplacedWhole) {
  const Table usual = Records({"star", "item"},
                              {{1, {3, "a"}}, {2, {1, "b"}}, {3, {kNil, "c"}}, {4, {3, "d"}}, {6, {1, "after a gap"}}});
  const Table passion = Records({"star", "item"}, {{1, {2, "e"}}});
  const Table instances = {{7, {{"prizeInfo", usual}, {"prizeInfoPassion", passion}}}, {8, {{"prizeInfo", usual}}}};

  Table grouped = ini::WithPrizesByStar(instances, false);
  EXPECT_EQ(grouped[7]["prizeSortInfo"].Fields().size(), 2U);
  EXPECT_EQ(ini::StarPrizeCount(grouped[7], 1), 1);
  EXPECT_EQ(ini::StarPrizeCount(grouped[7], 2), nil);
  EXPECT_EQ(ini::StarPrizeCount(grouped[7], 3), 2);
  EXPECT_EQ(ini::StarPrize(grouped[7], 3, 0)["item"], "a");
  EXPECT_EQ(ini::StarPrize(grouped[7], 3, 1)["item"], "d");
  for (const Cell index : {Cell(-1), Cell(2), Cell(kLargest), Cell("0")})
    EXPECT_EQ(ini::StarPrize(grouped[7], 3, index), nil);

  grouped = ini::WithPrizesByStar(grouped, true);
  EXPECT_EQ(ini::StarPrize(grouped[7], 2, 0)["item"], "e");
  EXPECT_EQ(ini::StarPrizeCount(grouped[7], 3), nil);
  EXPECT_EQ(ini::StarPrizeCount(grouped[8], 3), nil);  // The other list is no fallback.
}

}  // namespace
}  // namespace gamecfg::test
