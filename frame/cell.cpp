#include "frame/cell.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "frame/fraction.h"

namespace gamecfg {
namespace {

using Integer = std::int64_t;

// NaN is no number, on the way into a floating-point step or out of it.
Cell FromDouble(double number) { return IsNaN(number) ? kNil : number; }
std::optional<double> ToDouble(Cell number) {
  const auto fraction = number.AsFraction();
  return fraction && !IsNaN(*fraction) ? fraction : std::nullopt;
}

template <typename Step>
Cell OnDoubles(Cell a, Cell b, Step step) {
  const auto x = ToDouble(a);
  const auto y = ToDouble(b);
  return x && y ? FromDouble(step(*x, *y)) : kNil;
}

template <typename OnIntegers, typename OnFractions>
Cell Compute(Cell a, Cell b, OnIntegers on_integers, OnFractions on_fractions) {
  // AsInteger also answers for a whole fraction: 2.0 + 3 gives the integer 5, while 2.5 + 3 goes
  // through OnDoubles to 5.5.
  const auto x = a.AsInteger();
  const auto y = b.AsInteger();
  return x && y ? on_integers(*x, *y) : OnDoubles(a, b, on_fractions);
}

// Turns the remainder of a division toward zero into that of a division that rounds down.
template <typename Number>
Number WithSignOf(Number divisor, Number remainder) {
  return remainder != 0 && (remainder < 0) != (divisor < 0) ? remainder + divisor : remainder;
}

template <typename Rounding>
Cell Round(Cell number, Rounding rounding) {
  // Returned as it is, since a trip through double would change integers beyond 2^53 that it
  // cannot hold.
  if (number.kind() == Kind::kInteger) return number;
  const auto fraction = ToDouble(number);
  return fraction ? Cell(rounding(*fraction)).AsInteger() : kNil;
}

// Out of line, which keeps the usual comparison of two integers short.
[[gnu::noinline]] std::partial_ordering CompareAnyKinds(Cell a, Cell b) {
  const auto x = a.AsInteger();
  const auto y = b.AsInteger();
  if (x && y) return *x <=> *y;
  const auto left = ToDouble(a);
  const auto right = ToDouble(b);
  if (!left || !right) return std::partial_ordering::unordered;
  const std::partial_ordering order = *left <=> *right;
  // The largest integers round up to the fraction 2^63, which is still greater than any of them.
  if (std::is_eq(order) && (x || y)) return x ? std::partial_ordering::less : std::partial_ordering::greater;
  return order;
}

}  // namespace

Cell Cell::IfNumber() const noexcept {
  if (const auto integer = AsInteger()) return *integer;
  return ToDouble(*this);
}

bool Cell::IsOneOf(std::initializer_list<Cell> values) const noexcept {
  // Texts compare by their bytes; a listed value that is no text has no AsText and cannot match.
  if (const auto text = AsText()) {
    return std::any_of(values.begin(), values.end(), [&](Cell value) { return value.AsText() == *text; });
  }
  return std::find(values.begin(), values.end(), *this) != values.end();
}

Cell Cell::Add(Cell a, Cell b) noexcept {
  // The builtin reports an overflow, and the sum is then nil: it does not fall back to a fraction.
  const auto checked = [](Integer x, Integer y) { return __builtin_add_overflow(x, y, &x) ? kNil : x; };
  return Compute(a, b, checked, std::plus());
}

Cell Cell::Subtract(Cell a, Cell b) noexcept {
  const auto checked = [](Integer x, Integer y) { return __builtin_sub_overflow(x, y, &x) ? kNil : x; };
  return Compute(a, b, checked, std::minus());
}

Cell Cell::Multiply(Cell a, Cell b) noexcept {
  const auto checked = [](Integer x, Integer y) { return __builtin_mul_overflow(x, y, &x) ? kNil : x; };
  return Compute(a, b, checked, std::multiplies());
}

// Integers are divided as doubles too, so 7 / 2 gives 3.5 and 6 / 2 the fraction 3.0.
Cell Cell::Divide(Cell a, Cell b) noexcept { return b.AsInteger() == 0 ? kNil : OnDoubles(a, b, std::divides()); }

Cell Cell::Remainder(Cell a, Cell b) noexcept {
  // -7 % 3 leaves -1, which WithSignOf turns into 2; 7 % -3 leaves 1, which becomes -2.
  const auto on_integers = [](Integer x, Integer y) -> Cell {
    if (y == 0) return kNil;
    return y == -1 ? 0 : WithSignOf(y, x % y);  // The smallest integer % -1 would trap.
  };
  // Fractions need no zero check: fmod by zero gives NaN, which FromDouble makes nil.
  return Compute(a, b, on_integers, [](double x, double y) { return WithSignOf(y, std::fmod(x, y)); });
}

std::partial_ordering Cell::Compare(Cell a, Cell b) noexcept {
  if (a.kind() != Kind::kInteger || b.kind() != Kind::kInteger) return CompareAnyKinds(a, b);
  return *a.AsInteger() <=> *b.AsInteger();  // Older libc++ has no <=> for optionals.
}

Cell Floor(Cell number) noexcept {
  return Round(number, [](double x) { return std::floor(x); });
}
Cell Ceil(Cell number) noexcept {
  return Round(number, [](double x) { return std::ceil(x); });
}
Cell Truncate(Cell number) noexcept {
  return Round(number, [](double x) { return std::trunc(x); });
}

Cell FloorDivide(Cell a, Cell b) noexcept {
  const auto x = a.AsInteger();
  const auto y = b.AsInteger();
  // A zero divisor makes a / b nil, and Floor passes that on.
  if (!x || !y || *y == 0) return Floor(a / b);
  if (*y == -1) return 0 - a;  // The smallest integer / -1 would trap.
  // C++ division rounds toward zero, so one is taken off an inexact quotient of unlike signs: -7 /
  // 2 is -3, then -4.
  return *x / *y - (*x % *y != 0 && (*x < 0) != (*y < 0) ? 1 : 0);
}

}  // namespace gamecfg
