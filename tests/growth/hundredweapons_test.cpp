/*
 * Exercises the lookups and calculations of ini/hundredweapons, and briefly those of
 * ini/warriorawake. The fixture loads the module before each of its tests, so animation state and
 * unloading in one test do not reach the next. Most tests go through the registered global names,
 * while the attribute score is also called directly with a small table whose rows overlap and
 * leave a gap. Keys are often chained as the screen needs them: index to kind, kind and level to
 * look, look to placement.
 */
#include "ini/growth/hundredweapons.h"

#include "frame/table.h"
#include "ini/effect_word.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class HundredWeaponsTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/hundredweapons"); }

  // Reads with 99 while the tests update with 1, so an offset kept separately for each would show
  // up as unchanged. "none" is the caller's default and appears once the animation data is gone.
  Value FloatingOffset() { return Call("HundredWeapons_GetAnimateInfo", 99, "moveY", "none"); }

  // Look names share a prefix constant, so the expectations spell out only the part that differs.
  static std::string LookName(const char* rest) { return std::string(ini::kClassOneEffectWord) + rest; }
};

TEST_F(HundredWeaponsTest, AWeaponScoresItsStarAndThreeAttributes) {
  // Stars count 1000 apiece, as 3 stars with unusable attributes give 3000, but 12 stars with a
  // small attribute reach just 9010. Numbers out of range add nothing, whereas a text or a missing
  // argument makes the whole answer nil.
  Expect("HundredWeapons_GetWeaponScore", {{{0, 0, 0, 0}, 0},
                                           {{9, 10005, 20010, 0}, 9075},
                                           {{1, 30001, 49999, 10000}, 51000},
                                           {{12, 0, 0, 10002.0}, 9010},
                                           {{3, 50001, -1, kLargest}, 3000},
                                           {{3, "10005", 0, 0}, nil},
                                           {{3, 0, 0}, nil}});
}

TEST(WeaponAttributeScore, TheFirstRowThatHoldsTheValueDecidesElseTheLast) {
  const Table scores = {
      {1, Records({"low", "high", "score"}, {{1, {1, 10, 150}}, {2, {10, 20, 200}}, {3, {30, 40, 300}}})}};
  // The ten-thousands choose the record and the rest is the value: 10003 is value 3 of record 1,
  // and 3 * 150 / 100 = 4.5 is cut to 4.
  EXPECT_EQ(ini::WeaponAttributeScore(scores, 10003), 4);
  // The value 10 lies in both of the first two rows. The first one wins with 10 * 150 / 100 = 15;
  // the second would give 20.
  EXPECT_EQ(ini::WeaponAttributeScore(scores, 10010), 15);
  EXPECT_EQ(ini::WeaponAttributeScore(scores, 10011), 22);
  // The value 25 falls in the gap between 20 and 30, so the last row is used: 25 * 300 / 100 = 75.
  EXPECT_EQ(ini::WeaponAttributeScore(scores, 10025), 75);
}

TEST_F(HundredWeaponsTest, ALookLevelEndsJustBelowItsLimit) {
  // A limit belongs to the level above it: 1499 is still level 0 and 1500 is level 1. Negative
  // scores stay at level 0, and only a number that can be compared gets a level.
  Expect("HundredWeapons_GetEffectLevByScore",
         {{{-1}, 0}, {{1499}, 0}, {{1500}, 1}, {{14899}, 3}, {{14900}, 4}, {{"1500"}, nil}, {{kNaN}, nil}});
  Expect("HundredWeapons_GetNextEffLevScore", {{{1500}, 5000}, {{99899}, 99900}, {{"1500"}, 0}});

  // From the last limit on there is no next one, and the level stays the last.
  Value limit = 99900;
  // Walks from limit to limit, so the test does not depend on how many there are. At the last one
  // the answer is 0, which is not above the current limit and ends the loop.
  while (Call("HundredWeapons_GetNextEffLevScore", limit).AsInteger() > limit.AsInteger()) {
    limit = Call("HundredWeapons_GetNextEffLevScore", limit);
  }
  // One point below the last limit already has the last level, so reaching the limit must not
  // raise it further.
  const Value last_level = Call("HundredWeapons_GetEffectLevByScore", Cell(limit) - 1);
  Expect("HundredWeapons_GetNextEffLevScore", {{{limit}, 0}});
  Expect("HundredWeapons_GetEffectLevByScore", {{{limit}, last_level}, {{kLargest}, last_level}});
}

