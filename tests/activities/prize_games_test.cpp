/*
 * Checks three small modules: a lottery wheel, a shooting game and a prize banner. For each it
 * fixes how keys and positions are counted, what a lookup answers when nothing is found, and which
 * data are still there once the module's unload function has run. The random offsets are tested
 * with a host of their own, whose draws are predictable. Lookups therefore stand before and after
 * the call to unload, and their order matters.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using LotteryWheelTest = ModuleTest;

TEST_F(LotteryWheelTest, TheMarkedCellsAreThoseWhosePrizeChangesWithTheStage) {
  Load("ini/luckdraw");
  for (int row = 0; row < 6; ++row) {
    const Value pool = Call("LuckDraw_GetLuckDrawData", row);
    // The pools form a ring: row 5 is compared with row 0.
    const Value next = Call("LuckDraw_GetLuckDrawData", (row + 1) % 6);
    // Six rows make two runs through stages 1 to 3, so row 4 has stage 2.
    EXPECT_EQ(pool["curstage"], row % 3 + 1);
    for (int cell = 1; cell <= 14; ++cell) {
      EXPECT_TRUE(pool[cell].AsInteger()) << row << ' ' << cell;
      // A cell is marked 1 when the next pool holds another prize there, otherwise 0. The default
      // of -1 would reveal a missing mark.
      Expect("LuckDraw_GetLuckDrawMark", {{{pool["drawid"], cell, -1}, pool[cell] == next[cell] ? 0 : 1}});
    }
  }
}

TEST_F(LotteryWheelTest, CellsCountFromOneAndPositionsFromZeroUntilUnload) {
  Load("ini/luckdraw");
  Expect("LuckDraw_GetLuckDrawItemInfo",
         {{{5, 14}, 4200006}, {{0, 0, -1}, -1}, {{0, "1", -1}, -1}, {{6, 1, -1}, -1}, {{"num", 1, -1}, -1}});
  Expect("LuckDraw_GetLuckDrawMark", {{{30001, 3, -1}, -1}, {{30008, 3, -1}, -1}});
  // The 14 positions run from 0 to 13, so cell 14 of the wheel sits at position 13.
  Expect("LuckDraw_GetEffectPos", {{{0, "x"}, 2}, {{13, "y"}, 442}, {{14, "y", -1}, -1}});
  Call("LuckDraw_Unload");
  Expect("LuckDraw_GetLuckDrawData", {{{"num", -1}, -1}});
  Expect("LuckDraw_GetLuckDrawMark", {{{30002, 3, -1}, -1}});
  Expect("LuckDraw_GetEffectPos", {{{0, "x", -1}, -1}});
}

using ShootingGameTest = ModuleTest;

TEST_F(ShootingGameTest, BeanEffectsGoInPairsAndStartAgainAtEleven) {
  Load("ini/devilsnight");
  // The pairs do not go round again: 13 gives the first pair and not "3_4atk", as does any number
  // tried above 10. 2.5 is still below 3 and belongs to the first pair, too.
  Expect("DevilsNight_GetBeanAtkEffect", {{{0}, "1_2atk"},
                                          {{2.5}, "1_2atk"},
                                          {{3}, "3_4atk"},
                                          {{10}, "9_10atk"},
                                          {{11}, "1_2atk"},
                                          {{13}, "1_2atk"},
                                          {{"3"}, nil},
                                          {{kNaN}, nil}});
  Expect("DevilsNight_GetBeanFlyEffect", {{{6}, "5_6fly"}, {{7}, "7_8fly"}, {{kLargest}, "1_2fly"}, {{}, nil}});
}

TEST_F(ShootingGameTest, UnloadDropsTheHeroAndTheMonstersOnly) {
  Load("ini/devilsnight");
  Expect("DevilsNight_GetHeroInfo", {{{"zoom"}, 200}});
  Expect("DevilsNight_GetMonsterInfo", {{{204, "name"}, "CecropsBoss"}, {{204, "rotatez"}, -90}, {{341, "x"}, nil}});
  Call("DevilsNight_Unload");
  Expect("DevilsNight_GetHeroInfo", {{{"zoom"}, nil}});
  Expect("DevilsNight_GetMonsterInfo", {{{204, "name"}, nil}});
  // These lookups come after unloading on purpose: the groups, the box, the icons and the effects
  // must still answer.
  Expect("DevilsNight_GetGroupInfo", {{{3, "Name"}, "SeniorGhosts1"}, {{0, "Name"}, nil}});
  Expect("DevilsNight_GetBoxInfo", {{{"speed"}, 0.4}});
  Expect("DevilsNight_GetAwardItemIcon", {{{3}, nil}, {{4}, "AllNightGhosts_BoxBG"}});
  Expect("DevilsNight_GetEffectInfo",
         {{{"dodge", "effect"}, "bgye_sb"}, {{"die", "effect"}, nil}, {{"CountNum", 9}, "CountK9"}});
}

TEST(ShootingGame, EachRandomOffsetIsAFreshDrawFromTheHost) {
  struct : Host {
    // Alternates between the two ends of the range, so a pair of calls shows both limits. This
    // works only if each lookup draws exactly once; a kept value or a second draw would upset the
    // order.
    std::int64_t Random(std::int64_t low, std::int64_t high) override { return draws++ % 2 == 0 ? low : high; }
    int draws = 0;
  } host;
  Config config(host);
  config.Load("ini/devilsnight");
  EXPECT_EQ(config.Call("DevilsNight_GetRandomNum"), -50);
  EXPECT_EQ(config.Call("DevilsNight_GetRandomNum"), 50);
  EXPECT_EQ(config.Call("DevilsNight_GetRandomPos"), -80);
  EXPECT_EQ(config.Call("DevilsNight_GetRandomPos"), 80);
}

using PrizeBannerTest = ModuleTest;

TEST_F(PrizeBannerTest, AnAnnouncementShowsOnItsOwnMapsUntilUnload) {
  // Loading yields no table, so this module can be used only through its global functions.
  EXPECT_FALSE(Load("ini/prizebroadcast").table);
  // Both the announcement and the map must match. The text "1004" is not taken for the number, and
  // leaving out the map gives 0.
  Expect("PrizeBroadcast_IsBroadcastMapID", {{{"STR_Eighteen_Changes", 1001}, 1},
                                             {{"STR_TOTAL1", 1001}, 0},
                                             {{"STR_TOTAL1", 1004}, 1},
                                             {{"STR_TOTAL1", "1004"}, 0},
                                             {{"STR_TOTAL1"}, 0},
                                             {{"STR_TOTAL", 1002}, 0}});
  // An announcement without a picture gives an empty string, an unknown one nil.
  Expect("PrizeBroadcast_GetBroadcastIcon", {{{"STR_Dragon_Soul"}, ""}, {{"STR_TOTAL"}, nil}});
  Call("PrizeBroadcast_Unload");
  // Without its data the map question still answers 0, while the maximum turns into nil.
  Expect("PrizeBroadcast_IsBroadcastMapID", {{{"STR_TOTAL1", 1004}, 0}});
  Expect("PrizeBroadcast_GetBroadcastMax", {{{}, nil}});
}

}  // namespace
}  // namespace gamecfg::test
