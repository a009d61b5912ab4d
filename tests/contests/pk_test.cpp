/*
 * Checks five contest modules loaded side by side, then the team lookups over tables built here,
 * and last walks the prize panels the way a client does. Which data a lookup reads depends on the
 * login at the moment of the call, so tests that care about the server log in first and then ask.
 * The panel walk reuses the module fixture and repeats itself for each pairing of server type and
 * band.
 */
#include <cmath>

#include "ini/contests/teampk.h"
#include "tests/contests/own_rows.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

constexpr int kOld = 4;
constexpr int kNew = 8;
constexpr int kPassion = 16;

class PkContestTest : public ModuleTest {
 protected:
  void SetUp() override {
    for (const char* module :
         {"ini/competitiveweek", "ini/professionalpk", "ini/battlepk", "ini/elitepkreward", "ini/teampk"})
      Load(module);
  }

  // The number of items that a panel shows, which is never none.
  template <typename... Args>
  std::int64_t ItemCount(std::string_view name, const Args&... args) {
    // A missing or non-integer count becomes 0, which fails the check below and makes the caller's
    // loop run zero times.
    const std::int64_t count = Call(name, args...).AsInteger().value_or(0);
    EXPECT_GE(count, 1) << name;
    return count;
  }

  static void ExpectItem(const Value& item_type, const Value& count, const Value& gift) {
    // AsInteger gives an optional, and an empty one is less than any number, so a missing field
    // fails here as well as a small one.
    EXPECT_GE(item_type.AsInteger(), 100000);
    EXPECT_GE(count.AsInteger(), 1);
    EXPECT_TRUE(gift == 0 || gift == 1) << gift;
  }
};

// An edge belongs to the band above it: 99.9 is in band 1 and 100 in band 2. The outer bands are
// open, so -5 gives 1 and infinity gives 4, while a value without an order, such as text or NaN,
// gives nil and does not fall through to the last band.
TEST_F(PkContestTest, LevelBandsEndBeforeTheirEdges) {
  Expect("ProfessionalPK_GetLevel", {{{-5}, 1},
                                     {{99.9}, 1},
                                     {{100}, 2},
                                     {{119}, 2},
                                     {{120}, 3},
                                     {{129.5}, 3},
                                     {{130}, 4},
                                     {{kInfinity}, 4},
                                     {{"125"}, nil},
                                     {{kNaN}, nil},
                                     {{}, nil}});
}

TEST_F(PkContestTest, ThreeContestsGroupByBattlePowerAndTheRestByLevel) {
  // The arguments are contest, level and battle power. Contests 7, 10 and 11 ignore the level,
  // even a nil one, and each upper edge belongs to its band: 300 gives 1, 300.5 gives 2 and 375.5
  // gives 3.
  Expect("CompetitiveWeek_GetType", {{{7, 140, -10}, 1},
                                     {{7, nil, 300}, 1},
                                     {{7, 1, 300.5}, 2},
                                     {{10, 1, 375}, 2},
                                     {{10, 1, 375.5}, 3},
                                     {{11.0, 1, 450}, 3},
                                     {{11, 1, 451}, 4},
                                     {{7, 1, "451"}, nil},
                                     {{7, 1, kNaN}, nil}});
  // The other contests ignore the power and use the level edges 100, 120 and 130. An unknown
  // contest, the text "7" and nil also go this way, so 99 gives 1 despite a power of 999.
  Expect("CompetitiveWeek_GetType", {{{4, 100, 999}, 2},
                                     {{12, 130}, 4},
                                     {{13, 99, 999}, 1},
                                     {{"7", 99, 999}, 1},
                                     {{nil, 99, 999}, 1},
                                     {{4, nil, 999}, nil}});
}