TEST_F(HundredWeaponsTest, EveryKindOnTheScreenHasARankingAndAPlacedLookAtEveryLevel) {
  const auto top_level = Call("HundredWeapons_GetEffectLevByScore", kLargest).AsInteger().value();
  for (int index = 0; index < 9; ++index) {
    // A missing kind turns into 0, and the next check then reports it by comparing against
    // "100Weapons_0".
    const auto kind = Call("HundredWeapons_GetDlgInfo", "Index2Type", index).AsInteger().value_or(0);
    EXPECT_EQ(Call("HundredWeapons_GetWeaponInfo", kind, "EquipAni"), "100Weapons_" + std::to_string(kind));
    EXPECT_NE(Call("HundredWeapons_GetRankingListQuery", kind, "Rank"), 0) << kind;
    for (int level = 0; level <= top_level; ++level) {
      // The key puts the level in the last digit: kind 481 at level 2 is 4812.
      const Value look = Call("HundredWeapons_GetWeaponProfEffect", kind * 10 + level);
      Expect("HundredWeapons_GetWeaponEffectInfo", {{{look, "y"}, kind == 440 || kind == 481 ? 200 : 180}});
    }
  }
  // Levels start at 0 but the names at 1, so 4812 ends in lv3. The second key is kind 410 one
  // level past the top.
  Expect("HundredWeapons_GetWeaponProfEffect", {{{4812}, LookName("_chulv3")}, {{4100 + top_level + 1}, nil}});
  // Kind 481 has a third text of its own but shares its second with weapon 1. Kind 470 has no
  // third, so the caller's default comes back.
  Expect("HundredWeapons_GetWeaponInfo", {{{481, "BuffEffStr3"}, "STR_HUNDRED_WEAPON_8_BUFF_3"},
                                          {{481, "BuffEffStr2"}, "STR_HUNDRED_WEAPON_1_BUFF_2"},
                                          {{470, "BuffEffStr3", "none"}, "none"}});
}

TEST_F(HundredWeaponsTest, APlacementIsFoundByCuttingAnyThreeBytes) {
  // The lookup drops the last three bytes without checking that they are a level suffix: "_daoXYZ"
  // finds "_dao", while "_dao" itself is cut too short and finds nothing. Names under three bytes
  // and numbers give nil.
  Expect("HundredWeapons_GetWeaponEffectInfo", {{{LookName("_daoXYZ"), "scale"}, 1.5},
                                                {{LookName("_dao"), "x"}, nil},
                                                {{"lv", "x"}, nil},
                                                {{"", "x"}, nil},
                                                {{4100, "x"}, nil}});
}

TEST_F(HundredWeaponsTest, RatesRoundEachTermUpAndOnlyTrueMeansMain) {
  // The terms are rounded up separately: 100.2 becomes 101 and 2 percent of 51 is 1.02, which
  // becomes 2, making 103. Rounding only the sum, 101.22, would give 102.
  Expect("HundredWeapons_GetAbilityScore", {{{100.2, 51}, 103}, {{0, 350}, 7}, {{kLargest, 0}, nil}, {{1}, nil}});
  // The boolean true returns the full 51. The number 1 does not count as true, so it gets the 2
  // percent share like a missing flag.
  Expect("HundredWeapons_GetRealAttrAddVal",
         {{{51, true}, 51}, {{51, 1}, 2}, {{51}, 2}, {{350, false}, 7}, {{"51", true}, nil}});
}

TEST_F(HundredWeaponsTest, ButtonsAndRequestsShareTheRankingTable) {
  Expect("HundredWeapons_GetRankingList", {{{"ShowCount"}, 10}, {{7}, 480}, {{10}, 0}});
  EXPECT_EQ(Call("HundredWeapons_GetRankingList", 0)["Role"], 2);
  // Requests are keyed by kind and buttons by index: 480 has a rank, but 7, the index that leads
  // to 480, has none here.
  Expect("HundredWeapons_GetRankingListQuery", {{{480, "Rank"}, 120000009}, {{7, "Rank"}, 0}});
  // BattleLev holds a plain number, so asking it for a field falls through to the caller's 7.
  Expect("HundredWeapons_GetRankingListInfoEx", {{{"RankEffect", 2}, "100weaponlv1"},
                                                 {{"RankEffect", 9}, "100weaponlv5"},
                                                 {{"RankEffect", "ListOffsetY", 7}, 0},
                                                 {{"BattleLev", "x", 7}, 7}});
}

