/*
 * Checks the artifact module: levels and score tips, composition costs and icons, grade steps,
 * affix texts, and what an Unload leaves behind. The fixture loads the module before each test.
 * Many tests walk whole ranges of keys and use one answer to form the next lookup or to build the
 * expected text, so entries that do not fit together show up as failures. One tier function is
 * also tried directly on a small table of limits.
 */
#include "frame/table.h"
#include "ini/growth/xuanbao.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class ArtifactsTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/xuanbao"); }
};

TEST_F(ArtifactsTest, ALevelEndsJustBelowItsLimit) {
  // A limit already belongs to the next level: 499 gives 0 and 500 gives 1, while 2299.5 stays at
  // 3. Text and NaN get the default.
  Expect("XuanBao_GetXuanBaoLevel", {{{499}, 0},
                                     {{500}, 1},
                                     {{2299.5}, 3},
                                     {{2300}, 4},
                                     {{9999}, 6},
                                     {{10000}, 7},
                                     {{"500", -1}, -1},
                                     {{kNaN, -1}, -1}});
}

TEST_F(ArtifactsTest, TheScoreTipTakesAScoreOrAFieldName) {
  Expect("XuanBao_GetXuanBaoScoreTip", {{{-5}, 0},
                                        {{1}, 0},
                                        {{99999998}, 0},
                                        {{99999999}, 99999999},
                                        {{kLargest}, 99999999},
                                        {{"tip0"}, "Artifacts_Num%d"},
                                        {{"tip1", -1}, -1},
                                        {{kNaN, -1}, -1}});
}

TEST(ArtifactScoreTier, CountsTiersUpToTheLastLimitAndThenAnswersThatLimit) {
  // The limits sit in rows 0 to 3. Scores 0 and 99 both give tier 0, so the 50 separates nothing;
  // 100 gives 1 and 299 gives 2. At 300 the answer is the limit itself and no longer a tier
  // number.
  const Table limits = ListFrom(0, {50, 100, 200, 300});
  for (const auto& [score, tier] : {std::pair{0, 0}, {99, 0}, {100, 1}, {299, 2}, {300, 300}}) {
    EXPECT_EQ(ini::ArtifactScoreTier(limits, score), tier) << score;
  }
}

TEST_F(ArtifactsTest, EveryFlagButFalseAndNilMeansGold) {
  // The number 0 counts as set, unlike in C++, and a missing flag counts as nil.
  Expect("XuanBao_GetXuanBaoResolveNum", {{{true}, 6}, {{0}, 6}, {{false}, 3}, {{}, 3}});
}

TEST_F(ArtifactsTest, EveryCompositionHasACostAndAPlacedHeadIcon) {
  for (int attributes = 1; attributes <= 5; ++attributes) {
    // The number of equal attributes cannot exceed the number of attributes, and the check after
    // this loop confirms that one more has no cost entry.
    for (int same = 1; same <= attributes; ++same) {
      const Value icon = Call("XuanBao_GetXuanBaoHBEffect", "Head", attributes, same);
      // The icon found above is itself a key here. Keys are case-sensitive, so "x" finds nothing
      // and gives the default 9.
      Expect("XuanBao_GetXuanBaoHeadIconOffset", {{{"Head", icon, "X"}, -7}, {{"Head", icon, "x", 9}, 9}});
      Expect("XuanBao_GetXuanBaoFuseCost", {{{attributes, same}, 300000}});
    }
    Expect("XuanBao_GetXuanBaoFuseCost", {{{attributes, attributes + 1, -1}, -1}});
  }
  Expect("XuanBao_GetXuanBaoHBEffect", {{{"Body", 5, 3}, "xbfenjierws"}, {{"Body", 4, 3, -1}, -1}});
  Expect("XuanBao_GetEffectInfo", {{{"Bag", "Effect0"}, ""}, {{"BagBig", "Effect7"}, "xbfenjiewplglod_1"}});
  // Leaving out the last key gives the table at that level, which can then be indexed like any
  // other.
  EXPECT_EQ(Call("XuanBao_GetEffectInfo", "Head", 5)[3], "Xbfenjie_Txkhjsxbj5Pic");
}

