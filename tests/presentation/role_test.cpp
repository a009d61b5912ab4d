/*
 * Checks the arithmetic on equipment ids and the offsets, colours and effects drawn around a
 * character. In the weapon, cloak and equipment tests an id is a kind times 1000 plus a variant,
 * so most edge cases sit at a thousand or at the end of a kind range. Published functions are
 * called by name after their module is loaded, while MotionWeaponId and RoleShowLook are also
 * called directly with small tables that isolate one rule. Missing, textual and extreme arguments
 * must give a defined answer as well.
 */
#include "frame/table.h"
#include "ini/presentation/i3drole.h"
#include "ini/presentation/item.h"
#include "tests/heap.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using RoleModelTest = ModuleTest;

// The kinds of both hands choose the code and the variants do not matter: 616001 with 615999 is
// the pair 616 and 615. For two short weapons such as 421000 and 499999, the kinds 421 and 499
// have the tens digits 2 and 9, which gives 600 + 20 + 9 = 629.
TEST_F(RoleModelTest, TheWeaponActionCodeFollowsBothHands) {
  Load("ini/i3drole");
  // An entry of its own comes before the one for any kind.
  Expect("I3DRole_GetWeaponActData", {{{616001, 615999}, 679}, {{611000, 0}, 675}, {{611000, 410000}, 674}});
  // An empty hand and no entry: the right kind.
  Expect("I3DRole_GetWeaponActData", {{{0, 0}, 0}, {{410339, 0}, 410}, {{0, 410000}, 0}});
  // A shield coat is a shield, and a left bow moves to the right.
  Expect("I3DRole_GetWeaponActData",
         {{{0, 380000}, 700}, {{410000, 380000}, 741}, {{0, 500000}, 500}, {{410000, 370000}, 370}});
  // Kind 1050 hides the left hand, but not a bow in it.
  Expect("I3DRole_GetWeaponActData", {{{1050000, 0}, 0}, {{1050000, 420000}, 0}, {{1050000, 500000}, 500}});
  // Two short weapons make a code of their tens digits.
  Expect("I3DRole_GetWeaponActData", {{{410000, 420000}, 612},
                                      {{421000, 499999}, 629},
                                      {{360000, 360000}, 666},
                                      {{410000, 399999}, 0},
                                      {{350000, 601000}, 0}});
  // A hand that is missing, textual or not a number makes the whole answer 0. The other hand is
  // not used instead, although 500000 beside an empty right hand answers 500 above.
  Expect("I3DRole_GetWeaponActData", {{{601000}, 0}, {{"410000", 500000}, 0}, {{kNaN, 420000}, 0}});
}

// 626123 with 627456 in the left hand becomes 650123 on the right and 660456 on the left: each
// hand gets a new kind and keeps its own last three digits. A pair may rewrite one hand only, as
// 616 with 615 does, and an empty left hand stays 0.
TEST_F(RoleModelTest, TheMotionRewriteReplacesTheKindAndKeepsTheVariant) {
  Load("ini/i3drole");
  Expect("I3DRole_GetRWeaponMotionData", {{{626123, 627456}, 650123},
                                          {{627009.0, 0}, 630009},
                                          {{616001, 615002}, 616001},
                                          {{626123, 410000}, 626123},
                                          {{626123}, 626123}});
  Expect("I3DRole_GetLWeaponMotionData", {{{626123, 627456}, 660456}, {{616001, 615002}, 679002}, {{626123, 0}, 0}});
}

TEST(RoleModel, TheMotionRowForAnyLeftKindStandsInForAMissingRowOnly) {
  // Kind 999 in a row name stands for any left kind. The row 626.627 has no R on purpose: it still
  // wins over 626.999, so the last check gets the unchanged id 626001 and not 700001.
  const Table motions = {{"626.999", {{"R", 700}, {"L", 701}}}, {"626.627", {{"L", 660}}}};
  EXPECT_EQ(ini::MotionWeaponId(motions, 626001, 410002, "R", 626001), 700001);
  EXPECT_EQ(ini::MotionWeaponId(motions, 626001, kLargest, "R", 626001), 700001);
  EXPECT_EQ(ini::MotionWeaponId(motions, 626001, 627002, "R", 626001), 626001);
}

