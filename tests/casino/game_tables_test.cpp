/*
 * Checks what five game-table modules answer through the names they publish: blackjack, domino,
 * dice, Texas tables and slot machines. Most fixtures load their module in SetUp, while
 * CasinoTableTest leaves loading to its tests. Expect takes an operation's name with rows of
 * arguments and the answer due; Call returns one answer for closer inspection or for use as the
 * next argument. Many rows probe the edge of a key range, numbers written as text, fractions and
 * NaN. In the Unload tests the order of lines matters, since the same lookup changes its answer
 * after that call.
 */
#include <regex>

#include "tests/heap.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class BlackJackTest : public ModuleTest {
  void SetUp() override { Load("ini/blackjack"); }
};

// Rank 0 gives the back whatever the suit is, even for the unknown suit 9 and for nil. For other
// ranks both parts must exist, so suit 4 and rank 14 give nil. A whole number in floating form
// counts as its integer (13.0 is the king), but the text "0" is not the number 0 and does not give
// the back.
TEST_F(BlackJackTest, ACardIsItsSuitAndRankOrTheBack) {
  Expect("BlackJack_GetCardAni", {{{0, 1}, "Hearts_A"},
                                  {{1, 10}, "Spades_10"},
                                  {{3, 13.0}, "Diamond_K"},
                                  {{2, 0}, "Btable_pokebeiPic"},
                                  {{9, 0}, "Btable_pokebeiPic"},
                                  {{nil, 0.0}, "Btable_pokebeiPic"},
                                  {{4, 1}, nil},
                                  {{0, 14}, nil},
                                  {{0, "0"}, nil}});
}

// A code is view * 100 + row, and the remainder must be floored: -99 is view -1 and row 1, which
// has a position, whereas a truncated remainder would be -99. By the same rule -1 becomes row 99,
// which does not exist. Code 200 answers like 100, so a view above 1 reads the same placement
// here. Fractions and text are refused rather than converted.
TEST_F(BlackJackTest, ASeatCodeSplitsIntoViewAndRowByFlooredRemainder) {
  Expect("BlackJack_GetCardPos", {{{0, "y"}, 200},
                                  {{100, "y"}, 415},
                                  {{112.0, "y"}, 350},
                                  {{200, "y"}, 415},
                                  {{-99, "x"}, 710},
                                  {{-1, "x"}, nil},
                                  {{6, "x"}, nil},
                                  {{1.5, "x"}, nil},
                                  {{"1", "x"}, nil}});
}

// The two lookups accept different rows. Row 21 has a bet position but row 31 has none, and the
// player plates already stop short of row 15. Both take the view in the hundreds, as 112, 105 and
// -99 show.
TEST_F(BlackJackTest, BetsFollowSplitHandsAndPlatesDoNot) {
  Expect("BlackJack_GetBetInfoPos", {{{21, "bet", "x"}, 720},
                                     {{112, "pointtype", "y"}, 365},
                                     {{-99, "bet", "x"}, 680},
                                     {{1, "nametext", "x"}, nil},
                                     {{31, "bet", "x"}, nil}});
  Expect("BlackJack_GetPlayerInfoPos", {{{4, "namebg", "x"}, 290},
                                        {{5, "namebg", "x"}, 20},
                                        {{105, "moneytext", "y"}, 262},
                                        {{15, "namebg", "x"}, nil}});
}

// The second argument matters only to some fields: "scale" is answered without a view, while
// "rotatez" is 180 for view 1 and 0 for view 0. The 0 is a real answer and differs from the nil
// that "x" gives for view 2.
TEST_F(BlackJackTest, TheTableHasOneLookAndAPlacementPerView) {
  Expect("BlackJack_GetTableInfo", {{{"look", 2}, 3803},
                                    {{"scale"}, 1.3},
                                    {{"rotatez", 1}, 180},
                                    {{"rotatez", 0}, 0},
                                    {{"x", 2}, nil},
                                    {{0, 0}, nil}});
}

