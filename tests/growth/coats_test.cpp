/*
 * Checks the lookups that ini/jabali registers, by loading the module and comparing its getters
 * with rows of arguments and expected answers. The rows sit on the edges where one answer gives
 * way to the next: a star tier, a fallback from record to caller, an irregular resource name, and
 * the state after unloading.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using TailedCoatsTest = ModuleTest;

TEST_F(TailedCoatsTest, AStarTierIncludesItsTopStar) {
  Load("ini/jabali");
  // A tier reaches up to its top star, so 2 and 3 share 20 and 7 alone gives 1. Below the first
  // tier even -1 gets 50, while the text "7" and NaN match no tier.
  Expect("Jabali_GetUpgradeShow", {{{-1, "LevTime"}, 50},
                                   {{1, "LevTime"}, 50},
                                   {{2, "LevTime"}, 20},
                                   {{3, "LevTime"}, 20},
                                   {{6, "LevTime"}, 10},
                                   {{7, "LevTime"}, 1},
                                   {{"7", "LevTime"}, nil},
                                   {{kNaN, "LevTime"}, nil}});
  EXPECT_EQ(Call("Jabali_GetUpgradeShowTime", 1)["Effect"], "Jabali_star2-3");
}

TEST_F(TailedCoatsTest, AFormFallsBackToTheDefaultRecordAndThenToTheCaller) {
  Load("ini/jabali");
  // The trailing 7 is the caller's default and comes last. Form 11 still gets -80 from the default
  // record, and a stored 0 or empty text counts as found.
  Expect("Jabali_GetJabaliLookFace", {{{0, "BattleOffX", 7}, 0},
                                      {{3, "BattleOffX", 7}, -9},
                                      {{11, "RuneBgOffY", 7}, -80},
                                      {{"Amount", "RuneBgOffY", 7}, -80},
                                      {{10, "ModelAni", 7}, ""},
                                      {{2, "Look", 7}, 7}});
}

TEST_F(TailedCoatsTest, TwoFormsDepartFromTheNamingPattern) {
  Load("ini/jabali");
  Expect("Jabali_GetJabaliLookFace", {{{1, "ActiveEffect"}, "Jabali_show"},
                                      {{9, "ActiveEffect"}, "Jabali_show9"},
                                      {{5, "BattleAni"}, "Jabali_5tailBattleBoxnPic"},
                                      {{6, "BattleAni"}, "Jabali_6tailBattleBoxPic"}});
}

TEST_F(TailedCoatsTest, OnlyTheModuleTableUnloadsAndTheExperienceStays) {
  ModuleTable table = Load("ini/jabali").table.value();
  EXPECT_FALSE(config.Has("Jabali_Unload"));
  // Afterwards BattleOffX of form 3 gives the caller's 7 instead of -9.
  table.Call("Unload");
  Expect("Jabali_GetViceItem", {{{0}, nil}});
  Expect("Jabali_GetJabaliLookFace", {{{3, "BattleOffX", 7}, 7}});
  Expect("Jabali_GetViceItemExp", {{{3009104}, 10000}});
}

}  // namespace
}  // namespace gamecfg::test
