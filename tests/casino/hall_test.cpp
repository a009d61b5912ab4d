/*
 * Checks the modules around the casino halls: gaming levels with their money limits, the Texas
 * tutorial and the choice of halls. The first test counts what each module publishes. Later ones
 * walk through the loaded tables from the counts that the modules report, or pin single answers.
 * The rules for limits and machine types are also called directly, with small hand-made tables
 * whose numbers show which row was used. A recurring theme is the fallback for a missing entry,
 * which may be nil, -1, 0, an empty text or another level's value, depending on the lookup.
 */
#include "frame/table.h"
#include "ini/casino/boyitip.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using CasinoHallTest = ModuleTest;

TEST_F(CasinoHallTest, EachModulePublishesItsEntriesUnderItsTablesName) {
  const struct {
    const char* module;
    const char* table;
    std::size_t entries;
  } modules[] = {{"ini/blackjack", "BlackJack", 39}, {"ini/texastable", "TexasTable", 17},
                 {"ini/slot", "Slot", 12},           {"ini/domino", "Domino", 52},
                 {"ini/dice", "Dice", 28},           {"ini/boyitip", "BoYiTip", 14},
                 {"ini/texasguid", "TexasGuid", 11}, {"ini/mapswtich", "MapSwtich", 15}};
  for (const auto& [module, table, entries] : modules) {
    // A new configuration for each module keeps the names of the previous one out of the count.
    config = Config(host);
    EXPECT_EQ(Load(module).table.value().name(), table);
    EXPECT_EQ(config.Names().size(), entries) << module;
  }
}

class GamingLevelTest : public ModuleTest {
  void SetUp() override { Load("ini/boyitip"); }
};

// An absent limit fails as well, because an empty optional compares as less than 0. The machine
// type is asked for game 1 only; game 2 has none, as the next test shows.
TEST_F(GamingLevelTest, EveryLevelHasEveryLimitAndAMachineType) {
  const auto levels = Call("BoYiTip_GetBoYiTotalLevAmount").AsInteger();
  EXPECT_GE(levels, 249);
  for (int level = 1; level <= levels; ++level) {
    for (const int money_type : {0, 1}) {
      EXPECT_TRUE(Call("BoYiTip_GetBoYiGameProbabilityType", level, 1, money_type).AsInteger()) << level;
      for (const int game : {1, 2, 3, 4}) {
        EXPECT_GE(Call("BoYiTip_GetBoYiGameCondition", level, game, money_type).AsInteger(), 0) << level;
      }
    }
  }
}

// The level is the forgiving argument: a huge number, or a text that is no level, still gets
// limits. An unknown game or currency gives nil. For machine types the currency is forgiving too,
// since 5 is answered with 3. The first limit exceeds 32 bits.
TEST_F(GamingLevelTest, AnUnknownLevelHasLimitsButAnUnknownGameOrCurrencyHasNone) {
  Expect("BoYiTip_GetBoYiGameCondition", {{{1, 3, 0}, 5000000000},
                                          {{kLargest, 4, 1}, 50000000},
                                          {{"MoreThanLev", 1, 0}, 100000000},
                                          {{2, 5, 0}, nil},
                                          {{2, 1, 2}, nil}});
  Expect("BoYiTip_GetBoYiGameProbabilityType", {{{kLargest, 1, 1}, 3}, {{1, 1, 5}, 3}, {{1, 2, 0}, nil}});
}

TEST(GamingLevelRules, ALevelWithoutARowHasTheLimitsOfLevelThree) {
  // Levels 1 to 4 have a limit of 100 times their number, so an answer tells which row it came
  // from. Level 5 has a row with nothing in it.
  const Table levels = ByRule(1, 4, [](int level) { return List({ListFrom(0, {level * 100})}); }) + Table{{5, Table()}};
  EXPECT_EQ(ini::GamingMoneyLimit(levels, 4, 1, 0), 400);
  // The fallback depends on the row and not on the limit: level 5 exists, so its missing limit
  // stays nil instead of becoming 300.
  EXPECT_EQ(ini::GamingMoneyLimit(levels, 5, 1, 0), nil);
  for (const Cell level : {Cell(0), Cell(6), Cell(1.5), Cell("1"), kNil}) {
    EXPECT_EQ(ini::GamingMoneyLimit(levels, level, 1, 0), 300) << level;
  }
}

// There are two ways back to level 1. Level 3 has an entry without types, and the currency still
// counts: 11 or 12. Level 4 has no entry at all and gets 11 even for money type 1, which would be
// 12 at level 1. The unknown money type 5 also gives 11, although level 2 has types of its own.
TEST(GamingLevelRules, MachineTypesFallBackToLevelOne) {
  const Table levels = List({List({{{"ProbabilityTypeM", 11}, {"ProbabilityTypeE", 12}}}),
                             List({{{"ProbabilityTypeM", 21}, {"ProbabilityTypeE", 22}}}), List({Table()})});
  const struct {
    int level, money_type, machine_type;
  } cases[] = {{2, 0, 21}, {2, 1, 22}, {3, 0, 11}, {3, 1, 12}, {4, 1, 11}, {2, 5, 11}};
  for (const auto& [level, money_type, machine_type] : cases) {
    EXPECT_EQ(ini::PlayableMachineType(levels, level, 1, money_type), machine_type) << level << ", " << money_type;
  }
}