// There are three cases, with 21 alone in the middle: 22 and 20 fall on either side of it, and
// negative points count as below. NaN is neither below, equal to nor above 21, so it needs a
// refusal of its own; otherwise it would land in whichever case is tested last.
TEST_F(BlackJackTest, ThePointBackgroundTurnsAtTwentyOne) {
  Expect("BlackJack_GetPointBgAni", {{{21}, "Bprocess_dian3Pic"},
                                     {{22}, "Bprocess_dian1Pic"},
                                     {{20}, "Bprocess_dian2Pic"},
                                     {{-1}, "Bprocess_dian2Pic"},
                                     {{"21"}, nil},
                                     {{kNaN}, nil}});
}

// The default replaces a missing row, not a missing field: the unknown banker 123 still has a
// "Headimg", but its field "x" is nil.
TEST_F(BlackJackTest, ChipsAndNpcBankersHaveADefaultRow) {
  Expect("BlackJack_GetChipAni", {{{1}, "Newsqueezer_TianshisPic"}, {{6}, "Newsqueezer_GoldmPic"}});
  Expect("BlackJack_GetNpcTableDealer", {{{210003, "Headimg"}, "16"}, {{123, "Headimg"}, "14"}, {{123, "x"}, nil}});
}

TEST_F(BlackJackTest, UnloadDropsTheModelsAndKeepsTheCards) {
  // Reading the action first proves that the later nil comes from the unload and not from a wrong
  // key. The number does not fit into 32 bits, so it also shows that wide integers come through
  // whole.
  Expect("BlackJack_GetDealerAction", {{{"dealtcard"}, 9996230236}});
  Call("BlackJack_Unload");
  Expect("BlackJack_GetDealerAction", {{{"dealtcard"}, nil}});
  Expect("BlackJack_GetSofaLook", {{{5}, nil}});
  Expect("BlackJack_GetNpcTableInfo", {{{6, 42, 3, "dir"}, nil}});
  Expect("BlackJack_GetBetInfoPos", {{{21, "bet", "x"}, 720}});
}

using CasinoTableTest = ModuleTest;

// The arguments are table size, table index, seat and field. A known index decides alone, so 1006
// works even with a nil size; an unknown one such as 42 falls back to the size. For domino, index
// 1002 beats the size 4 passed with it: seat 2 faces 4 as at a table for two, and seat 3 is nil.
// Seats count from 1, and a size given as text finds nothing.
TEST_F(CasinoTableTest, MapTablesSeatByTheirIndexElseByTheirSize) {
  Load("ini/blackjack");
  Load("ini/domino");
  Expect("BlackJack_GetNpcTableInfo", {{{6, 42, 3, "dir"}, 3},
                                       {{6, "TableScale", 3, "dir"}, 3},
                                       {{nil, 1006, 6, "x"}, -210},
                                       {{4, 42, 1, "x"}, nil},
                                       {{6, 42, 0, "x"}, nil},
                                       {{"6", 42, 1, "x"}, nil}});
  Expect("Domino_GetNpcTableInfo",
         {{{4, 9, 2, "dir"}, 2}, {{2, 9, 2, "dir"}, 4}, {{4, 1002, 2, "dir"}, 4}, {{4, 1002, 3, "x"}, nil}});
}

TEST_F(CasinoTableTest, LookupsWhileATableIsDrawnAllocateNothing) {
  for (const char* module : {"ini/blackjack", "ini/dice", "ini/domino"}) Load(module);
  // The counter starts only after the modules are loaded, because loading may allocate. The
  // answers go into a plain array, and the count is checked before anything else is done with
  // them.
  const HeapUse heap;
  const Value answers[] = {config.Call("BlackJack_GetCardPos", 112, "y"), config.Call("BlackJack_GetCardAni", 3, 12),
                           config.Call("Dice_GetDiceTypeAni", 0, 1), config.Call("Domino_GetEffectGreenBar", false)};
  EXPECT_EQ(heap.allocations(), 0);
  // Without this check, lookups that found nothing would also pass the allocation test.
  for (const Value& answer : answers) EXPECT_NE(answer, nil);
}