// Armour 135042 is cut to the cloak 135000, and 2135042 gives the same cloak, so the leading
// millions are dropped. From 189910 to 189939 the whole id is answered instead. The weapons are
// checked too: 410000 with an empty left hand gives 0.
TEST_F(RoleModelTest, ACloakNeedsBothItsWeaponsAndItsArmour) {
  Load("ini/i3drole");
  Expect("I3DRole_GetShowCloakID", {{{1000, 135042, 410000, 601000}, 135000},
                                    {{1000, 2135042, 616000, 615000}, 135000},
                                    {{1000, 189910, 601000, 0}, 189910},
                                    {{1000, 3189939, 601000, 0}, 3189939},
                                    {{1000, 189940, 601000, 0}, 0},
                                    {{1000, 135042, 410000, 0}, 0}});
  // The same range, both ends included, is compared with the full id here. 3189939 therefore does
  // not hide the head armour, although it is accepted as a cloak above.
  Expect("I3DRole_IsHideHeadArmor",
         {{{189909}, false}, {{189910}, true}, {{189939}, true}, {{189940}, false}, {{3189939}, false}});
}

// In action 130 mount 1 adds 1000, so look 5 becomes 1005. The largest integer has no room for
// that and comes back unchanged.
TEST_F(RoleModelTest, OnlyInAction130DoesTheCloakDependOnTheMount) {
  Load("ini/i3drole");
  Expect("I3DRole_GetCloakLook",
         {{{0, 5, 1, 130}, 1005}, {{0, 5, 0, 130}, 5}, {{0, 5, 3, 100}, 5}, {{0, kLargest, 1, 130}, kLargest}});
  // A missing mount is not the same as mount 0: action 130 alone answers false.
  Expect("I3DRole_IsCalcCloakFrame", {{{130, 0}, true}, {{130, 2}, false}, {{100, 0}, false}, {{130}, false}});
}

// Hair 82 has a Scale of 150 for look 6. Look 5 finds no Scale of its own and answers the caller's
// default 9 instead of borrowing that value.
TEST_F(RoleModelTest, Looks5And7ReadHairKeysOfTheirOwn) {
  Load("ini/i3drole");
  Expect("I3DRole_GetHairInfo", {{{87, "TopShow", 9}, true}, {{84, "Z", 9}, 9}});
  Expect("I3DRole_GetHairInfoByLook", {{{5, 82, "Z", 9}, -6},
                                       {{5, 82, "Scale", 9}, 9},
                                       {{7, 82, "TopShow", 9}, 9},
                                       {{6, 82, "Scale", 9}, 150},
                                       {{5, 82, nil, 9}, 9}});
}

TEST_F(RoleModelTest, WhatRunsForEveryCharacterAllocatesNothing) {
  Load("ini/i3drole");
  Load("ini/item");
  // The list mixes ordinary ids with the integer limits and with doubles far outside the integer
  // range, so the paths that reject an id are measured along with those that find a row.
  const std::initializer_list<ValueView> ids = {0, 616001, 615002, 601000, 135000, kLargest, kSmallest, 9e21, 1e300};
  // Counting starts after both loads, so that only the calls below are measured.
  const HeapUse heap;
  for (const ValueView first : ids) {
    for (const ValueView second : ids) {
      for (const char* name : {"I3DRole_GetWeaponActData", "I3DRole_GetRWeaponMotionData",
                               "I3DRole_GetLWeaponMotionData", "Item_GetEquipShowByBattle"}) {
        Call(name, first, second);
      }
      Call("I3DRole_GetShowCloakID", 1000, 189915, first, second);
    }
  }
  Call("I3DRole_GetHairInfoByLook", 5, 82, "TopShow");
  EXPECT_EQ(heap.allocations(), 0);
}

// The order of the arguments matters: 100 then 250 answers 150, and the same pair turned round
// answers 0.
TEST_F(RoleModelTest, ABlendIsAskedForWithItsTargetFirst) {
  Load("ini/actiontransition");
  Expect("ActionTransition_GetActionTransitionTime",
         {{{100, 250}, 150}, {{250, 100}, 0}, {{120, 101}, 150}, {{101, 120}, 0}});
}

// The id is cut to its thousand and a level is added: 101555 stays at level 0 with power 229 and
// gets 80 at 230. The last step reached decides, not the highest level: 130555 has level 230 at
// power 339 but 80 at infinity. An id such as 150555 and a power given as text leave the id whole.
TEST_F(RoleModelTest, EquipmentShowsTheLevelOfTheLastPowerReached) {
  Load("ini/item");
  Expect("Item_GetEquipShowByBattle", {{{101555, 229}, 101000},
                                       {{101555, 230}, 101080},
                                       {{139555, 340}, 139230},
                                       {{130555, 339}, 130230},
                                       {{130555, kInfinity}, 130080},
                                       {{138555, 0}, 138230},
                                       {{138555, -1}, 138000},
                                       {{150555, 400}, 150555},
                                       {{138555, "400"}, 138555}});
}