TEST_F(ArtifactsTest, EveryAttributeOfEveryTypeHasRisingGradeSteps) {
  for (int artifact = 4100001; artifact <= 4100005; ++artifact) {
    for (int attribute = 1; attribute <= 14; ++attribute) {
      const auto limit = [&](int number) {
        return Call("XuanBao_GetXuanBaoScoreGradeStep", artifact, attribute, "ScoreLimit" + std::to_string(number))
            .AsInteger();
      };
      EXPECT_TRUE(limit(0) && limit(1)) << artifact << ' ' << attribute;
      // A missing step gives an empty optional, which ends the loop, so attributes may have
      // different numbers of steps: 13 goes up to ScoreLimit8 and 14 stops at ScoreLimit1.
      for (int next = 1; limit(next); ++next) EXPECT_LT(limit(next - 1), limit(next)) << artifact << ' ' << attribute;
    }
  }
  Expect("XuanBao_GetXuanBaoScoreGradeStep", {{{4100001, 13, "ScoreLimit8"}, 200},
                                              {{4100001, 13, "ScoreLimit9", -1}, -1},
                                              {{4100001, 14, "ScoreLimit1"}, 101},
                                              {{4100001, 14, "ScoreLimit2", -1}, -1}});
}

TEST_F(ArtifactsTest, EveryAttributeHasAPriorityAndFourAffixesWithTheirTips) {
  for (int attribute = 1; attribute <= 14; ++attribute) {
    SCOPED_TRACE(attribute);
    EXPECT_GE(Call("XuanBao_GetAffixAttriPrio", attribute).AsInteger(), 1);
    for (const auto& [same, percent] : {std::pair{2, "0.1"}, {3, "0.2"}, {4, "0.3"}, {5, "0.5"}}) {
      const std::string affix(Call("XuanBao_GetAffixInfo", attribute, same, "affix").AsText().value());
      EXPECT_TRUE(affix.starts_with('[') && affix.ends_with(']')) << affix;

      const std::string tip(Call("XuanBao_GetAffixInfo", attribute, same, "tip").AsText().value());
      const std::string start = affix + " adds " + std::to_string(same) + " ";
      // Cuts the attribute's name out of the tip so that the whole sentence can be rebuilt from
      // it. For "[Wild Force] adds 2 P-Strike Attributes..." that is "P-Strike", and the
      // comparison then demands the same name in both places.
      const std::string name = tip.substr(start.size(), tip.find(" Attributes") - start.size());
      EXPECT_EQ(tip, start + name + " Attributes and increase " + name + " by " + percent + "%.");

      // Colours are numbered one below the count, so 2 takes Color1 and 5 takes Color4. The
      // default "none" keeps two missing colours from passing as equal.
      const Value colour = Call("XuanBao_GetXuanBaoAttriColor", "Color" + std::to_string(same - 1), "none");
      Expect("XuanBao_GetAffixInfo", {{{attribute, same, "tipcolor"}, colour}});
    }
  }
  Expect("XuanBao_GetAffixInfo",
         {{{1, 2, "tip"}, "[Wild Force] adds 2 P-Strike Attributes and increase P-Strike by 0.1%."},
          {{2, 1, "affix", -1}, -1}});
}

TEST_F(ArtifactsTest, TheModuleTableRenamesTwoOperationsAndLacksTwo) {
  ModuleTable table = Load("ini/xuanbao").table.value();
  // The same data is reached globally as XuanBao_GetEffectInfo; the table field has the longer
  // name.
  EXPECT_EQ(table.Call("GetXuanBaoEffectInfo", "Bag", "Effect1"), "xbfenjiewplblue");
  EXPECT_EQ(table.Call("GetXuanBaoOffsetInfo", "Tip", "OffsetX0"), 5);
  // The table has no such field, although the global XuanBao_GetXuanBaoBindInfo does exist.
  EXPECT_FALSE(table.Has("GetXuanBaoBindInfo"));
  EXPECT_FALSE(table.Has("GetXuanBaoRepairInfo"));
}

TEST_F(ArtifactsTest, UnloadKeepsTheNameColoursAndTheSpecialAttributes) {
  Expect("XuanBao_GetXuanBaoGoldLimitAttri", {{{4100003, 6}, true}, {{4100003, 2, -1}, -1}});
  Call("XuanBao_Unload");
  Expect("XuanBao_GetXuanBaoGoldLimitAttri", {{{4100003, 6, -1}, -1}});
  // The number 5 gave a tier before; with the limits gone, even a valid score gets the default.
  Expect("XuanBao_GetXuanBaoScoreTip", {{{5, -1}, -1}});
  Expect("XuanBao_GetOffsetInfo", {{{"Tip", "OffsetY0"}, 0}});
  Expect("XuanBao_GetXuanBaoSpecialSign", {{{4100003, 2}, true}});
  Expect("XuanBao_GetXuanBaoNameColor", {{{"Time", "Color"}, 0xff9900ff}, {{"Time", "Color0"}, 0xffffffff}});
  Expect("XuanBao_GetXuanBaoBindInfo", {{{"AdviseConditionAbilityScore"}, 3500}});
}

}  // namespace
}  // namespace gamecfg::test
