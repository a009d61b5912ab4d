/*
 * Loads the two battle pass modules and checks what their global lookup functions answer for
 * stored, missing and out-of-range keys. Each test loads its module before anything else, because
 * the lookups are reached by global names. Rows given to Expect pair an argument list with its one
 * right answer, while Call fetches single answers for checks that compare several lookups. Many
 * numbers here repeat entries of the configuration tables, so a change to those tables has to be
 * carried over.
 */
#include <map>
#include <set>
#include <sstream>

#include "tests/support.h"

namespace gamecfg::test {
namespace {

using BattlePassTest = ModuleTest;

TEST_F(BattlePassTest, AMissingValueFallsBackByTheKeyAskedFor) {
  Load("ini/battlepass");
  Expect("BattlePass_GetVIPInfo",
         {{{1, "Emoney"}, 999}, {{0, "Money"}, 0}, {{0, "Price"}, 0}, {{2, "Score"}, 0}, {{2, "Emoney"}, ""}});
  // The count of 2 covers tiers 0 and 1, so row 2 above is the first missing one; "Score" answers
  // 0 there but "Emoney" an empty string.
  Expect("BattlePass_GetVIPInfoCount", {{{"Count"}, 2}, {{2}, 0}});
  Expect("BattlePass_GetShopInfo", {{{"EnoughColor", "Hot"}, 0}});
  Expect("BattlePass_GetShopSingleInfo", {{{"EnoughColor"}, 4278255360}, {{"Count"}, 0}});
  Expect("BattlePass_GetShopEMoneyInfo", {{{70, "Describe"}, ""}, {{70, "ItemType"}, 0}, {{"ShopID", 0}, 0}});
  // Rank 0 hands back the caller's own default of -1, whereas rank 11, asked without a default,
  // gives nil.
  Expect("BattlePass_GetRankAward", {{{3}, 3327405}, {{4}, 3327406}, {{10}, 3327406}, {{0, -1}, -1}, {{11}, nil}});
  EXPECT_FALSE(config.Has("BattlePass_Unload"));
}

TEST_F(BattlePassTest, TheShopsMatchTheExactServerType) {
  Load("ini/battlepass");
  // The server type is compared as a whole and not flag by flag: 28 and 4 find their shop, while
  // 16 answers 0 although 28 contains that flag.
  Expect("BattlePass_GetShopInfo", {{{"NpcID", 28}, 23959},
                                    {{"ShopID", 4}, 108},
                                    {{"NpcID", 16}, 0},
                                    {{"4060001_8", "Hot"}, 1},
                                    {{"3311759_8", "Hot"}, 0},
                                    {{"4060001_16", "Hot"}, 0}});
  Expect("BattlePass_GetShopEMoneyInfo",
         {{{"NpcID", 20}, 23960}, {{"NpcID", 12}, 0}, {{28, "ServerType"}, 28}, {{69, "ServerType"}, 20}});
}

TEST_F(BattlePassTest, ThePrivilegeShopOffersTheSameGoodsUnderEachServerType) {
  Load("ini/battlepass");
  std::map<std::int64_t, std::set<std::int64_t>> goods;
  for (int row = 0; row < Call("BattlePass_GetShopEMoneySingleInfo", "Count").AsInteger(); ++row) {
    const Value good = Call("BattlePass_GetShopEMoneySingleInfo", row);
    goods[good["ServerType"].AsInteger().value()].insert(good["ItemType"].AsInteger().value());
  }
  // Also guards the loop above: without a count no row would be read, and the comparisons below
  // would find empty sets equal.
  EXPECT_EQ(goods[0].size(), 14U);
  for (const int server_type : {4, 8, 20, 28}) EXPECT_EQ(goods[server_type], goods[0]) << server_type;
}

TEST_F(BattlePassTest, EachTierListsItsPrivilegesInNumberedLines) {
  Load("ini/battlepass");
  for (const int tier : {0, 1}) {
    const Value privileges = Call("BattlePass_GetVIPInfo", tier, "Describe");
    const std::string text(privileges.AsText().value());
    SCOPED_TRACE(text);
    std::istringstream lines(text);
    int count = 0;
    // The counter rises before each comparison, so the first line must start with 1, and it ends
    // as the number of lines.
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(line.starts_with(std::to_string(++count)));
    EXPECT_EQ(count, tier + 2);
    for (const char* word : {tier == 0 ? "3600" : "6400", "TZs"}) EXPECT_NE(text.find(word), text.npos) << word;
  }
}

TEST_F(BattlePassTest, EveryTaskHasItsTextsAndAShownGoButtonLeadsSomewhere) {
  Load("ini/battlepasstask");
  for (int task = 1; task <= 13; ++task) {
    SCOPED_TRACE(task);
    const auto info = [&](const char* field) { return Call("BattlePassTask_GetTaskInfo", task, field, ""); };
    EXPECT_NE(info("taskname"), "");
    EXPECT_NE(info("taskdesc"), "");
    // Finish type 0 sends the player to an NPC, any other to a dialog. The destination must be nil
    // exactly when hide_go is 1.
    const Value destination = info("finsihtype") == 0 ? Call("BattlePassTask_GetNpcInfo", 0, task, "mapid")
                                                      : Call("BattlePassTask_GetDlgInfo", task);
    EXPECT_EQ(destination.IsNil(), info("hide_go") == 1);
  }
  // The two weekly quests share a name, so their descriptions must tell them apart.
  EXPECT_NE(Call("BattlePassTask_GetTaskInfo", 10, "taskdesc"), Call("BattlePassTask_GetTaskInfo", 11, "taskdesc"));
}

TEST_F(BattlePassTest, TaskLookupsAnswerTheDefaultForWhatIsMissingOrDropped) {
  Load("ini/battlepasstask");
  // A default of -1 tells a missing field from a stored 0: task 3 has no hide_go, but task 1
  // really holds finish type 0.
  Expect("BattlePassTask_GetTaskInfo",
         {{{3, "hide_go", -1}, -1}, {{1, "finsihtype", -1}, 0}, {{14, "taskname", -1}, -1}});
  Expect("BattlePassTask_GetNpcInfo", {{{0, 3, "npcid", -1}, 9998},
                                       {{1, 3, "npcid", -1}, 0},
                                       {{1, 10, "mapid", -1}, -1},
                                       {{2, 3, "mapid", -1}, -1},
                                       {{true, 3, "mapid", -1}, -1}});
  Expect("BattlePassTask_GetEffectInfo", {{{"spacex"}, -30}});
  // After unloading, the lookups must still be callable and answer the caller's default.
  Call("BattlePassTask_Unload");
  Expect("BattlePassTask_GetTaskInfo", {{{1, "taskname", -1}, -1}});
  Expect("BattlePassTask_GetDlgInfo", {{{7, -1}, -1}});
  Expect("BattlePassTask_GetNpcInfo", {{{0, 3, "npcid", -1}, -1}});
  Expect("BattlePassTask_GetEffectInfo", {{{"spacex", -1}, -1}});
}

}  // namespace
}  // namespace gamecfg::test