TEST_F(PkContestTest, TheBattlePowerPkHasClosedRanges) {
  Expect(
      "BattlePK_GetIndexByBattle",
      {{{0}, 1}, {{300}, 1}, {{301}, 2}, {{375}, 2}, {{376}, 3}, {{400.5}, 3}, {{450}, 3}, {{451}, 4}, {{999999}, 4}});
  // The ranges have whole-number ends, so 300.5 lies between 300 and 301 and belongs to neither.
  // It gets the fallback 9, whereas 400.5 lies inside 376 to 450 and gives 3.
  // CompetitiveWeek_GetType has no such gaps.
  Expect("BattlePK_GetIndexByBattle", {{{-1, 9}, 9},
                                       {{300.5, 9}, 9},
                                       {{375.5, 9}, 9},
                                       {{450.5, 9}, 9},
                                       {{1000000, 9}, 9},
                                       {{"350", 9}, 9},
                                       {{nil, 9}, 9}});
}

TEST_F(PkContestTest, TheCalendarIsReadByRowOrByContestId) {
  const std::int64_t rows = Call("CompetitiveWeek_GetCompetitiveWeekNum").AsInteger().value_or(0);
  EXPECT_EQ(rows, 11);
  for (int row = 0; row < rows; ++row) {
    const Value id = Call("CompetitiveWeek_GetCompetitiveWeekInfo", row, "id");
    // The fallback "no row" keeps two misses from passing as equal: if the id is not found, this
    // side differs from the name or nil on the other.
    EXPECT_EQ(Call("CompetitiveWeek_GetActInfo", id, "name", "no row"),
              Call("CompetitiveWeek_GetCompetitiveWeekInfo", row, "name"));
  }
  Expect("CompetitiveWeek_GetActInfo", {{{5, "name"}, "Capture the Flag "},
                                        {{6, "EnableCross", 0}, true},
                                        {{10, "EnableCross", 0}, 0},
                                        {{12, "NoticeTime", ""}, ""},
                                        {{7, "name", -1}, -1},
                                        {{nil, "name", -1}, -1}});
  // Rows count from 0, so 11 is the first one past the end. "Count" is no row either.
  Expect("CompetitiveWeek_GetCompetitiveWeekInfo", {{{11, "id", -1}, -1}, {{"Count", "id", -1}, -1}});
}

TEST_F(PkContestTest, EveryLookupFollowsTheCurrentLogin) {
  const auto expect_places = [&](bool passion) {
    Expect("CompetitiveWeek_GetNpcInfo", {{{"y"}, passion ? 237 : 318}, {{"GUIID", -1}, -1}});
    Expect("CompetitiveWeek_GetCrossNpcInfo", {{{"npcid"}, passion ? 8713 : 17981}});
    Expect("ProfessionalPK_GetAutoRunTargetInfo", {{{"x"}, passion ? 308 : 452}, {{"Radius", -1}, -1}});
    Expect("BattlePK_GetAutoRunTargetInfo", {{{"x"}, passion ? 295 : 456}, {{"Radius", -1}, -1}});
    // The type passed here is the opposite of what the login says in one of the two cases, which
    // shows that the login decides.
    Expect("ElitePKReward_GetEntrance", {{{kPassion}, passion ? "10364,287,141,7879,4" : "1002,438,268,7879,4"}});
    Expect("ElitePKReward_GetCrossEntrance", {{{kOld}, passion ? "1036,250,185,19424,4" : "1002,368,491,19424,4"}});
  };
  expect_places(false);  // before `userdata` is loaded
  // The sum is 24, which carries both bits, and the passion places must win. Going back to kNew
  // afterwards shows that no earlier answer is kept.
  LogIn(kNew + kPassion);
  expect_places(true);
  LogIn(kNew);
  expect_places(false);
}

