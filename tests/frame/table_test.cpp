/*
 * Covers Table from building to release: key matching, the helpers that write tables, addition and
 * gap filling, length, and the lifetime of answers. Contents are mostly compared through Print,
 * whose text shows keys in a settled order. Reading a missing key, or indexing something that is
 * no table, gives nil, so lookups can be chained without checks in between.
 */
#include "frame/table.h"

#include "console/notation.h"
#include "frame/search.h"
#include "frame/text.h"
#include "tests/heap.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using console::Print;

TEST(Table, AKeyFindsARowOnlyWhenKindAndValueAgree) {
  // Whole numbers are one kind of key however they are written: 1.0 finds the row of 1, and 2
  // finds the row of 2.0. The text "1" and true keep rows of their own.
  const Table table = {{1, "integer"}, {"1", "text"}, {true, "boolean"}, {0.5, "fraction"}, {2.0, "whole"}};
  EXPECT_EQ(table[1.0], "integer");
  EXPECT_EQ(table["1"], "text");
  EXPECT_EQ(table[true], "boolean");
  EXPECT_EQ(table[0.5], "fraction");
  EXPECT_EQ(table[2], "whole");
  for (const ValueView key : {ValueView("2"), ValueView(""), ValueView(false), ValueView(kNaN), nil}) {
    EXPECT_EQ(table[key], nil) << key;
  }
  EXPECT_EQ(table[1]["x"], nil);
  EXPECT_EQ(table[9][9][9], nil);
}

TEST(Table, EveryByteOfATextKeyCounts) {
  Table table;
  // These keys differ in length alone, so zero bytes must count. The loop below then alters one
  // byte at a time and restores it before the next.
  for (std::size_t size = 0; size < 80; ++size) table.Set(std::string(size, '\0'), size);
  for (std::size_t size = 0; size < 80; ++size) {
    std::string key(size, '\0');
    EXPECT_EQ(table[key], size);
    for (char& byte : key) {
      byte = '\xFF';
      EXPECT_EQ(table[key], nil) << size;
      byte = '\0';
    }
  }
}

TEST(Table, BuildsFromEachWayOfWriting) {
  // A nil cell leaves no row behind, and the later of two equal keys wins.
  EXPECT_EQ(Print(Table{{"a", {{"b", 1}}}, {"gone", kNil}, {"c", 1}, {"c", 2}}), R"({"a": {"b": 1}, "c": 2})");
  EXPECT_EQ(Print(Table{{"n", 1}, {0, "old"}} + ListFrom(0, {"new", false})), R"({0: "new", 1: false, "n": 1})");
  EXPECT_EQ(Print(Records({"x", "y"}, {{7, {1, kNil}}, {"k", {2, List({3})}}})),
            R"({7: {"x": 1}, "k": {"x": 2, "y": {1: 3}}})");
  EXPECT_EQ(Print(NumberedFields({"I", "N"}, 0, {{5, 6}, {7, 8}})), R"({"I0": 5, "I1": 7, "N0": 6, "N1": 8})");
  EXPECT_EQ(Print(ByRule(1, 2, [](int n) { return Concat("K", n); })), R"({1: "K1", 2: "K2"})");
  // A row keeps the fields it has and receives the others: row 1 keeps its "b" of 2, while the
  // empty row "k" takes both.
  EXPECT_EQ(Print(InEveryRow({{"a", 1}, {"b", 1}}, SameFor(1, 1, {{"b", 2}}) + UnderEach({"k"}, Table()))),
            R"({1: {"a": 1, "b": 2}, "k": {"a": 1, "b": 1}})");
}

// A table beside a single cell would be added as numbers; only tables, gap fillers and numbers add.
template <typename A, typename B>
concept Adds = requires(const A& a, const B& b) {
  a + b;
};
static_assert(!Adds<Table, Cell> && !Adds<Cell, Table> && !Adds<Table, Value> && !Adds<Value, Table>);
static_assert(Adds<Table, Table> && Adds<Table, GapFiller> && Adds<GapFiller, Table> && Adds<Cell, Cell>);

TEST(Table, FillingGapsReplacesNothingOnEitherSideOfThePlus) {
  const Table sheet = {{1, {{"a", false}}}, {"n", 0}};
  const Table starter = {{1, {{"a", 7}, {"b", 7}}}, {2, {{"a", 7}}}, {"n", {{"a", 7}}}};
  // By default a row that exists is left whole, so row 1 gains no "b". With a depth of 2, as
  // below, its missing fields are filled too, but the false in "a" still counts as present.
  EXPECT_EQ(Print(sheet + FillGaps(starter)), R"({1: {"a": false}, 2: {"a": 7}, "n": 0})");
  EXPECT_EQ(Print(FillGaps(starter) + sheet), Print(sheet + FillGaps(starter)));
  EXPECT_EQ(Print(sheet + FillGaps(starter, 2)), R"({1: {"a": false, "b": 7}, 2: {"a": 7}, "n": 0})");
}

TEST(Table, LengthCountsFromOneUpToTheFirstHole) {
  const Table list = {{0, "a"}, {1, "b"}, {2, false}, {4, "d"}};
  // Rows 1 and 2 count, false included, and the missing row 3 ends the count before row 4.
  EXPECT_EQ(Length(list), 2);
  EXPECT_EQ(Length(7), 0);
}

TEST(Table, AChangeNeverShowsInAnAnswerAlreadyGiven) {
  Table table = {{"x", 1}};
  const Value answer = table;
  table.Set("x", 2);
  // The table stores its present state, {"x": 2}, and not a link to itself, so no endless nesting
  // arises.
  table.Set("self", table);
  EXPECT_EQ(Print(answer), R"({"x": 1})");
  EXPECT_EQ(Print(table), R"({"self": {"x": 2}, "x": 2})");
}

TEST(Table, ADroppedTableGoesWithItsLastAnswer) {
  const HeapUse heap;
  Table table = {{"row", {{"name", Concat("made at ", "run time")}}}, {"other", Point(1, 2)}};
  const std::int64_t whole = heap.bytes();
  Value row = table["row"];

  Drop(table);
  table.Set("row", 1);
  EXPECT_EQ(table["row"], nil);
  EXPECT_LT(heap.bytes(), whole);
  // The assignment releases the row while taking a text out of it, so the text has to outlive the
  // row that held it.
  row = row["name"];
  EXPECT_EQ(row, "made at run time");
  row = {};
  EXPECT_EQ(heap.bytes(), 0);
}

}  // namespace
}  // namespace gamecfg::test
