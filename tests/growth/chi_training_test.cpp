/*
 * Checks the opening limits, icons and effects of the chi training module, and the data its
 * ModuleTable exposes. Each test loads the module itself and reads it by global name, with -1 as
 * the default in many cases.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using ChiTrainingTest = ModuleTest;

TEST_F(ChiTrainingTest, OpeningLimitsGoByTheExactServerType) {
  Load("ini/trainvitalitycfg");
  // The server type must match exactly: 24 finds nothing, although 8 and 16 both have entries.
  Expect("TrainVitalityCfg_GetOpenLimit", {{{16, 0, 2, -1}, 100},
                                           {{16, 1, 2, -1}, 120},
                                           {{8, 2, 1, -1}, 1},
                                           {{8, 3, 1, -1}, 2},
                                           {{32, 4, 1, -1}, 0},
                                           {{24, 0, 1, -1}, -1},
                                           {{0, 5, 1, -1}, -1},
                                           {{0, 0, 0, -1}, -1}});
}

TEST_F(ChiTrainingTest, ClickEffectsAloneCountTheGatesFromOne) {
  Load("ini/trainvitalitycfg");
  Expect("TrainVitalityCfg_GetDefaultIcon", {{{0, -1}, -1}, {{4}, "rf_xwdianji"}, {{"bgeffect"}, "newrefbreathbg"}});
  Expect("TrainVitalityCfg_GetTVEffect", {{{3, 1}, "shenshou1_1"}, {{4, 1, -1}, -1}, {{0, 0, -1}, -1}});
  // A missing background gives an empty text, even when the caller passes a default.
  Expect("TrainVitalityCfg_GetTVIconBg", {{{1, 3}, "newrefbreath_xuanwuPic"}, {{1, 4, -1}, ""}, {{2, 0}, ""}});
}

TEST_F(ChiTrainingTest, TheModuleTableCarriesTheGateBackgroundsUntilUnload) {
  const ModuleTable table = Load("ini/trainvitalitycfg").table.value();
  EXPECT_EQ(table.Data("TVIconBg")[0][2], "newrefbreath_HbaihuPic");
  Call("TrainVitalityCfg_Unload");
  // The table was fetched before the Unload, yet it shows the loss at once.
  EXPECT_EQ(table.Data("TVIconBg"), nil);
  Expect("TrainVitalityCfg_GetTVScoreGrade", {{{"num", -1}, -1}});
}

}  // namespace
}  // namespace gamecfg::test
