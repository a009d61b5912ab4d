/*
 * Pins down the value type that the lookups compute with: its arithmetic, order, equality,
 * fallbacks and conversion to text. Results are mostly compared in printed form, because "4.0" and
 * "4" are equal as numbers but differ in kind. What has no answer becomes nil rather than a
 * wrapped or infinite number.
 */
#include "frame/cell.h"

#include <charconv>
#include <cmath>

#include "console/notation.h"
#include "frame/gbk.h"
#include "frame/text.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

struct Result {
  // Only a view: the cells written in a row are temporaries that last until the ExpectResults call
  // ends, so it must not be kept longer.
  ValueView computed;
  const char* printed;
};

void ExpectResults(std::initializer_list<Result> results) {
  int place = 0;
  for (const auto& [computed, printed] : results) EXPECT_EQ(console::Print(computed), printed) << "case " << ++place;
}

TEST(Arithmetic, DivisionGivesAFractionAndRoundingAnInteger) {
  // Division keeps a fraction even when it comes out even, as 8 / 2 does, while a whole product
  // prints as an integer, even from 800.0. The last row would lose digits if it went through a
  // double.
  ExpectResults({{Cell(7) / 2, "3.5"},
                 {Cell(8) / 2, "4.0"},
                 {Cell(800.0) * 2, "1600"},
                 {Cell(0.25) + 1, "1.25"},
                 {Floor(-3.5), "-4"},
                 {Ceil(-3.5), "-3"},
                 {Truncate(-3.9), "-3"},
                 {FloorDivide(-1, 1334), "-1"},
                 {FloorDivide(-1334, 1334), "-1"},
                 {FloorDivide(7.5, 2), "3"},
                 {FloorDivide(kLargest, 10), "922337203685477580"}});
}

TEST(Arithmetic, RemainderHasTheSignOfTheDivisor) {
  // -30 lies 330 above -360, the multiple of 360 below it. In the last row plain C++ would
  // overflow, since the quotient does not fit.
  ExpectResults({{Cell(-30) % 360, "330"},
                 {Cell(30) % -360, "-330"},
                 {Cell(-360) % 360, "0"},
                 {Cell(3.5) % 2, "1.5"},
                 {Cell(-0.5) % 2, "1.5"},
                 {Cell(kSmallest) % -1, "0"}});
}

TEST(Arithmetic, WhatHasNoAnswerIsNil) {
  // 2^63 is one more than the largest integer, so neither Ceil nor dividing the smallest by -1 can
  // give it.
  for (const Cell result : {Cell(kLargest) + 1, Cell(kSmallest) - 1, Cell(kLargest) * 2, Cell(1) / 0, Cell(1) % 0,
                            FloorDivide(1, 0), FloorDivide(kSmallest, -1), Cell("1") + 1, Cell(true) * 1, kNil - 1,
                            Cell(kNaN) + 1, Cell(kInfinity) % 2, Floor(kInfinity), Ceil(0x1p63), Truncate("1")}) {
    EXPECT_EQ(result, nil);
  }
}

TEST(Comparison, OnlyNumbersHaveAnOrder) {
  EXPECT_TRUE(Cell(99.9) < 100);
  EXPECT_TRUE(Cell(kLargest - 1) < kLargest);
  // Converted to a double, the largest integer would round up to 2^63 and the two would seem
  // equal, so the comparison has to be exact.
  EXPECT_TRUE(Cell(kLargest) < 0x1p63);
  for (const Cell other : {Cell("5"), Cell(true), Cell(kNaN), kNil}) {
    EXPECT_FALSE(other < 10 || other >= 10 || other.IsBetween(0, 10) || other.IsNumber()) << other;
  }
}

TEST(Comparison, EqualityCrossesNoKindButThatOfNumbers) {
  EXPECT_EQ(Cell(1), 1.0);
  EXPECT_NE(Cell(1), "1");
  EXPECT_NE(Cell(1), true);
  EXPECT_NE(Cell(false), nil);
  EXPECT_NE(Cell(kLargest), 0x1p63);
  EXPECT_NE(Cell(kNaN), kNaN);
}

TEST(Fallback, OnlyNilIsMissingUnlessTruthIsTested) {
  ExpectResults({{kNil.Or(7), "7"},
                 {Cell(0).Or(7), "0"},
                 {Cell("").Or(7), "\"\""},
                 {Cell(false).Or(7), "false"},
                 {Cell(false).IfSet().Or(7), "7"},
                 {Cell(0).IfSet().Or(7), "0"},
                 {kNil.OrZeroFor("MapID", {"MapID"}), "0"},
                 {kNil.OrZeroFor(3, {"MapID"}), "\"\""},
                 {kNil.OrEmptyFor("Name", {"Name"}), "\"\""},
                 {kNil.OrEmptyFor("Other", {"Name"}), "0"}});
}

TEST(Text, JoinsTextsAndNumbersAndNothingElse) {
  EXPECT_EQ(Concat("Item", 2, "_", 3.0, "_", -0.5, "_", kSmallest), "Item2_3_-0.5_-9223372036854775808");
  // Without an exponent this is a minus sign, "0.", 323 zeros and a 5: 1 + 2 + 323 + 1 = 327
  // characters.
  EXPECT_EQ(Concat(-5e-324).value_or("").size(), 327U);
  for (const Cell piece : {kNil, Cell(true), Cell(kNaN), Cell(kInfinity)}) EXPECT_EQ(Concat("a", piece), std::nullopt);
}

TEST(Text, WritesAFractionInTheShortestFormThatReadsBack) {
  std::vector<double> fractions = {0.1, 0.1 + 0.2, 1.0 / 3, 9.999999999999998, 0.95, 1234.5, 1e-7, 1e23, 1.7e308};
  // Covers every power of two that a double can hold, where the spacing of doubles changes, with a
  // neighbour and a value in between for each.
  for (int power = -1074; power <= 1023; ++power) {
    const double two = std::ldexp(1, power);
    fractions.insert(fractions.end(), {two, -std::nextafter(two, kInfinity), two * 1.37});
  }
  for (const double fraction : fractions) {
    char expected[400];
    char* const end = std::to_chars(expected, std::end(expected), fraction, std::chars_format::fixed).ptr;
    ASSERT_EQ(Concat(fraction), std::string(expected, end));
  }
}

TEST(Text, ReadsOnlyWholeDecimalsAsNumbers) {
  EXPECT_EQ(ToNumber("0012"), 12);
  EXPECT_EQ(ToNumber("-7"), -7);
  EXPECT_EQ(ToNumber(0.5), 0.5);
  // The last text is one more than the largest integer, so it must be refused and not wrapped.
  for (const char* text : {"", "-", "12a", "0x10", "9223372036854775808"}) EXPECT_EQ(ToNumber(text), nil) << text;
}

TEST(Text, ConvertsToGbkWhileCompiling) {
  EXPECT_EQ("1更新’s·"_gbk, "1\xB8\xFC\xD0\xC2\xA1\xAFs\xA1\xA4");
  EXPECT_FALSE(gbk::Text("ع").convertible);
  EXPECT_FALSE(gbk::Text("😀").convertible);
}

}  // namespace
}  // namespace gamecfg::test