class DominoTest : public ModuleTest {
  void SetUp() override { Load("ini/domino"); }
};

// Each limit belongs to the smaller size: 1.5 still gives 130, while exactly 2 gives 120. In the
// same way 7 gives 80, 8 and 11 give 70, and 12 starts the last step, which has no upper end.
// Counts below zero take the first size; text and NaN take none.
TEST_F(DominoTest, TilesShrinkAtEachLimitOfTheirCount) {
  Expect("Domino_GetCardScale", {{{-1}, 130},
                                 {{1.5}, 130},
                                 {{2}, 120},
                                 {{4}, 110},
                                 {{7}, 80},
                                 {{8}, 70},
                                 {{11}, 70},
                                 {{12}, 60},
                                 {{kLargest}, 60},
                                 {{"3"}, nil},
                                 {{kNaN}, nil}});
}

TEST_F(DominoTest, EveryTileHasAModelUnderItsSmallerPipsFirst) {
  for (int a = 0; a <= 6; ++a) {
    for (int b = 0; b <= 6; ++b) {
      // Models are numbered row by row, and row a holds the tiles from (a, a) to (a, 6). The term
      // before the last is the start of the row: 7 * a less the places that earlier rows lack.
      // Tile 0-6 is 10029, 1-1 is 10023 + 7 - 0 + 0 = 10030, and 6-6 is 10023 + 42 - 15 + 0 =
      // 10050, so the 28 tiles follow each other without a gap.
      const int id = 10023 + 7 * a - a * (a - 1) / 2 + (b - a);
      // The key is the two pip counts as decimal digits, the smaller first. Key 16 names a tile,
      // but 61 is nil, so a caller has to order the pips itself.
      Expect("Domino_GetCardSimpleObjID", {{{10 * a + b}, a <= b ? ValueView(id) : nil}});
    }
  }
  // Key -1 has a model just below the first tile's. Key 7 would mean the pips 0 and 7, which no
  // tile has.
  Expect("Domino_GetCardSimpleObjID", {{{-1}, 10022}, {{7}, nil}});
}

// Only false and a missing argument count as unset, as in Lua. A caller passing 0 to mean "no"
// gets the answer for a set flag, for example 3000 instead of 10000.
TEST_F(DominoTest, ZeroCountsAsASetFlag) {
  Expect("Domino_GetEffectVictory",
         {{{true}, "victory"}, {{0}, "victory"}, {{false}, "victory-800"}, {{}, "victory-800"}});
  Expect("Domino_GetTableLook", {{{0}, 456}, {{false}, 310}});
  Expect("Domino_GetSettlementShowTime", {{{0}, 3000}, {{}, 10000}});
}

// The zero stands in for a whole missing window, as for 4 and 0. An unknown field of an existing
// window is still nil, so a caller cannot treat both cases alike.
TEST_F(DominoTest, AMissingSocialWindowStandsAtZero) {
  Expect("Domino_GetSocialPos", {{{2, "x"}, 400}, {{4, "x"}, 0}, {{0, "y"}, 0}, {{2, "z"}, nil}});
}

TEST_F(DominoTest, UnloadKeepsTheSocialWindowsAndTheChat) {
  // What goes and what stays is checked by pairs that are answered before an unload elsewhere:
  // scale 12 was 60 and turns nil, while social window 2 keeps its 400.
  Call("Domino_Unload");
  Expect("Domino_GetCardWidth", {{{}, nil}});
  Expect("Domino_GetCardScale", {{{12}, nil}});
  Expect("Domino_GetSocialPos", {{{2, "x"}, 400}});
  Expect("Domino_GetChatShowLine", {{{}, 3}});
}

