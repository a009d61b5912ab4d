/*
 * Tests how professions are shown as they advance: images, dots, effects, titles and names. A
 * profession is a number made of its class times 1000 plus a level, so 5013 is class 5 at level
 * 13. Many lookups take a fallback as their last argument, and the rows pass -1 or 0 there to see
 * when it is used. The largest test walks through eleven classes and also loads the instance
 * module, whose lookup is keyed by the same numbers.
 */
#include <set>

#include "ini/effect_word.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class ProUpgradeTitleTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/proupgradetitle"); }

  // The check does not stop the test, so a walk over many professions reports each gap and not
  // just the first. It also has to be of this kind because a fatal check cannot be used in a
  // function that returns a value.
  template <typename... Args>
  std::string Text(std::string_view name, const Args&... args) {
    std::string text(Call(name, args...).AsText().value_or(""));
    EXPECT_NE(text, "") << name;
    return text;
  }
};

// From level 5 on, a tier is nine levels long: 5 to 13, 14 to 22, 23 to 31 and so on. The dots
// count the place within it, so 1022 has 22 - 14 + 1 = 9 and 1023 starts again at 1 with the next
// image. The last lookup takes the bare level and answers from 5 to 49.
TEST_F(ProUpgradeTitleTest, ImagesFollowTheTierAndDotsTheStage) {
  Expect("ProUpgradeTitle_GetProUpgradeAni", {{{1001}, "ProAdvanced_ys3"},
                                              {{1004}, "ProAdvanced_ys4"},
                                              {{1005}, "ProAdvanced_ys6"},
                                              {{1013}, "ProAdvanced_ys6"},
                                              {{1014}, "ProAdvanced_ys7"},
                                              {{1041}, "ProAdvanced_ys10"},
                                              {{3005, -1}, -1}});
  Expect("ProUpgradeTitle_GetUpgradeAni", {{{1003, "icon"}, "ProAdvanced_x_ys5"},
                                           {{1003, "point"}, "ProAdvanced_tblv1"},
                                           {{1022, "point"}, "ProAdvanced_tblv9"},
                                           {{1023, "icon"}, "ProAdvanced_x_ys8"},
                                           {{1023, "point"}, "ProAdvanced_tblv1"},
                                           {{3005, "icon", -1}, -1}});
  Expect("ProUpgradeTitle_GetProLevAni", {{{4, -1}, -1},
                                          {{5}, "ProAdvanced_1jie"},
                                          {{14}, "ProAdvanced_1jie"},
                                          {{49}, "ProAdvanced_9jie"},
                                          {{50, -1}, -1}});
}

// The upper ends differ: class 1 stops after level 48, while class 5 still has an effect at 52.
// Class 2 has none and gives the fallback.
TEST_F(ProUpgradeTitleTest, OnlyTwoClassesHaveEffectsAndEachItsOwnLevels) {
  const std::string word = ini::kClassOneEffectWord;
  Expect("ProUpgradeTitle_GetUpgradeEffect", {{{1004}, word + "_gd"},
                                              {{1013}, word + "_ks_tl"},
                                              {{1048}, word + "_pt_xl"},
                                              {{1049, -1}, -1},
                                              {{5013}, "FH_WuYing"},
                                              {{5052}, "FH_YouMing"},
                                              {{2005, -1}, -1}});
}

// A title number ends in its rank, and 1000 and 1004 lie just outside ranks 1 to 3. Not every
// class has an image for each rank: 9001 and 16003 share one. In the second lookup "num" is 3 and
// the indexes are 0 to 2, so index 3 gives the fallback.
TEST_F(ProUpgradeTitleTest, TitlesAreRankedFromOneAndTheirImagesFromZero) {
  Expect("ProUpgradeTitle_GetTitleAni", {{{1002}, "ProAdvanced_x_ysno2"},
                                         {{8003}, "ProAdvanced_x_jqs1"},
                                         {{9001}, "ProAdvanced_x_tsm1"},
                                         {{16003}, "ProAdvanced_x_tsm1"},
                                         {{1000, -1}, -1},
                                         {{1004, -1}, -1}});
  Expect("ProUpgradeTitle_GetProTitleAni",
         {{{5, "num"}, 3}, {{5, 0}, "ProAdvanced_rzno1"}, {{5, 3, -1}, -1}, {{3, 0, -1}, -1}});
  Expect("ProUpgradeTitle_GetTitleTopAni", {{{9}, "ProAdvanced_fhds"}});
  Expect("ProUpgradeTitle_GetTitleAniOffset", {{{2001, "iconx"}, -78}, {{2000, "iconx", 0}, 0}});
  Expect("ProUpgradeTitle_GetTitleEffect", {{{1002, "offsety"}, 6}, {{2001, "effect", -1}, -1}});
}

// The first argument does not change the name; 1, 2 and nil give the same. The level must be at
// least 5 and has no upper limit here, as 5999 shows. With floored division -995 would be level 5
// of class -1, which is no class either. Text and infinity are refused.
TEST_F(ProUpgradeTitleTest, AFormerProfessionIsNamedOnceItHadAdvanced) {
  const std::string name = Text("ProUpgradeTitle_ProfessionToName", 1, 5005);
  Expect("ProUpgradeTitle_ProfessionToName", {{{2, 5049}, name},
                                              {{nil, 5999}, name},
                                              {{1, 5004, -1}, -1},
                                              {{1, 3005, -1}, -1},
                                              {{1, -995, -1}, -1},
                                              {{1, "5005", -1}, -1},
                                              {{1, kInfinity, -1}, -1}});
}

TEST_F(ProUpgradeTitleTest, NoProfessionMeetsAHole) {
  Load("ini/instancemgr");
  std::set<std::string> names;
  for (const int sort : {1, 2, 4, 5, 6, 7, 8, 9, 13, 14, 16}) {
    // Level 5 is the first at which a name is given, so it is used to collect one name per class.
    names.insert(Text("ProUpgradeTitle_ProfessionToName", 1, sort * 1000 + 5));
    for (int profession = sort * 1000; profession <= sort * 1000 + 49; ++profession) {
      SCOPED_TRACE(profession);
      Text("ProUpgradeTitle_GetProUpgradeAni", profession);
      for (const char* field : {"icon", "point"}) Text("ProUpgradeTitle_GetUpgradeAni", profession, field);
      for (const char* field : {"iconx", "icony", "pointx", "pointy"})
        EXPECT_TRUE(Call("ProUpgradeTitle_GetAniInfo", profession, field).AsInteger());
      // The key of the equipment result is the profession with the sex as one more digit: 5013
      // with sex 2 is 50132.
      for (const int sex : {1, 2}) Text("InstanceMgr_GetEquipResultInfo", profession * 10 + sex);
    }
  }
  // A set drops duplicates, so eleven entries for eleven classes mean that no two share a name.
  EXPECT_EQ(names.size(), 11U);
}

TEST_F(ProUpgradeTitleTest, UnloadDropsTheConstantsToo) {
  // The argument is the fallback: 14 is the stored grade, and -1 comes back once the unload has
  // dropped it.
  Expect("ProUpgradeTitle_GetOpenTitleGrade", {{{-1}, 14}});
  Call("ProUpgradeTitle_Unload");
  Expect("ProUpgradeTitle_GetOpenTitleGrade", {{{-1}, -1}});
  Expect("ProUpgradeTitle_GetUpgradeAni", {{{1005, "icon", -1}, -1}});
  Expect("ProUpgradeTitle_ProfessionToName", {{{1, 1005, -1}, -1}});
}

}  // namespace
}  // namespace gamecfg::test
