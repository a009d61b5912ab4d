#include "frame/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace gamecfg {

std::optional<std::string> ConcatAll(std::initializer_list<ValueView> pieces) noexcept {
  std::string joined;
  std::array<char, 336> digits;  // The longest fraction has a sign, "0." and 324 decimals.
  char* const first = digits.data();
  char* const last = first + digits.size();
  for (const ValueView piece : pieces) {
    if (const auto text = piece.AsText()) {
      joined += *text;
    } else if (const auto integer = piece.AsInteger()) {
      joined += std::string_view(first, std::to_chars(first, last, *integer).ptr);
    } else if (const auto fraction = piece.AsFraction(); fraction && std::isfinite(*fraction)) {
      joined += std::string_view(first, std::to_chars(first, last, *fraction, std::chars_format::fixed).ptr);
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
