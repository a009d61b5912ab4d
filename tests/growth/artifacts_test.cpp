#include <set>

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
  const Table limits = ListFrom(0, {50, 100, 200, 300});
  for (const auto& [score, tier] : {std::pair{0, 0}, {99, 0}, {100, 1}, {299, 2}, {300, 300}}) {
    EXPECT_EQ(ini::ArtifactScoreTier(limits, score), tier) << score;
  }
}

TEST_F(ArtifactsTest, EveryFlagButFalseAndNilMeansGold) {
  Expect("XuanBao_GetXuanBaoResolveNum", {{{true}, 6}, {{0}, 6}, {{false}, 3}, {{}, 3}});
}

TEST_F(ArtifactsTest, EveryCompositionHasACostAndAPlacedHeadIcon) {
  for (int attributes = 1; attributes <= 5; ++attributes) {
    for (int same = 1; same <= attributes; ++same) {
      const Value icon = Call("XuanBao_GetXuanBaoHBEffect", "Head", attributes, same);
      Expect("XuanBao_GetXuanBaoHeadIconOffset", {{{"Head", icon, "X"}, -7}, {{"Head", icon, "x", 9}, 9}});
      Expect("XuanBao_GetXuanBaoFuseCost", {{{attributes, same}, 300000}});
    }
    Expect("XuanBao_GetXuanBaoFuseCost", {{{attributes, attributes + 1, -1}, -1}});
  }
  Expect("XuanBao_GetXuanBaoHBEffect", {{{"Body", 5, 3}, "xbfenjierws"}, {{"Body", 4, 3, -1}, -1}});
  Expect("XuanBao_GetEffectInfo", {{{"Bag", "Effect0"}, ""}, {{"BagBig", "Effect7"}, "xbfenjiewplglod_1"}});
  EXPECT_EQ(Call("XuanBao_GetEffectInfo", "Head", 5)[3], "Xbfenjie_Txkhjsxbj5Pic");
}

TEST_F(ArtifactsTest, EveryAttributeOfEveryTypeHasRisingGradeSteps) {
  for (int artifact = 4100001; artifact <= 4100005; ++artifact) {
    for (int attribute = 1; attribute <= 14; ++attribute) {
      const auto limit = [&](int number) {
        return Call("XuanBao_GetXuanBaoScoreGradeStep", artifact, attribute, "ScoreLimit" + std::to_string(number))
            .AsInteger();
      };
      const int steps = attribute == 14 ? 1 : 8;
      EXPECT_EQ(limit(0), 0);
      for (int step = 0; step < steps; ++step) EXPECT_LT(limit(step), limit(step + 1)) << artifact << ' ' << attribute;
      EXPECT_FALSE(limit(steps + 1));
    }
  }
}

TEST_F(ArtifactsTest, EveryAttributeHasAPriorityOfItsOwnAndFourAffixes) {
  std::set<std::int64_t> priorities;
  for (int attribute = 1; attribute <= 14; ++attribute) {
    EXPECT_TRUE(priorities.insert(Call("XuanBao_GetAffixAttriPrio", attribute).AsInteger().value()).second);
    for (int same = 2; same <= 5; ++same) {
      const auto field = [&](const char* name) { return Call("XuanBao_GetAffixInfo", attribute, same, name); };
      EXPECT_TRUE(field("tip").AsText().value().starts_with(field("affix").AsText().value()));
      Expect("XuanBao_GetXuanBaoAttriColor", {{{"Color" + std::to_string(same - 1), "none"}, field("tipcolor")}});
    }
  }
  Expect("XuanBao_GetAffixInfo",
         {{{1, 2, "tip"}, "[Wild Force] adds 2 P-Strike Attributes and increase P-Strike by 0.1%."},
          {{2, 1, "affix", -1}, -1}});
}

TEST_F(ArtifactsTest, TheModuleTableRenamesTwoOperationsAndLacksTwo) {
  ModuleTable table = Load("ini/xuanbao").table.value();
  EXPECT_EQ(table.Call("GetXuanBaoEffectInfo", "Bag", "Effect1"), "xbfenjiewplblue");
  EXPECT_EQ(table.Call("GetXuanBaoOffsetInfo", "Tip", "OffsetX0"), 5);
  EXPECT_FALSE(table.Has("GetXuanBaoBindInfo"));
  EXPECT_FALSE(table.Has("GetXuanBaoRepairInfo"));
}

TEST_F(ArtifactsTest, UnloadKeepsTheNameColoursAndTheSpecialAttributes) {
  Expect("XuanBao_GetXuanBaoGoldLimitAttri", {{{4100003, 6}, true}, {{4100003, 2, -1}, -1}});
  Call("XuanBao_Unload");
  Expect("XuanBao_GetXuanBaoGoldLimitAttri", {{{4100003, 6, -1}, -1}});
  Expect("XuanBao_GetXuanBaoScoreTip", {{{5, -1}, -1}});
  Expect("XuanBao_GetOffsetInfo", {{{"Tip", "OffsetY0"}, 0}});
  Expect("XuanBao_GetXuanBaoSpecialSign", {{{4100003, 2}, true}});
  Expect("XuanBao_GetXuanBaoNameColor", {{{"Time", "Color"}, 0xff9900ff}, {{"Time", "Color0"}, 0xffffffff}});
  Expect("XuanBao_GetXuanBaoBindInfo", {{{"AdviseConditionAbilityScore"}, 3500}});
}

}  // namespace
}  // namespace gamecfg::test