TEST_F(GamingLevelTest, AMissingAwardIsAnEmptyText) {
  Expect("BoYiTip_GetBoYiLevelUpAward", {{{2, "Award1"}, "Gold+50K"}, {{3, "Award1"}, ""}, {{2, "Award2"}, ""}});
  EXPECT_EQ(Call("BoYiTip_GetBoYiLevelUpStyle", 19)["Award1"], "Silver+150K");
}

TEST_F(GamingLevelTest, UnloadWithdrawsAllNamesButOneAndDropsNothing) {
  // The table is taken before the unload because the published names are about to go. Its own
  // operations keep working, so the 90 at the end shows that the data is still there.
  ModuleTable table = Load("ini/boyitip").table.value();
  Call("BoYiTip_Unload");
  EXPECT_EQ(config.Names(), std::vector<std::string>{"BoYiTip_GetBoYiMinLevel"});
  Expect("BoYiTip_GetBoYiMinLevel", {{{}, 5}});
  EXPECT_EQ(table.Call("GetMoreThanLev"), 90);
}

class TexasTutorialTest : public ModuleTest {
  void SetUp() override { Load("ini/texasguid"); }
};

TEST_F(TexasTutorialTest, EveryStepHoldsSomethingAndEachFieldIsOfItsKind) {
  const auto steps = Call("TexasGuid_GetStepCount").AsInteger();
  EXPECT_GE(steps, 34);
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE(step);
    // This lookup answers any field as it is stored, and 0 for one that the step lacks.
    const auto stored = [&](const char* key) { return Call("TexasGuid_GetTypeValue", step, key); };
    bool holds_something = stored("player") != 0;
    for (const char* key : {"typesimg", "msgbox", "EmptyDealtCard", "EmptyPublicCards"}) {
      // Zero marks a key that the step lacks, which is allowed. What is stored has to be a
      // boolean, and has_value is tested because false is as good as true.
      if (stored(key) == 0) continue;
      holds_something = true;
      EXPECT_TRUE(stored(key).AsBoolean().has_value()) << key;
      EXPECT_EQ(Call("TexasGuid_GetTypeShow", step, key), stored(key)) << key;
    }
    EXPECT_TRUE(holds_something);
    for (const char* key : {"typestipimg", "msgboxtext", "nexttext", "backtext"}) {
      EXPECT_TRUE(Call("TexasGuid_GetMsgBoxText", step, key).AsText()) << key;
    }
    // A step may lack a position, but one that is stored needs both coordinates as integers.
    for (const char* key : {"typestippos", "msgboxtextpos", "msgboxpos", "backpos", "nextpos"}) {
      const Value position = stored(key);
      EXPECT_TRUE(position == 0 || (position["x"].AsInteger() && position["y"].AsInteger())) << key;
    }
    // A step that shows its message box must have something to say in it; for other steps an empty
    // text is fine.
    if (stored("msgbox") == true) {
      EXPECT_NE(Call("TexasGuid_GetMsgBoxText", step, "msgboxtext"), "");
    }
  }
}

// The expected count comes from the entries themselves, so players may stand under keys with gaps
// between them. "Count" lies among them but is no player and is skipped.
TEST_F(TexasTutorialTest, EveryStepCountsItsPlayersUnderWhateverKeysTheyStand) {
  for (int step = 1; step <= Call("TexasGuid_GetStepCount").AsInteger(); ++step) {
    SCOPED_TRACE(step);
    const Value players = Call("TexasGuid_GetTypeValue", step, "player");
    int count = 0;
    for (const auto& [key, player] : players.Fields()) {
      if (key == "Count") continue;
      ++count;
      for (const auto& [field, value] : player.Fields()) {
        Expect("TexasGuid_GetPlayerInfo", {{{step, key, field}, value}});
        // Names, suits and card values are texts, and any other field of a player has to be a
        // number.
        EXPECT_TRUE(Cell(field).IsOneOf({"Name", "suit", "value"}) ? value.AsText().has_value()
                                                                   : Cell(value).IsNumber())
            << field;
      }
      // This holds whether or not the player stores a bet type, because the lookup answers a
      // missing one with -3, as a later test shows.
      EXPECT_TRUE(Call("TexasGuid_GetPlayerInfo", step, key, "betType").AsInteger()) << key;
    }
    Expect("TexasGuid_GetPlayerCount", {{{step}, count}});
  }
}

TEST_F(TexasTutorialTest, TheOpeningStepsHaveTheirOwnTextsAndNoPlayers) {
  for (const int step : {1, 2, 3}) {
    Expect("TexasGuid_GetMsgBoxText", {{{step, "msgboxtext"}, "STR_GUID_TEXT_" + std::to_string(step)}});
    Expect("TexasGuid_GetTypeShow", {{{step, "msgbox"}, true}});
    Expect("TexasGuid_GetPlayerCount", {{{step}, 0}});
  }
}

