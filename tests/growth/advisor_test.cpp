/*
 * Checks the two modules that turn growth scores into ratings, advice and equipment details. The
 * fixture loads both before each test, and the cases given to Expect pair a list of arguments with
 * the answer they must produce. A better score gets a lower number, from 8 down to 1.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class GrowthAdvisorTest : public ModuleTest {
 protected:
  void SetUp() override {
    Load("ini/strengthdevelop");
    Load("ini/strengthdevelopequip");
  }
};

TEST_F(GrowthAdvisorTest, TheOverallRatingIncludesItsUpperLimit) {
  Expect("StrengthDevelop_GetSelfRate",
         {{{-1}, 8}, {{40000}, 8}, {{40000.5}, 7}, {{500000}, 2}, {{500001}, 1}, {{"1"}, 0}, {{kNaN}, 0}, {{}, 0}});
}

TEST_F(GrowthAdvisorTest, ACategoryGetsTheBestGradeWhoseLimitItReaches) {
  // Here reaching the limit is enough: 1778 gives category 5 grade 2, and 1777 leaves it at 3.
  // Grades may be skipped, as in category 14, where 1 gives 4 and 2 gives 1. An unknown category
  // or a text score ends at 8.
  Expect("StrengthDevelop_ValueToRate", {{{5, 1777}, 3},
                                         {{5, 1778}, 2},
                                         {{12, 449}, 8},
                                         {{12, 500}, 7},
                                         {{14, 1}, 4},
                                         {{14, 2}, 1},
                                         {{11, 0}, 7},
                                         {{11, -1}, 8},
                                         {{99, 5}, 8},
                                         {{14, "2"}, 8}});
  Expect("StrengthDevelop_GetProgressGrade", {{{5, 3}, 1775}, {{11, 8}, 0}, {{20, 1}, 0}});
}

TEST_F(GrowthAdvisorTest, EveryCategoryIsAdvisedAtEveryRating) {
  for (int category = 0; category <= 16; ++category) {
    EXPECT_TRUE(Call("StrengthDevelop_GetIconAni", category).AsText()) << category;
    for (int rate = 1; rate <= 8; ++rate) Expect("StrengthDevelop_GetRateAdvise", {{{rate, category}, rate}});
  }
  Expect("StrengthDevelop_GetRateAdvise", {{{0, 0, -1}, -1}, {{3, 17, -1}, -1}});
  // The third argument is the default. A stored 0 is an answer and beats the 7, which appears only
  // where nothing is stored.
  Expect("StrengthDevelop_GetAdviseLimit", {{{10, "levlimit", 7}, 30}, {{0, "mete", 7}, 0}, {{2, "levlimit", 7}, 7}});
  EXPECT_FALSE(config.Has("StrengthDevelop_GetRecommend"));
}

TEST_F(GrowthAdvisorTest, EquipmentDetailAnswersForItsNumberedRowsOnly) {
  Expect("StrengthDevelopEquip_GetEquipDetailAmount", {{{0}, 7}, {{4}, 15}, {{9}, nil}});
  // Row 4 has 15 details, so 16 and 0 find nothing, and the field "Amount" cannot be read as if it
  // were a detail.
  Expect("StrengthDevelopEquip_GetEquipDetailPosition",
         {{{4, 7}, 8}, {{4, 8}, 10}, {{4, 11}, 7}, {{4, 16}, nil}, {{4, 0}, nil}, {{4, "Amount"}, nil}});
  Expect("StrengthDevelopEquip_GetEquipDetailScore",
         {{{1, 6}, 2}, {{1, 10}, nil}, {{3, 1}, nil}, {{1, "LevMax"}, nil}});
  Expect("StrengthDevelopEquip_GetEquipDetailLevMax", {{{0}, nil}, {{5}, 255}});
  Expect("StrengthDevelopEquip_GetEquipReduceLevMax", {{{7}, nil}, {{13}, 1}});
}

TEST_F(GrowthAdvisorTest, UnloadKeepsTheIconsAndTheBlessingLevels) {
  Call("StrengthDevelop_Unload");
  Call("StrengthDevelopEquip_Unload");
  // The same call gave 1 before the Unload. Without its limits the category is treated like an
  // unknown one.
  Expect("StrengthDevelop_ValueToRate", {{{14, 2}, 8}});
  Expect("StrengthDevelop_GetSelfRate", {{{40001}, 7}});
  Expect("StrengthDevelop_GetIconAni", {{{0}, "WoYaoQiang_TB14"}});
  Expect("StrengthDevelopEquip_GetEquipDetailAmount", {{{4}, nil}});
  Expect("StrengthDevelopEquip_GetEquipReduceLevMax", {{{1}, 7}});
}

}  // namespace
}  // namespace gamecfg::test
