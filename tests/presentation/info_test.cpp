/*
 * Checks single answers of the settings module, mostly through its published names: each Expect
 * pairs argument lists with the answers they must give, nil included. The fixture loads the module
 * before every test, so a test that needs another configuration has to build it and load again.
 * One test goes below the published names and walks a small table with ValueOnKeyPath.
 */
#include "ini/presentation/info.h"

#include "frame/table.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class GeneralSettingsTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/info"); }
};

// The size step is the length divided by 22, rounded up, less one, and it stops at 4. So 45
// characters give 3 - 1 = 2 and answer 3002, while 500 without a base answers 5000 + 4. A length
// given as text is not converted and answers nil.
TEST_F(GeneralSettingsTest, AChatBubbleGrowsEvery22CharactersUpToItsFifthSize) {
  Expect("Info_GetPokerChatBubbleId", {{{22, 3000}, 3000},
                                       {{23, 3000}, 3001},
                                       {{45, 3000}, 3002},
                                       {{88, 3000}, 3003},
                                       {{89, 3000}, 3004},
                                       {{0, 1}, 5000},
                                       {{500}, 5004},
                                       {{"23", 3000}, nil}});
}

// Only a real false counts as hidden: a missing third argument and the number 0 both leave the low
// id open to attack.
TEST_F(GeneralSettingsTest, OnlyALowIdWithItsLifeHiddenCannotBeAttacked) {
  Expect("Info_CanPK", {{{0, 899999, false}, false}, {{0, 900000, false}, true}, {{0, 1}, true}, {{0, 1, 0}, true}});
}

TEST_F(GeneralSettingsTest, TheSkillRangeIsOneShortOfADistanceAboveOne) {
  Expect("Info_GetMagicAtkRange",
         {{{0, 0, 9, 6, 9}, 5}, {{0, 0, 9, 1, 9}, 1}, {{0, 0, 9, 0, 9}, 0}, {{0, 0, 9, "6", 9}, nil}});
}

TEST_F(GeneralSettingsTest, OnlyTheFourBodyLooksNeedChecking) {
  Expect("Info_IsNeedCheckLook",
         {{{4, true}, false}, {{5}, true}, {{6}, true}, {{7}, true}, {{8, false}, true}, {{9}, false}});
}

TEST_F(GeneralSettingsTest, ARebateSettingFallsBackToTheDefault) {
  Expect("Info_GetRebateInfo", {{{"npcID", 9}, 24702}, {{"other", 9}, 9}, {{"other"}, nil}});
}

// The cost is the argument plus one, cut to 30. The largest integer must answer 30 as well, so the
// addition may not overflow before the cut.
TEST_F(GeneralSettingsTest, TheRefreshCostHasAnUpperLimitOnly) {
  Expect("Info_GetRebateRefreshCost",
         {{{0}, 1}, {{28}, 29}, {{29}, 30}, {{30}, 30}, {{kLargest}, 30}, {{-5}, -4}, {{"1"}, nil}});
}

// The time left is the second argument less the first, and the answer belongs to the first step
// that is not below it. 100 - 39 leaves 61, just past the step at 60, so the answer is 2 and not
// 1. Past 1800 there is no step and the answer is 0.
TEST_F(GeneralSettingsTest, AMinorIsToldTheFirstWarningTimeNotBelowTheTimeLeft) {
  Expect("Info_GetNonageOffLineTip",
         {{{105, 100}, 1}, {{40, 100}, 1}, {{39, 100}, 2}, {{0, 301}, 15}, {{0, 1800}, 30}, {{0, 1801}, 0}, {{0}, 0}});
}

TEST_F(GeneralSettingsTest, ADialogsKeysFollowTheDefault) {
  Expect("Info_GetDlgMultiInfo",
         {{{766, 9, "PotEffect"}, ""}, {{766, 9}, 9}, {{766, 9, "Other"}, 9}, {{1, 9, "PotEffect"}, 9}, {{766}, nil}});
}

// A stored 0 ends the path, and the keys after it are ignored. A stored false, a path that stops
// at a table and a key without an entry all answer nil; a bad key is not skipped to try the next
// one.
TEST(GeneralSettings, AKeyPathEndsAtItsFirstPlainValue) {
  const Table tree = {{"Seat", {{2, {{"Sound", "chip"}, {"Muted", false}, {"Volume", 0}}}}}};
  for (const auto& [keys, answer] : std::initializer_list<Case>{{{"Seat", 2, "Sound"}, "chip"},
                                                                {{"Seat", 2, "Volume", "more", nil}, 0},
                                                                {{"Seat", 2, "Muted"}, nil},
                                                                {{"Seat", 2}, nil},
                                                                {{"Seat", 3, 2, "Sound"}, nil},
                                                                {{"Seat", nil, 2, "Sound"}, nil},
                                                                {{"Seat", tree, 2, "Sound"}, nil}}) {
    EXPECT_EQ(ini::ValueOnKeyPath(tree, keys), answer);
  }
}

TEST_F(GeneralSettingsTest, QuestFilesMatchTheWholeServerType) {
  // The type is compared as a whole number and not bit by bit: 1024 + 16 contains the bit of 16
  // but still answers the default.
  Expect("Info_GetMissionIni", {{{16, 9}, "ini/QuestinfoPassionServer.ini"}, {{1024 + 16, 9}, 9}});
}

TEST_F(GeneralSettingsTest, TheSettingsPageIsTheDeployments) {
  config = Config(host, {.settings_page_address = "https://settings.example.org/"});
  // The fixture loaded the module into the Config that was just replaced, so the new one needs its
  // own load.
  Load("ini/info");
  Expect("Info_GetSetupWeb", {{{}, "https://settings.example.org/"}});
}

}  // namespace
}  // namespace gamecfg::test