TEST_F(PkContestTest, TheElitePkHasThreeVariantsAndIgnoresTheServerTypeItIsPassed) {
  for (const int server_type : {kOld, kNew, kPassion}) {
    SCOPED_TRACE(server_type);
    LogIn(server_type);
    const bool old = server_type == kOld;
    // A key is the band times ten plus the place, so 31 is band 3, place 1. Key 15 would be a
    // fifth place, which does not exist.
    Expect("ElitePKReward_GetInfo", {{{31, "Num", kPassion}, old ? 4 : 3},
                                     {{31, "Item4", kOld}, old ? 3314788 : nil},
                                     {{43, "Overlay4"}, old ? 75 : nil},
                                     {{12, "Num"}, 3},
                                     {{41, "Overlay5"}, 645},
                                     {{15, "Num"}, nil}});
    // The fourth argument is a server type that must have no effect. Band 3 separates new from
    // passion servers, 375 against 376, and band 4 separates old ones from both.
    Expect("ElitePKReward_GetOpenInfo", {{{4, "BattleLevLower", -1, kNew}, old ? 450 : 451},
                                         {{3, "BattleLevLower", -1, kNew}, server_type == kNew ? 375 : 376},
                                         {{4, "AttrLimitRule", -1}, 0},
                                         {{5, "Open", -1}, -1}});
    Expect("ElitePKReward_GetCrossInfo", {{{21, "Item1"}, 3305126}, {{44, "Num"}, 1}, {{11, "Num"}, nil}});
    Expect("ElitePKReward_GetCrossOpenInfo", {{{3, "BattleLevLower"}, 375}, {{0, "Open", -1}, -1}});
  }
}

TEST_F(PkContestTest, EachContestNumbersAndNamesItsPrizesItsOwnWay) {
  // Places count from 0 here, so place 1 misses when there is one prize. The other contests below
  // count prizes from 1.
  Expect("CompetitiveWeek_GetAward", {{{2, 1, 0, "IdItem"}, 3314709}, {{2, 1, 1, "IdItem"}, nil}});
  Expect("CompetitiveWeek_GetAwardNum", {{{2, 5}, nil}, {{13, 1}, nil}});
  Expect("ProfessionalPK_GetReward", {{{3, 1, "IdItem"}, 3307014}, {{3, 0, "IdItem"}, nil}, {{3, 3, "IdItem"}, nil}});
  // The last row asks for "Monopoly", which this contest lacks: its field is called "Mono", as the
  // panel walk below reads it.
  Expect("BattlePK_GetReward", {{{1, 3, "ItemType"}, 725126}, {{1, 4, "Num", -1}, -1}, {{1, 1, "Monopoly", -1}, -1}});
  Expect("BattlePK_GetRewardNum", {{{4, -1}, 3}, {{0, -1}, -1}});
  Expect("TeamPK_GetReward", {{{"PopTeamReward", 1, 1, 4, "Num"}, 3},
                              {{"PopTeamReward", 2, 3, 1, "IdItem"}, 723341},
                              {{"PopTeamReward", 1, 1, 0, "Num"}, nil},
                              {{"PopTeamReward", 1, 1, 6, "Num"}, nil}});
}

TEST_F(PkContestTest, OnlyWholeBandsAndPlacesFormATeamPrizeKey) {
  const auto count = [&](ValueView band, ValueView place) {
    return Call("TeamPK_GetRewardNum", "PopTeamReward", band, place);
  };
  // Fractions that are whole count as integers: 2.0 and 4.0 find the same list as 2 and 4.
  EXPECT_EQ(count(2.0, 4.0), 4);
  EXPECT_EQ(count("1", 1), nil);
  // 2^62 times 100 is 25 times 2^64, which vanishes in 64 bits and leaves only the 100 from the
  // added 1. That is the key of band 1, so a range check has to come before the multiplication.
  EXPECT_EQ(count((std::int64_t{1} << 62) + 1, 1), nil);  // Times 100, this would wrap round to 100.
  EXPECT_EQ(count(1, kSmallest + 1), nil);                // Times 10, to 10.
  for (const double whole : {1, 2, 3, 4}) {
    // These are the closest doubles below and above the whole number; 0 and 5 only give the
    // direction. Neither may be rounded to a valid band or place.
    for (const double near : {std::nextafter(whole, 0), std::nextafter(whole, 5)}) {
      EXPECT_EQ(count(near, 1), nil);
      EXPECT_EQ(count(1, near), nil);
    }
  }
  // These names stand in the team table too, but for a kind of server and for walking targets, so
  // they must not be taken for prize lists.
  Expect("TeamPK_GetRewardNum", {{{"Old", 1, 1}, nil}, {{"AutoRunTarget", 1, 1}, nil}});
}

