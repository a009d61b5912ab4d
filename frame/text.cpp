#include "frame/text.h"

#include <array>
#include <charconv>  // For integers only: older phones lack the rest.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "frame/fraction.h"

namespace gamecfg {
namespace {

void AppendInteger(std::string& text, std::int64_t integer) {
  std::array<char, 20> digits;
  text += std::string_view(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), integer).ptr);
}

// The number `digits` / 10^`places`.
struct Decimal {
  std::int64_t digits;
  int places;
};

// The C library converts between binary and decimal exactly, but its decimal point is the locale's. So Rounded reads
// around the point, and ValueOf writes none.
Decimal Rounded(double magnitude, int digit_count) {
  std::array<char, 48> printed{};
  std::snprintf(printed.data(), printed.size(), "%.*e", digit_count - 1, magnitude);
  const char* const e = printed.data() + std::string_view(printed.data()).rfind('e');
  std::int64_t digits = printed[0] - '0';
  for (const char* digit = e - (digit_count - 1); digit != e; ++digit) digits = digits * 10 + (*digit - '0');
  return {digits, digit_count - 1 - std::atoi(e + 1)};
}

double ValueOf(Decimal decimal) {
  std::array<char, 48> printed{};
  std::snprintf(printed.data(), printed.size(), "%llde%d", static_cast<long long>(decimal.digits), -decimal.places);
  return std::strtod(printed.data(), nullptr);
}

Decimal ShortestThatReadsBack(double magnitude) {
  constexpr int kAlwaysEnough = std::numeric_limits<double>::max_digits10;
  for (int digit_count = 1; digit_count < kAlwaysEnough; ++digit_count) {
    const Decimal nearest = Rounded(magnitude, digit_count);
    if (ValueOf(nearest) == magnitude) return nearest;
    // A power of two has twice the room above it as below, so the next decimal up may read back where this does not.
    const Decimal above = {nearest.digits + 1, nearest.places};
    if (ValueOf(above) == magnitude) return above;
  }
  return Rounded(magnitude, kAlwaysEnough);
}

void AppendFraction(std::string& text, double fraction) {
  if (fraction == std::trunc(fraction)) {  // Too large for an integer.
    std::array<char, 312> printed{};       // The largest has 309 digits.
    std::snprintf(printed.data(), printed.size(), "%.0f", fraction);
    text += printed.data();
    return;
  }
  const Decimal shortest = ShortestThatReadsBack(std::fabs(fraction));
  const auto places = static_cast<std::size_t>(shortest.places);
  std::string digits;
  AppendInteger(digits, shortest.digits);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  digits.insert(digits.size() - places, 1, '.');
  if (fraction < 0) text += '-';
  text += digits;
}

}  // namespace

std::optional<std::string> ConcatAll(std::initializer_list<ValueView> pieces) noexcept {
  std::string joined;
  for (const ValueView piece : pieces) {
    if (const auto text = piece.AsText()) {
      joined += *text;
    } else if (const auto integer = piece.AsInteger()) {
      AppendInteger(joined, *integer);
    } else if (const auto fraction = piece.AsFraction(); fraction && IsFinite(*fraction)) {
      AppendFraction(joined, *fraction);
    } else {
      return std::nullopt;
    }
  }
  return joined;
}

Cell ToNumber(Cell value) noexcept {
  const auto text = value.AsText();
  if (!text) return value.IfNumber();
  std::int64_t integer = 0;
  const char* const end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, integer);
  return error == std::errc() && stop == end ? integer : kNil;
}

}  // namespace gamecfg