TEST_F(RoleModelTest, TheNewBodyShapeNeedsAMarkedClassAndANewCoat) {
  // Only a stored true is a mark. Class 2 and coat 200002 hold the number 1 to show that it does
  // not count.
  const Table classes = {{9, true}, {2, 1}};
  const Table coats = {{200001, true}, {200002, 1}};
  // No coat at all passes, as does a coat marked in the table. The other values are the edges of
  // the accepted ranges: 130999 passes and 131000 does not, 179999 does not and 180000 does, and
  // 199999 is the last before 200000.
  for (const int coat : {200001, 0, 130999, 180000, 199999}) {
    EXPECT_EQ(ini::RoleShowLook(classes, coats, coat, 5, 9049), 7) << coat;
  }
  for (const int coat : {200002, 131000, 179999, 200000}) {
    EXPECT_EQ(ini::RoleShowLook(classes, coats, coat, 5, 9049), 5) << coat;
  }
  // The new shape is two above the old one, so 5 becomes 7 and 6 becomes 8. Look 7 is already new
  // and must not be raised again.
  EXPECT_EQ(ini::RoleShowLook(classes, coats, 0, 6, 9000), 8);
  EXPECT_EQ(ini::RoleShowLook(classes, coats, 0, 7, 9000), 7);
  EXPECT_EQ(ini::RoleShowLook(classes, coats, 0, 5, 2000), 5);

  Load("ini/item");
  Expect("Item_GetRoleShowLook", {{{0, 5, 99000}, 5}});  // There is no class 99 to mark.
}

using OverheadWidgetTest = ModuleTest;

// An unknown axis or a missing state answers 0, but a wing without a height answers nil, so its
// caller cannot count on a number.
TEST_F(OverheadWidgetTest, OffsetsFallBackEachInItsOwnWay) {
  Load("ini/player");
  Expect("Player_GetStatusIconOffset", {{{"x", 0}, -70}, {{"x", 3}, 20}, {{"y", 3}, -100}, {{"z", 3}, 0}, {{"x"}, 0}});
  Expect("Player_GetNameOffset", {{{115, "y"}, 25}, {{115, "x"}, 0}});
  Expect("Player_GetWingOffsetZ", {{{8}, -32}, {{9}, nil}});
}

TEST_F(OverheadWidgetTest, TheSynflagAnswersASettingARowOrZero) {
  Load("ini/player");
  Expect("Player_GetSynflagInfo", {{{"OffsetY"}, -170}, {{3}, 0}, {{"BarColorNum"}, 0}});
  // A number with a row answers the whole row as a table, so one field is read from it.
  EXPECT_EQ(Call("Player_GetSynflagInfo", 1)["Percent"], 20);
}

// A limit has to be exceeded: 40.5 gets the first text colour and exactly 40 the next one. In the
// bar 1 is red, but 0 takes the same colour as the highest values.
TEST_F(OverheadWidgetTest, ALifeColourNeedsMoreThanItsLimit) {
  Load("ini/player");
  Expect("Player_GetTextColorInfo", {{{40.5}, 0xFF00FF00}, {{40}, 0xFFFFFF00}, {{20}, 0xFFFF0000}, {{-1}, 0xFFFF0000}});
  Expect("Player_GetBarColorInfo", {{{100000002}, 0xFF00FF00},
                                    {{100000001}, 0xFFFBB803},
                                    {{20000002}, 0xFFFFDE00},
                                    {{1}, 0xFFFF0000},
                                    {{0}, 0xFF00FF00}});
}

// The shift is in proportion to the scale less one, so scale 1 gives 0 and scale 3 counts twice. A
// scale below one is not cut off: 0.75 still moves danger1024 by 7.5 on the y axis.
TEST_F(OverheadWidgetTest, AScreenEffectShiftsByTheScaleAboveOne) {
  Load("ini/hero");
  Expect("Hero_GetScreenEffectOffset", {{{"red-flower-full", "y", 1.5}, 500},
                                        {{"danger1024", "y", 0.75}, 7.5},
                                        {{"danger1024", "x", 0.5}, 0},
                                        {{"NEW-flower-rain", "x", 3}, 600},
                                        {{"danger1024", "y", 1}, 0},
                                        {{"danger1024", "z", 2}, 0},
                                        {{"danger1024", "y"}, 0}});
}

}  // namespace
}  // namespace gamecfg::test
