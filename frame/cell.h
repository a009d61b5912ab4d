// What operations compute with: a view of an argument, of a table's cell or of a formula's result.
//
// Invariant: nothing here can fail. Indexing anything but a record gives nil. Arithmetic gives nil when an operand is
// no number (NaN is none) or an integer result does not fit 64 bits, and nil runs through the rest of the formula, so
// an operation states its fallback once, at the end, with Or.
#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "frame/record.h"
#include "gamecfg/value.h"

namespace gamecfg {

class Table;

class Cell : public ValueView {
 public:
  constexpr Cell() noexcept = default;

  // Inside the modules a `const char*` is always a string literal, which answers and tables share without a copy.
  constexpr Cell(const char* literal) noexcept : ValueView(literal, Storage::kStatic) {}
  Cell(char*) = delete;

  template <Viewable T>
  constexpr Cell(const T& value) noexcept : ValueView(value) {}

  // A Cell owns nothing, so it would outlive these temporaries. Give them a name first.
  Cell(std::string&&) = delete;
  Cell(std::optional<std::string>&&) = delete;
  Cell(Value&&) = delete;
  Cell(Table&&) = delete;

  // Bytes that last as long as the program does.
  static constexpr Cell StaticText(std::string_view bytes) noexcept { return {bytes, Storage::kStatic}; }

  Cell operator[](ValueView key) const noexcept { return Record::Find(*this, key); }

  // This value, or `fallback` in place of nil. A stored 0, "" or false is a value.
  constexpr Cell Or(Cell fallback) const noexcept { return IsNil() ? fallback : *this; }

  // The typed fallbacks: in place of nil, 0 for the listed field names and "" for all others, or the other way round.
  Cell OrZeroFor(Cell field, std::initializer_list<Cell> numbers) const noexcept {
    return IsNil() ? (field.IsOneOf(numbers) ? Cell(0) : "") : *this;
  }
  Cell OrEmptyFor(Cell field, std::initializer_list<Cell> texts) const noexcept {
    return IsNil() ? (field.IsOneOf(texts) ? Cell("") : 0) : *this;
  }

  // A flag is set by every value but nil and false, 0 included.
  constexpr bool IsSet() const noexcept { return !IsNil() && AsBoolean() != false; }

  // For lookups to which a stored false is as good as missing: nil in place of false.
  constexpr Cell IfSet() const noexcept { return IsSet() ? *this : Cell(); }

  // This value if it is a record, else nil: a count or a setting that stands beside the rows is no row.
  constexpr Cell IfRecord() const noexcept { return kind() == Kind::kRecord ? *this : Cell(); }

  // This value if it is a number, a whole-valued fraction as its integer; else nil.
  Cell IfNumber() const noexcept;
  bool IsNumber() const noexcept { return !IfNumber().IsNil(); }

  bool IsOneOf(std::initializer_list<Cell> values) const noexcept;

  // Both ends included. False for anything but a number.
  bool IsBetween(Cell low, Cell high) const noexcept { return low <= *this && *this <= high; }

  // Whole numbers give an integer, except that division always gives a fraction. The remainder has the sign of the
  // divisor. Dividing by zero gives nil.
  friend Cell operator+(Cell a, Cell b) noexcept { return Add(a, b); }
  friend Cell operator-(Cell a, Cell b) noexcept { return Subtract(a, b); }
  friend Cell operator*(Cell a, Cell b) noexcept { return Multiply(a, b); }
  friend Cell operator/(Cell a, Cell b) noexcept { return Divide(a, b); }
  friend Cell operator%(Cell a, Cell b) noexcept { return Remainder(a, b); }

  // Only numbers have an order: with anything else on either side, all of <, <=, > and >= are false.
  friend std::partial_ordering operator<=>(Cell a, Cell b) noexcept { return Compare(a, b); }

 private:
  constexpr Cell(std::string_view text, Storage storage) noexcept : ValueView(text, storage) {}

  static Cell Add(Cell a, Cell b) noexcept;
  static Cell Subtract(Cell a, Cell b) noexcept;
  static Cell Multiply(Cell a, Cell b) noexcept;
  static Cell Divide(Cell a, Cell b) noexcept;
  static Cell Remainder(Cell a, Cell b) noexcept;
  static std::partial_ordering Compare(Cell a, Cell b) noexcept;
};

inline constexpr Cell kNil;

// A number rounded to an integer: down, up, or toward zero.
Cell Floor(Cell number) noexcept;
Cell Ceil(Cell number) noexcept;
Cell Truncate(Cell number) noexcept;

// The quotient rounded down; exact for all integers, which Floor(a / b) is not.
Cell FloorDivide(Cell a, Cell b) noexcept;

}  // namespace gamecfg
