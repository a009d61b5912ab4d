/*
 * Checks the lookups of the spirit and smelting colour modules, and the aura helpers on their own.
 * Module tests load what they need first and call by global name, whereas the helpers take a table
 * directly and so can be given rows in an awkward order. Several cases pass a trailing -1 as the
 * default, to tell a missing entry from a stored one.
 */
#include "frame/table.h"
#include "ini/growth/spirit.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using AnimaTest = ModuleTest;

TEST_F(AnimaTest, EveryListedAnimaHasATip) {
  Load("ini/spirit");
  // The id from one lookup is the key of the next, so a row without a tip fails here. The 19 rows
  // are numbered from 0, which makes 19 the first to give nil.
  for (int row = 0; row < 19; ++row) {
    EXPECT_TRUE(Call("Spirit_GetSpiritTipsInfo", Call("Spirit_GetSpiritTypeID", row), "tipsbg").AsText()) << row;
  }
  Expect("Spirit_GetSpiritTypeID", {{{19}, nil}, {{"Amount"}, 19}});
  Expect("Spirit_GetSpiritTipsOffset", {{{"effect", "w"}, 128}, {{4200019, "battle"}, 16}, {{4200001, "x"}, nil}});
}

TEST_F(AnimaTest, RanksAlternateTheirShowsAfterTheFirst) {
  Load("ini/spirit");
  Expect("Spirit_GetPrizeInfo", {{{1, "sound"}, "sound/ds_fjcg.mp3"},
                                 {{9, "sound"}, "sound/ds_hccg.mp3"},
                                 {{10, "effect"}, "DragonSoulAwaken"},
                                 {{1, "effectX", -1}, 265},
                                 {{11, "effectX", -1}, -1}});
  Expect("Spirit_GetPrizeInfoEx", {{{2, "sound"}, "sound/ds_lhjx.mp3"}, {{1, "effectX", -1}, -1}});
}

TEST_F(AnimaTest, AnAuraBeginsAtItsLevel) {
  Load("ini/spirit");
  // An aura holds from its own level until the next one begins, so 35 and 69 share one. The text
  // "70" is not taken as a number.
  Expect("Spirit_GetEffectByQLTotalLevel",
         {{{34}, ""}, {{35}, "Aspirit_bk"}, {{69}, "Aspirit_bk"}, {{500}, "aspirit_highlong"}, {{"70"}, ""}});
  Expect("Spirit_GetQLEffectMinLev", {{{}, 35}});
}

TEST(AnimaAura, TheListMayBeUnsortedAndHoldEqualLevels) {
  // At 25 both rows of level 20 qualify and the earlier one wins; at 15 only "low" is reached.
  // Level 0 gives no aura, hence nil at 5, yet it still counts as the lowest level.
  const Table auras =
      Records({"level", "effect"}, {{1, {20, "first"}}, {2, {20, "second"}}, {3, {0, "never"}}, {4, {10, "low"}}});
  EXPECT_EQ(ini::AuraEffect(auras, 25), "first");
  EXPECT_EQ(ini::AuraEffect(auras, 15), "low");
  EXPECT_EQ(ini::AuraEffect(auras, 5), nil);
  EXPECT_EQ(ini::LowestAuraLevel(auras), 0);
}

TEST_F(AnimaTest, OnlyTheModuleTableUnloadsAndTheTipsStay) {
  // The table is kept because no global name leads to this Unload.
  ModuleTable table = Load("ini/spirit").table.value();
  EXPECT_FALSE(config.Has("Spirit_Unload"));
  Expect("Spirit_GetDlgInfo", {{{"DlgQLUpLev", "turnEffX", -1, true}, 0}});
  table.Call("Unload");
  // The stored 0 was found before the Unload, and now the same call falls through to its default.
  Expect("Spirit_GetDlgInfo", {{{"DlgQLUpLev", "turnEffX", -1, true}, -1}});
  Expect("Spirit_GetSpiritAmount", {{{}, nil}});
  Expect("Spirit_GetSpiritTipsInfo", {{{4200001, "battle"}, 1}});
}

TEST_F(AnimaTest, ASmeltingColourFallsBackToRowZeroOfItsGroup) {
  Load("ini/smeltcolor");
  Expect("SmeltColor_GetColor", {{{"LevelColor", 2}, 0xFF00FF00},
                                 {{"LevelColor", 1}, 0xFFFEF9C7},
                                 {{"TimeColor"}, 0xFF03FA01},
                                 {{"StoveColor", 1}, nil},
                                 {{"Other", 0}, nil}});
}

}  // namespace
}  // namespace gamecfg::test