TEST_F(HundredWeaponsTest, DialogSettingsKeepTheirKinds) {
  // A stored false must win over the caller's true, so false may not be treated as missing.
  Expect("HundredWeapons_GetDlgInfo", {{{"DlgHundredWeaponsShow", "ShowMount", true}, false},
                                       {{"DlgHundredWeaponImprove", "BuffEnableColor"}, "0xfffff2b8"},
                                       {{"DlgHundredWeaponBaptize", "AttrAddColor"}, 0xff64d047},
                                       {{"DlgHundredWeaponsMain", "UpLevTime", 7}, 7}});
  Expect("HundredWeapons_GetSkillRecommendName", {{{1, "text"}, "\xC7\xA7\xBE\xFC\xC6\xC6"}});
}

TEST_F(HundredWeaponsTest, TheEntryButtonStopsChangingAtFiveWeapons) {
  // From 5 on the picture stays the same, even for 5.5. Below that a count must be whole, so 4.5
  // gets the first picture, as do negative numbers and texts.
  Expect("HundredWeapons_GetMainBtnAni", {{{4}, "100Weapons_Main4Btn"},
                                          {{5.5}, "100Weapons_Main5Btn"},
                                          {{4.5}, "100Weapons_Main1Btn"},
                                          {{-1}, "100Weapons_Main1Btn"},
                                          {{"7"}, "100Weapons_Main1Btn"}});
}

TEST_F(HundredWeaponsTest, AllDialogsFloatTogetherAndOnlyATimeMovesThem) {
  EXPECT_EQ(FloatingOffset(), 0);
  for (const auto& [time, offset] : {std::pair{1000, 19}, {4000, -1}, {3000, -20}}) {
    Call("HundredWeapons_UpdateAnimate", 1, time);
    EXPECT_EQ(FloatingOffset(), offset) << time;
  }
  // A missing, textual, NaN or infinite time is ignored, which the unchanged -20 below confirms.
  Expect("HundredWeapons_UpdateAnimate", {{{1}, nil}, {{1, "0"}, nil}, {{1, kNaN}, nil}, {{1, kInfinity}, nil}});
  EXPECT_EQ(FloatingOffset(), -20);
  Load("ini/hundredweapons");
  EXPECT_EQ(FloatingOffset(), 0);
}

TEST_F(HundredWeaponsTest, ADragTurnsTheModelByExactDegrees) {
  // The arguments are the starting angle and two positions, and a step turns the model by 2.25
  // degrees. From 10, moving 100 to 20 gives 10 - 180 = -170, wrapped to 190. Rounding comes after
  // wrapping, so 359.5 ends as 360 while a full turn of 160 steps ends as 0. Overflowing or
  // infinite input gives nil.
  Expect("HundredWeapons_GetRotateAngle", {{{0, 0, 0}, 0},
                                           {{0, 0, 44}, 99},
                                           {{10, 100, 140}, 100},
                                           {{10, 100, 20}, 190},
                                           {{0, 0, 160}, 0},
                                           {{359.5, 0, 0}, 360},
                                           {{0, kSmallest, kLargest}, nil},
                                           {{kInfinity, 0, 0}, nil}});
}

TEST_F(HundredWeaponsTest, UnloadEndsTheAnimationAndKeepsTheRankingScreen) {
  Call("HundredWeapons_Unload");
  // An update that arrives after unloading must not bring the animation back.
  Call("HundredWeapons_UpdateAnimate", 1, 1000);
  EXPECT_EQ(FloatingOffset(), "none");
  Expect("HundredWeapons_GetInfo", {{{"MaxStar", "none"}, "none"}});
  Expect("HundredWeapons_GetAbilityScore", {{{100, 50}, nil}});
  Expect("HundredWeapons_GetMainBtnAni", {{{5}, "100Weapons_Main1Btn"}});
  Expect("HundredWeapons_GetRankingListInfo", {{{"BattleLev"}, 400}});
  Expect("HundredWeapons_GetWeaponEffectInfo", {{{LookName("_daolv1"), "x"}, 60}});
}

using WarriorAwakeTest = ModuleTest;

TEST_F(WarriorAwakeTest, HandsNothingBackAndKeepsTheSkillShowOverUnload) {
  // The module returns no table, so its functions can be reached only by their global names. Keys
  // are case-sensitive: "level" finds nothing.
  EXPECT_FALSE(Load("ini/warriorawake").table);
  Expect("WarriorAwake_GetAwakeInfo", {{{"Level"}, 100}, {{"level"}, nil}});
  Call("WarriorAwake_Unload");
  Expect("WarriorAwake_GetAwakeInfo", {{{"Level"}, nil}});
  Expect("WarriorAwake_GetNewSkillInfo", {{{"Interval"}, 1500}});
}

}  // namespace
}  // namespace gamecfg::test
