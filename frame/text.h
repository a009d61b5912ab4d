// Texts made of values and numbers read from texts, the same under every locale.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "frame/cell.h"

namespace gamecfg {

std::optional<std::string> ConcatAll(std::initializer_list<ValueView> pieces) noexcept;

// The pieces one after another: texts as they are, whole numbers in decimal, and fractions in the shortest decimal that
// reads back, without an exponent. None, which reads as nil, if a piece is neither a text nor a finite number. Up to 15
// bytes it allocates nothing.
template <typename... Pieces>
std::optional<std::string> Concat(const Pieces&... pieces) noexcept {
  return ConcatAll({ValueView(pieces)...});
}

// For the operations that convert: a number as it is, a text of decimal digits with an optional "-" as its integer,
// anything else nil.
Cell ToNumber(Cell value) noexcept;

}  // namespace gamecfg
