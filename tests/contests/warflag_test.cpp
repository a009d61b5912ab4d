/*
 * Checks how a score and a rating select an achievement stage, and what the display lookups answer
 * on a miss. The first fixture calls the loaded module by name and also walks its data to see that
 * each stage can be reached. The last two tests call the rules directly with small tables, to pin
 * down overlaps, gaps and incomplete rows.
 */
#include "ini/contests/warflag.h"

#include "frame/table.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class WarFlagTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/warflag"); }
};

TEST_F(WarFlagTest, AStageNeedsBothItsScoreAndItsRating) {
  // The arguments are achievement, score and rating. A score of 9 is still stage 1 and 10 is stage
  // 2, so 9.5 below lies between them and finds none.
  Expect("WarFlag_GetAchievent",
         {{{1, 1, 0}, 1}, {{1, 9, 5}, 1}, {{1, 10, 3}, 2}, {{1, 99999, 0}, 8}, {{1, 100000, 0}, 9}});
  Expect("WarFlag_GetAchievent", {{{1, 0, 0}, -1},
                                  {{1, 9.5, 0}, -1},
                                  {{1, 100001, 0}, -1},
                                  {{1, 1, 6}, -1},
                                  {{1, 1, -1}, -1},
                                  {{1, "1", 0}, -1},
                                  {{1, 1}, -1},
                                  {{13, 1, 0}, -1}});
}

TEST_F(WarFlagTest, EveryStageOfEveryAchievementCanBeReachedAndShown) {
  for (int type = 1; type <= 12; ++type) {
    SCOPED_TRACE(type);
    int stage = 1;
    // Captures `stage` by reference, so each call reads the stage that the loop has reached. The
    // loop ends at the first stage without a description, since a missing text is answered with
    // "".
    const auto field = [&](const char* name) { return Call("WarFlag_GetAchieventData", type, stage, name); };
    for (; field("Describe") != ""; ++stage) {
      SCOPED_TRACE(stage);
      // Where stages overlap, a higher one answers.
      EXPECT_GE(Call("WarFlag_GetAchievent", type, field("MinScore"), field("MinLevel")).AsInteger(), stage);
      EXPECT_GE(Call("WarFlag_GetAchievent", type, field("MaxScore"), field("MaxLevel")).AsInteger(), stage);
      EXPECT_NE(field("tip").AsText().value_or(""), "");
      EXPECT_LE(field("MaxLevel").AsInteger(), 5);
      for (const char* name : {"MinLevel", "DescribeColor", "tipColor"}) EXPECT_GE(field(name).AsInteger(), 0) << name;
    }
    EXPECT_GT(stage, 1);
  }
}

TEST_F(WarFlagTest, ShareLevelIsAskedWithARating) {
  // A rating from 0 up to the stored limit of 6 gives 1. A higher one, a text or no rating gives
  // 0.
  Expect("WarFlag_GetShowData", {{{"ShareLevel", 0}, 1},
                                 {{"ShareLevel", 6}, 1},
                                 {{"ShareLevel", 7}, 0},
                                 {{"ShareLevel", "0"}, 0},
                                 {{"ShareLevel"}, 0}});
  Expect("WarFlag_GetShowDataSingle", {{{"ShareLevel"}, 6}});
}

TEST_F(WarFlagTest, EachLookupHasItsOwnTypedFallback) {
  // The fallback depends on the field: a text field gives "" and a numeric one 0, even when the
  // whole row is missing.
  Expect("WarFlag_GetAchieventData", {{{1, 10, "tip"}, ""}, {{13, 1, "Describe"}, ""}, {{1, 10, "MinScore"}, 0}});
  Expect("WarFlag_GetShowData", {{{"Level", 0}, "Faction_BigSSS"},
                                 {{"Level", 6}, ""},
                                 {{"LevelSmall", 6}, ""},
                                 {{"PlayerData", "Row"}, 5},
                                 {{"TipWidth", 0}, 0}});
  Expect("WarFlag_GetShowDataSingle", {{{"None"}, 0}});
  Expect("WarFlag_GetPlayerDetailData", {{{0, "Color"}, 0}, {{8, "Color"}, ""}, {{8, "index"}, 0}});
  Expect("WarFlag_GetEffectData", {{{2, "name"}, "MultiKill"}, {{6, "name"}, ""}, {{6, "ImgOffsetX"}, 0}});
  Expect("WarFlag_GetEffectDataBase", {{{"XName"}, "num_ride"}, {{6}, 0}});
  Expect("WarFlag_GetEffectIndex", {{{-5}, -1}, {{}, -1}});
  EXPECT_EQ(Call("WarFlag_GetEffectDataBase", 2)["NumOffsetX"], -190);
  EXPECT_FALSE(config.Has("WarFlag_Unload"));
}

TEST(WarFlagRules, TheHigherOfTwoStagesWinsAndAnIncompleteOneEndsTheSearch) {
  const auto stage = [](int min_score, int max_score, Cell max_rating) {
    return Table{{"MinScore", min_score}, {"MaxScore", max_score}, {"MinLevel", 0}, {"MaxLevel", max_rating}};
  };
  Table stages = {
      {"Count", 4}, {1, stage(1, 9, 5)}, {2, stage(10, 19, kNil)}, {3, stage(20, 99, 5)}, {4, stage(50, 99, 1)}};
  // Stages 3 and 4 both accept a score of 50 with rating 1, and the higher wins. Rating 2 is above
  // the limit of stage 4, which leaves 3.
  EXPECT_EQ(ini::AchievementStage(stages, 50, 1), 4);
  EXPECT_EQ(ini::AchievementStage(stages, 50, 2), 3);
  // Stage 1 would accept a score of 5, but the search comes down from the top and ends at stage 2,
  // which has no MaxLevel.
  EXPECT_EQ(ini::AchievementStage(stages, 5, 0), nil);
  stages.Set("Count", 5);
  // Stage 5 is counted but missing, so the search ends there before it reaches the matching stage
  // 4.
  EXPECT_EQ(ini::AchievementStage(stages, 50, 1), nil);
}

TEST(WarFlagRules, ASkillGetsTheFirstOfNoticesTwoToFourThatListsIt) {
  const Table notices = {{1, {{"Magic", List({10})}}},
                         {2, {{"Magic", List({20, 21})}}},
                         {4, {{"Magic", List({21, 40})}}},
                         {5, {{"Magic", List({50})}}}};
  // Skill 21 is in notices 2 and 4, and the lower answers. Skill 40 shows that the missing notice
  // 3 is stepped over, while 10 and 50 are listed only outside the range.
  EXPECT_EQ(ini::NoticeOfSkill(notices, 21), 2);
  EXPECT_EQ(ini::NoticeOfSkill(notices, 40), 4);
  for (const Cell skill : {Cell(10), Cell(50), Cell("20"), kNil}) EXPECT_EQ(ini::NoticeOfSkill(notices, skill), nil);
}

}  // namespace
}  // namespace gamecfg::test