// A lookup must tell a stored value from a missing one before it falls back. The missing
// "EmptyPublicCards" of an unknown step counts as true, so a stored false there would be lost if
// it were treated as missing. In the raw lookup, "" is stored text and 0 means that nothing is
// stored.
TEST_F(TexasTutorialTest, AStoredFalseOrEmptyTextBeatsTheFallback) {
  Expect("TexasGuid_GetTypeShow", {{{1, "typesimg"}, false},
                                   {{3, "typesimg"}, true},
                                   {{1, "other"}, false},
                                   {{1, "EmptyDealtCard"}, true},
                                   {{kLargest, "EmptyPublicCards"}, true}});
  Expect("TexasGuid_GetTypeValue", {{{1, "typesimg"}, false}, {{1, "typestipimg"}, ""}, {{1, "other"}, 0}});
}

// The fallback follows the field asked for: -3 for a bet type, "" for a name or suit, 0 for
// others. "msgbox" holds a flag and no position, so its "x" is 0 as well. After the unload the
// step count is 0, which makes a loop over the steps end at once.
TEST_F(TexasTutorialTest, WhatIsMissingOrDroppedHasATypedFallback) {
  Expect("TexasGuid_GetPlayerInfo",
         {{{1, 1, "betType"}, -3}, {{1, 9, "Name"}, ""}, {{0, 1, "suit"}, ""}, {{1, 1, "other"}, 0}});
  Expect("TexasGuid_GetTypePos", {{{1, "nextpos", "x"}, 942}, {{1, "nextpos", "z"}, 0}, {{1, "msgbox", "x"}, 0}});
  Call("TexasGuid_Unload");
  Expect("TexasGuid_GetStepCount", {{{}, 0}});
  Expect("TexasGuid_GetMsgBoxText", {{{2, "msgboxtext"}, ""}});
}

// Case matters, and the fallback differs: "X" gives 0 for the image offset, a missing key gives 20
// for the effect offset, and "id" gives nil for the reward.
TEST_F(TexasTutorialTest, TheConstantsMatchTheirKeysExactlyAndOutlastUnload) {
  Call("TexasGuid_Unload");
  Expect("TexasGuid_GetRaiseImgOffset", {{{"x"}, 11111}, {{"X"}, 0}});
  Expect("TexasGuid_GetRaiseEffOffset", {{{"x"}, 50}, {{"y"}, -5}, {{}, 20}});
  Expect("TexasGuid_GetDoneReward", {{{"ID"}, 44}, {{"PriceID"}, 254}, {{"id"}, nil}});
}

class HallSwitchingTest : public ModuleTest {
  void SetUp() override { Load("ini/mapswtich"); }
};

// Hall 0 is a valid answer, as for (5, 2), so a caller has to compare with -1 and must not test
// for zero. The list's own key "Amount" is not taken for an entry.
TEST_F(HallSwitchingTest, HallZeroIsAHallAndAMissingOneIsMinusOne) {
  Expect("MapSwtich_GetLoginSelectHall",
         {{{5, 2}, 0}, {{6, 2}, 8}, {{15, 1}, 15}, {{16, 1}, -1}, {{0, 3}, -1}, {{"Amount", 1}, -1}});
  Expect("MapSwtich_GetGamePlayHot", {{{3, 1}, 3}, {{3, 2}, -1}});
  Expect("MapSwtich_GetGamePlayNormal", {{{6, 2}, 6}, {{7, 1}, 7}, {{7, 2}, -1}});
}

// The argument is looked up as it is: "Amount" gives the number 7, while 8 gives a whole row,
// whose second element is 6. No argument gives nil and not the count.
TEST_F(HallSwitchingTest, TheCountEntriesTakeAnyKeyOfTheirList) {
  Expect("MapSwtich_GetLoginSelectHallCount", {{{"Amount"}, 7}, {{}, nil}});
  EXPECT_EQ(Call("MapSwtich_GetLoginSelectHallCount", 8)[2], 6);
}

TEST_F(HallSwitchingTest, NavigationEntriesAreInGbkAndHaveATypedFallback) {
  // The two escaped bytes are one GBK character, the closing quotation mark used as an apostrophe.
  // The literal is split after them because the next letter, e, is a hex digit and would otherwise
  // become part of the escape.
  Expect("MapSwtich_GetGamePlayInfo", {{{0, "Name"},
                                        "Domino/Texas Hold\xA1\xAF"
                                        "em/Baccara"},
                                       {{0, "Type"}, 1},
                                       {{2, "Type"}, 0},
                                       {{2, "Name"}, ""},
                                       {{"IntervalTime", "Name"}, ""}});
}

// After the unload the interval is nil and not 0, so a timer needs to handle that case before it
// calculates with the answer.
TEST_F(HallSwitchingTest, IntervalsAreAnsweredInMillisecondsUntilUnload) {
  Expect("MapSwtich_GetIntervalTime", {{{}, 5000}});
  Expect("MapSwtich_GetGamePlayIntervalTime", {{{}, 3000}});
  Call("MapSwtich_Unload");
  Expect("MapSwtich_GetIntervalTime", {{{}, nil}});
}

}  // namespace
}  // namespace gamecfg::test