class DiceTest : public ModuleTest {
  void SetUp() override { Load("ini/dice"); }
};

// An index for the one lookup is off by one for the other: amounts run from 0 to 3, but the second
// argument of the picture lookup starts at 1, so (0, 0) is nil. Its first argument, the kind of
// bet, runs from 0 to 6.
TEST_F(DiceTest, ChipAmountsCountFromZeroAndTheirPicturesFromOne) {
  Expect("Dice_GetDiceBaseAmount", {{{0}, 10}, {{3}, 1000}, {{4}, nil}});
  Expect("Dice_GetDiceTypeAni", {{{0, 1}, "Betting_J10WPic"},
                                 {{1, 2}, "Betting_20cPic"},
                                 {{6, 4}, "Betting_100cPic"},
                                 {{0, 0}, nil},
                                 {{7, 1}, nil}});
}

// Indexes 0 to 6 are the valid ones. Type 0 is an ordinary answer here, as for 0 and 5; only nil,
// as for 7, means that there is no such index.
TEST_F(DiceTest, OnlyTheItemIsOfferedAndOnlyGoldHasARate) {
  Expect("Dice_GetDiceBetTypeByIndex", {{{0}, 0}, {{5}, 0}, {{6}, 3303926}, {{7}, nil}});
  Expect("Dice_GetDiceBetRateByIndex", {{{0}, 10000}, {{1}, 1}, {{6}, 1}, {{7}, nil}});
}

TEST_F(DiceTest, UnloadKeepsTheCursorPictures) {
  Call("Dice_Unload");
  Expect("Dice_GetDiceCursor", {{{0, 2}, nil}});
  Expect("Dice_GetDiceCursorAni", {{{0, 2}, "Betting_Gold2Pic"}});
}

class TexasTableTest : public ModuleTest {
  void SetUp() override { Load("ini/texastable"); }
};

// Indexes start at 0, so the last valid one is the amount less one: 4 of 5 normal tables and 5 of
// 6 crazy ones. The key "nAmount" is refused by the row lookup, which keeps the count from being
// taken for a row.
TEST_F(TexasTableTest, TheHighestStakeIsForCrazyTablesOnly) {
  Expect("TexasTable_GetTexasNormalTableAmount", {{{}, 5}});
  Expect("TexasTable_GetTexasNormalTableInfo", {{{0}, 10000}, {{5}, nil}, {{"nAmount"}, nil}});
  Expect("TexasTable_GetTexasNormalLowerLimit", {{{4}, 500000000}, {{5}, nil}});
  Expect("TexasTable_GetTexasCrazyTableAmount", {{{}, 6}});
  Expect("TexasTable_GetTexasCrazyTableInfo", {{{5}, 100000000}, {{6}, nil}});
  Expect("TexasTable_GetTexasCrazyLowerLimit", {{{5}, 1000000000}});
}

TEST_F(TexasTableTest, ABoardEntryIsReadWholeOrByField) {
  // The answer for "CardBg" is itself a key of the same lookup and leads to 100. It has no fields,
  // hence the nil for "x" in the next statement.
  const Value card_back = Call("TexasTable_GetTexasBoardInfo", "CardBg");
  Expect("TexasTable_GetTexasBoardInfo", {{{card_back}, 100}, {{"CardBgOffset", "x"}, 0}, {{"CardBg", "x"}, nil}});
  EXPECT_EQ(Call("TexasTable_GetTexasBoardInfo", 4)["y"], 160);
}

