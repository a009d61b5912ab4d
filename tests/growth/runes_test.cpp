/*
 * Covers two modules: ini/runesys, loaded by the fixture, and ini/runemagic, loaded by the tests
 * that need it. The first part checks effect names, positions and rune lists, together with the
 * fallbacks for unknown keys. Two operations of ini/runesys have different names in the module
 * table and among the globals, so both ways in are tried. The passive skills are checked by
 * scanning their number range.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class RunesTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/runesys"); }
};

TEST_F(RunesTest, OpenSlotsReplaceTheBaseLines) {
  // Both arguments choose the line: with 7 first, going from 3 to 4 changes shenwen4_line1 into
  // shenwen_line1. The second must be a number, so "4" gives nil just as leaving it out does.
  Expect("RuneSys_GetConnectEffectByKey", {{{1, 0}, "shenwen4_line3"},
                                           {{1, 1}, "shenwen_line6"},
                                           {{2, 0}, "shenwen_line5"},
                                           {{7, 3}, "shenwen4_line1"},
                                           {{7, 4}, "shenwen_line1"},
                                           {{9, 4}, nil},
                                           {{1, "4"}, nil},
                                           {{1}, nil}});
  Expect("RuneSys_GetEffectPosByKey", {{{5, 2, "y"}, 285}, {{5, 3, "y"}, 275}, {{3, 4, "scale"}, nil}});
  // The name "shenwen_gold" has a position among the full effects below, but is no key here.
  Expect("RuneSys_GetOtherMainEffectPosByKey", {{{8, 0, "x"}, 215}, {{"shenwen_gold", 0, "x"}, nil}});
  Expect("RuneSys_GetFullEffectPos", {{{"shenwen_gold", "y"}, 230}, {{0, 1}, nil}});
  Expect("RuneSys_GetOtherMainFullEffectPos", {{{"shenwen_blue", "x"}, 220}, {{"shenwen_red", "x"}, nil}});
}

TEST_F(RunesTest, StateDisplaysFallBackByTheKindOfField) {
  // An unknown state or field still gets a usable value: empty text for a title and 0 for an
  // offset.
  Expect("RuneSys_GetRuneEffInfo", {{{"RuneWild", "TopTitle"}, "fwkbzth"},
                                    {{"XPChange", "FullOffsetY"}, 200},
                                    {{"XPChange", "NumTitle"}, ""},
                                    {{"Other", "TopTitle"}, ""},
                                    {{"RuneWild", "OffsetY"}, 0}});
  // Field names are case-sensitive, so "X" gets the fallback 0 and not 90.
  Expect("RuneSys_GetRuneLifeReplyFullOffset", {{{"x"}, 90}, {{"y"}, 130}, {{"X"}, 0}});
}

TEST_F(RunesTest, EachWardrobeHoldsAsManyRunesOfItsColourAsItCounts) {
  for (const auto& [colour, getter] : {std::pair{401, "RuneSys_GetRuneRedData"},
                                       {402, "RuneSys_GetRuneBlueData"},
                                       {403, "RuneSys_GetRuneYellowData"}}) {
    // If the count were missing, no row would be visited, but row 0 would then have to be nil
    // below, so a filled list still fails.
    const auto count = Call("RuneSys_GetRuneNum", colour).AsInteger().value_or(0);
    // A rune number carries its colour above the last four digits: 4010000 / 10000 is 401.
    for (int row = 0; row < count; ++row) EXPECT_EQ(Call(getter, row).AsInteger().value_or(0) / 10000, colour) << row;
    // Rows start at 0, which makes the count itself the first row outside. The list's own "Num"
    // must not be readable as a row.
    Expect(getter, {{{count}, nil}, {{"Num"}, nil}});
  }
  Expect("RuneSys_GetRuneNum", {{{404}, nil}});
}

TEST_F(RunesTest, TwoOperationsGoByOtherNamesInTheModuleTable) {
  // The fixture has already loaded the module; this second load is for the table it returns.
  ModuleTable table = Load("ini/runesys").table.value();
  EXPECT_EQ(table.Call("GetLifeReplyFullEffOffset", "y"), 130);
  EXPECT_EQ(table.Call("GetRuneSysReflectPowerUp"), "fwzsshftjq");
  Expect("RuneSys_GetRuneReflectPowerUp", {{{}, "fwzsshftjq"}});
  // The name used in the table must not appear among the globals with the module prefix.
  EXPECT_FALSE(config.Has("RuneSys_GetRuneSysReflectPowerUp"));
}

TEST_F(RunesTest, UnloadDropsTheBagAndKeepsTheWardrobe) {
  Call("RuneSys_Unload");
  Expect("RuneSys_GetRuneBagRow", {{{}, nil}});
  // The getters still answer after unloading, but with fallbacks: 0 in place of 90, and below an
  // empty title.
  Expect("RuneSys_GetRuneLifeReplyFullOffset", {{{"x"}, 0}});
  Expect("RuneSys_GetRuneEffInfo", {{{"RuneWild", "TopTitle"}, ""}});
  Expect("RuneSys_GetRuneNum", {{{403}, 46}});
}

TEST_F(RunesTest, ThePassiveSkillHasOneNameAndARisingDamageCapOverTenLevels) {
  Load("ini/runemagic");
  // The first level's name is the reference for the nine levels after it.
  const Value name = Call("RuneMaigc_GetStatusInfo", 4021401, "name");
  int skill = 4021401;
  // The order of the caps matters, because the skill number moves on by one with each: 4021401
  // goes with 9000 and 4021410 with 14000.
  for (const int cap : {9000, 10000, 10500, 11000, 11500, 12000, 12500, 13000, 13500, 14000}) {
    Expect("RuneMaigc_GetStatusInfo", {{{skill, "name", "none"}, name}});
    // The number is raised here, after the name check has used it, so both checks see the same
    // level.
    const std::string text(Call("RuneMaigc_GetStatusInfo", skill++, "desc").AsText().value_or(""));
    // The brackets are looked for as single-byte characters, so full-width ones would not pass.
    for (const std::string& piece : {std::to_string(cap), {"20%"}, {"("}, {")"}}) {
      EXPECT_NE(text.find(piece), std::string::npos) << text;
    }
  }
  Expect("RuneMaigc_GetStatusInfo", {{{0, "name", 7}, 7}, {{4021410, "icon", ""}, ""}});
  Call("RuneMaigc_Unload");
  Expect("RuneMaigc_GetStatusInfo", {{{4021401, "name", 7}, 7}});
}

TEST_F(RunesTest, EveryPassiveSkillHasANameAndADescriptionWithoutBlanks) {
  Load("ini/runemagic");
  for (int skill = 4010000; skill < 4040000; ++skill) {
    const Value name = Call("RuneMaigc_GetStatusInfo", skill, "name");
    const Value desc = Call("RuneMaigc_GetStatusInfo", skill, "desc");
    // Numbers with neither field are gaps in the range. With only one field present the check goes
    // on, and the absent one fails as empty text.
    if (name.IsNil() && desc.IsNil()) continue;
    for (const Value& field : {name, desc}) {
      const std::string_view text = field.AsText().value_or("");
      EXPECT_TRUE(!text.empty() && text.find(' ') == std::string_view::npos) << skill << ": " << field;
    }
  }
}

}  // namespace
}  // namespace gamecfg::test