TEST_F(PkContestTest, AnUnloadDropsOnlyItsOwnListOfTables) {
  // Finds a contest by id before the unload, so that an index kept from this call would show when
  // the same lookup is asked again below.
  Call("CompetitiveWeek_GetActInfo", 1, "id");
  for (const char* prefix : {"CompetitiveWeek", "ProfessionalPK", "BattlePK", "ElitePKReward", "TeamPK"})
    Call(std::string(prefix) + "_Unload");

  Expect("CompetitiveWeek_GetCompetitiveWeekNum", {{{-1}, -1}});
  Expect("CompetitiveWeek_GetActInfo", {{{1, "id", -1}, -1}});
  Expect("CompetitiveWeek_GetPositionInfo", {{{1, 0}, nil}});
  Expect("CompetitiveWeek_GetCrossNpcInfo", {{{"x", -1}, -1}});
  Expect("ProfessionalPK_GetRewardNum", {{{1}, nil}});
  Expect("BattlePK_GetRewardNum", {{{1, -1}, -1}});
  Expect("BattlePK_GetAllPKInfo", {{{"page", -1}, -1}});
  Expect("ElitePKReward_GetInfo", {{{11, "Num"}, nil}});
  Expect("TeamPK_GetRewardNum", {{{"OSTeamReward", 1, 1}, nil}});
  Expect("TeamPK_GetDlgColor", {{{"Final", "FinalColor"}, nil}});

  // From here on the lookups must still answer after the unload, because what they read is not
  // among the dropped tables.
  Expect("CompetitiveWeek_GetAwardNum", {{{2, 1}, 1}});
  Expect("CompetitiveWeek_GetAwardTip", {{{12}, "STR_PK_ATTENDAWARD_TIPS9"}});
  // The answer 0 differs from the fallback -1, so it is a stored value and not a miss.
  Expect("CompetitiveWeek_GetTitleInfo", {{{0, "x", -1}, 0}});
  Expect("CompetitiveWeek_GetNoticeTime", {{{-1}, 120}});
  Expect("BattlePK_GetIndexByBattle", {{{301}, 2}});
  Expect("ElitePKReward_GetEntrance", {{{}, "1002,438,268,7879,4"}});
}

using TeamLookupsTest = OwnRowsTest;

TEST_F(TeamLookupsTest, AllButTheCrossServerListFollowTheCurrentLogin) {
  // Every cell holds the same mark, so an answer tells which table it was read from. The keys 100
  // and 20 stand for band 1 and place 2.
  const auto list = [](int mark) { return Table{{100, {{20, {{"ItemRow", mark}, {1, {{"IdItem", mark}}}}}}}}; };
  const auto kind = [&](int mark) { return Table{{"List", list(mark)}, {"AutoRunTarget", {{"Cup", {{"x", mark}}}}}}; };
  const Table info = {{"Old", kind(1)}, {"New", kind(2)}, {"Fight", kind(3)}, {"OSTeamReward", list(4)}};
  ini::PublishTeamLookups(module, info);

  int mark = 0;
  for (const T_UserData& server : {kOldServer, kNewServer, kPassionServer}) {
    // The lookups were published before this assignment and must notice it. The marks follow the
    // order of the servers: old reads 1, new 2 and passion 3, from the table named "Fight", while
    // OSTeamReward stays at 4.
    login = server;
    ++mark;
    EXPECT_EQ(Call("GetRewardNum", {"List", 1, 2}), mark);
    EXPECT_EQ(Call("GetReward", {"List", 1, 2, 1, "IdItem"}), mark);
    EXPECT_EQ(Call("GetRewardNum", {"OSTeamReward", 1, 2}), 4);
    EXPECT_EQ(Call("GetAutoRunTargetInfo", {"Cup", "x"}), mark);
    EXPECT_EQ(Call("GetAutoRunTargetInfo", {"None", "x"}), nil);
  }
}