// "Count", "HSpace" and "VSpace" belong to the dialog and are answered whatever the item is, even
// nil or 99. The cell fields depend on the item: 1849 has a "CellY" for item 4, but 1850 has none
// for item 3.
TEST_F(TexasTableTest, APropDialogsOwnFieldsIgnoreTheItem) {
  Expect("TexasTable_GetPropUI", {{{1849, nil, "Count"}, 6},
                                  {{1849, 99, "HSpace"}, 113},
                                  {{1850, 1, "VSpace"}, 100},
                                  {{1849, 4, "CellY"}, 1},
                                  {{1850, 1, "CellX"}, nil},
                                  {{1850, 3, "CellY"}, nil},
                                  {{1851, 1, "Count"}, nil}});
}

TEST_F(TexasTableTest, HallsNameTheDeploymentsServersAlsoAfterUnload) {
  // The configuration has to be replaced before the module is loaded, since the loaded module is
  // to answer with these eight names.
  config = Config(host, {.texas_hall_servers = {"a", "b", "c", "d", "e", "f", "g", "h"}});
  Load("ini/texastable");
  Call("TexasTable_Unload");
  Expect("TexasTable_GetBounce", {{{"CD"}, nil}});
  std::string servers;
  for (int hall = 0; hall <= 31; ++hall) servers += Call("TexasTable_GetTexasServerName", hall).AsText().value_or("-");
  // The character at index n is the server of hall n. Hall 1 has a, 2 and 3 have b, 4 and 5 have
  // c, and 6 goes back to a; the last range, h, covers 25 to 30. Halls 0 and 31 lie outside and
  // show the dash that stands for no text.
  EXPECT_EQ(servers, "-abbccadddeeeeefffffggggghhhhhh-");
}

class SlotMachineTest : public ModuleTest {
  void SetUp() override { Load("ini/slot"); }
};

// Two ids share one theme, such as 24401 and 24403, and the id between them is no machine for this
// lookup. Help pages end at "MaxPage": 24401 has 3, so its fourth page is nil.
TEST_F(SlotMachineTest, BothMachinesOfAThemeAnswerAlike) {
  Expect("Slot_GetHelp", {{{24401, "MaxPage"}, 3},
                          {{24403, "MaxPage"}, 3},
                          {{29352, "MaxPage"}, 4},
                          {{29354.0, "MaxPage"}, 4},
                          {{29356, "MaxPage"}, 5},
                          {{29358, "MaxPage"}, 5},
                          {{24402, "MaxPage"}, nil},
                          {{0, "MaxPage"}, nil},
                          {{24401, "Page4AniSection"}, nil}});
  Expect("Slot_GetSoundOfSlot5X3",
         {{{29356, "S_Bg"}, "sound/slot_egypt_bgm.mp3"}, {{29352, "S_WinChipsEffect3"}, "sound/slot_win_1.wav"}});
}

TEST_F(SlotMachineTest, TheFirstThemeBorrowsThePiratesButtons) {
  Expect("Slot_GetSlot", {{{24401, "AutoTimesBtnAniSection"}, "slotshd_tybtn"}});
  Expect("Slot_GetScore", {{{24401, "CloseAniSection"}, "slotshd_gbbtn"}});
}

// The count does not bound the lookup. A loop up to "ItemCount" stops after two rows, yet row 3
// still answers and only row 4 is nil.
TEST_F(SlotMachineTest, TheThirdQuickJoinRowLiesBeyondTheCount) {
  Expect("Slot_GetQuick", {{{1, "ItemCount"}, 2}});
  Expect("Slot_GetQuickItem", {{{1, 3, "NpcID"}, 24403}, {{1, 4, "NpcID"}, nil}, {{0, 1, "NpcID"}, nil}});
}

// A text comes back in both cases, also after the unload, so callers compare with "" and not with
// nil.
TEST_F(SlotMachineTest, TheReopenTipIsEmptyWhereThereIsNone) {
  Expect("Slot_GetReOpenTip", {{{24402}, "STR_SLOT_REOPEN_TIP"}, {{24401}, ""}});
  Call("Slot_Unload");
  Expect("Slot_GetReOpenTip", {{{24402}, ""}});
}

TEST_F(SlotMachineTest, AWalkFromTheLobbyToEachWheelFindsEveryFieldInItsForm) {
  // This is an optional. If the count were missing, it would compare as less than 3, which fails
  // the check below, and the loop would not run.
  const auto groups = Call("Slot_GetMain", "RoomCount").AsInteger();
  EXPECT_GE(groups, 3);
  for (int group = 1; group <= groups; ++group) {
    SCOPED_TRACE(group);
    // The id from the group's first row is the key to the help, screen and wheel lookups that
    // follow, so a wrong id here shows up in all of those checks.
    const Value npc = Call("Slot_GetQuickItem", group, 1, "NpcID");
    // A missing text turns into "", which the default form rejects. The form has to match the
    // whole text and not just a part of it.
    const auto expect_text = [&](const char* name, const std::string& field, const char* form = ".+") {
      const std::string text(Call(name, npc, field).AsText().value_or(""));
      EXPECT_TRUE(std::regex_match(text, std::regex(form))) << field << ": " << text;
    };
    // Only the presence of an integer is checked: a stored 0 is a valid position and passes.
    const auto expect_numbers = [&](const char* name, const std::string& stem,
                                    std::initializer_list<const char*> ends) {
      for (const char* end : ends) EXPECT_TRUE(Call(name, npc, stem + end).AsInteger()) << stem << end;
    };
    const auto expect_control = [&](const char* name, const std::string& control) {
      expect_text(name, control + "AniSection");
      expect_numbers(name, control, {"X", "Y"});
    };
    for (int page = 1; page <= Call("Slot_GetHelp", npc, "MaxPage").AsInteger(); ++page) {
      expect_text("Slot_GetHelp", "Page" + std::to_string(page) + "AniSection");
    }

    const char* screen = "Slot_GetSlot";
    // The form asks for exactly fifteen icon numbers, fourteen followed by a comma and one
    // without. Each is 0 to 7, 98, 99 or 100.
    expect_text(screen, "InitIcon", "(([0-7]|98|99|100),){14}([0-7]|98|99|100)");
    expect_text(screen, "AutoTimes", "[0-9]+(,[0-9]+)*");
    // These texts are patterns, so they must contain a place for a number.
    for (const char* field : {"Icon", "DingNum", "NewNum"}) expect_text(screen, field, ".*%d.*");
    for (const char* field : {"Douhao", "AutoTimesBtnAniSection"}) expect_text(screen, field);
    for (const char* control : {"DlgBg", "DlgBgFull", "ChipsBetBg", "AutoTimesBg"}) expect_control(screen, control);
    for (const char* area : {"ListIcon", "AutoTimesScrollView"}) expect_numbers(screen, area, {"X", "Y", "W", "H"});
    for (const char* digits : {"DingNum", "NewNum"}) expect_numbers(screen, digits, {"StepXAdd"});
    expect_numbers(screen, "AutoTimes", {"BtnSpace", "LastBtnSpace"});
    expect_numbers(screen, "LeftTimes", {"X", "Y", "FontColor", "FontSize"});

    const char* wheel = "Slot_GetSlotMiniGame";
    for (const char* control : {"DlgBg", "Spin"}) {
      expect_control(wheel, control);
      expect_numbers(wheel, control, {"W", "H"});
    }
    expect_numbers(wheel, "Effect", {"Amount"});
    // Effects and prizes count from 0, so the amount itself is not a valid index, unlike the help
    // pages, which run from 1 up to and including "MaxPage".
    for (int effect = 0; effect < Call(wheel, npc, "EffectAmount").AsInteger(); ++effect) {
      expect_text(wheel, "Effect" + std::to_string(effect));
    }
    for (int prize = 0; prize < 8; ++prize) {
      for (const char* part : {"Icon", "Number"}) expect_control(wheel, part + std::to_string(prize));
    }
  }
}

}  // namespace
}  // namespace gamecfg::test