// A client's walk over each prize panel, for every band on every kind of server.
class PkPrizePanelTest : public PkContestTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  // The constructor runs before SetUp, so the login is already in place when the modules load.
  PkPrizePanelTest() { LogIn(std::get<0>(GetParam())); }

  const int band = std::get<1>(GetParam());
};

// Range leaves out its end, so the bands are 1 to 4, and three server types make twelve runs.
INSTANTIATE_TEST_SUITE_P(, PkPrizePanelTest,
                         ::testing::Combine(::testing::Values(kOld, kNew, kPassion), ::testing::Range(1, 5)));

TEST_P(PkPrizePanelTest, MeetsNoHole) {
  for (int contest = 1; contest <= 12; ++contest) {
    // A contest is skipped only if it has neither a tip nor a count. One with a tip but no prizes
    // for this band goes on and fails in ItemCount.
    if (Call("CompetitiveWeek_GetAwardTip", contest).IsNil() &&
        Call("CompetitiveWeek_GetAwardNum", contest, band).IsNil())
      continue;
    SCOPED_TRACE(contest);
    const std::int64_t count = ItemCount("CompetitiveWeek_GetAwardNum", contest, band);
    for (int place = 0; place < count; ++place) {
      const auto field = [&](const char* name) { return Call("CompetitiveWeek_GetAward", contest, band, place, name); };
      ExpectItem(field("IdItem"), field("Num"), field("Monopoly"));
      EXPECT_TRUE(Call("CompetitiveWeek_GetPositionInfo", count, place).AsText());
    }
  }

  const std::int64_t class_prizes = ItemCount("ProfessionalPK_GetRewardNum", band);
  for (int prize = 1; prize <= class_prizes; ++prize) {
    const auto field = [&](const char* name) { return Call("ProfessionalPK_GetReward", band, prize, name); };
    ExpectItem(field("IdItem"), field("Num"), field("Monopoly"));
    // Prizes count from 1 but positions from 0, so prize 1 of 3 asks for position 0 of 3.
    EXPECT_TRUE(Call("ProfessionalPK_GetPositionInfo", class_prizes, prize - 1).AsText());
  }

  for (int prize = 1; prize <= ItemCount("BattlePK_GetRewardNum", band); ++prize) {
    const auto field = [&](const char* name) { return Call("BattlePK_GetReward", band, prize, name); };
    ExpectItem(field("ItemType"), field("Num"), field("Mono"));
  }

  for (int place = 1; place <= 4; ++place) {
    SCOPED_TRACE(place);
    const int key = band * 10 + place;
    for (int item = 1; item <= ItemCount("ElitePKReward_GetInfo", key, "Num"); ++item) {
      const auto field = [&](const char* name) {
        // The fields of one record are numbered by item: the second item is read from "Item2",
        // "Overlay2" and "Monopoly2".
        return Call("ElitePKReward_GetInfo", key, name + std::to_string(item));
      };
      ExpectItem(field("Item"), field("Overlay"), field("Monopoly"));
    }
    for (const std::string_view list : {"TeamReward", "PopTeamReward", "OSTeamReward"}) {
      // A deployment may have another name for this list.
      if (list == "TeamReward" && Call("TeamPK_GetRewardNum", list, 1, 1).IsNil()) continue;
      for (int row = 1; row <= ItemCount("TeamPK_GetRewardNum", list, band, place); ++row) {
        const auto field = [&](const char* name) { return Call("TeamPK_GetReward", list, band, place, row, name); };
        ExpectItem(field("IdItem"), field("Num"), field("Monopoly"));
      }
    }
  }

  for (const char* contest : {"TeamPK", "PopTeamPK", "OSTeamPK"}) {
    if (Call("TeamPK_GetAutoRunTargetInfo", contest, "mapid").IsNil()) continue;  // And other names for these.
    for (const char* field : {"x", "y", "npcid"}) {
      EXPECT_TRUE(Call("TeamPK_GetAutoRunTargetInfo", contest, field).AsInteger()) << contest << ' ' << field;
    }
  }
}

}  // namespace
}  // namespace gamecfg::test
