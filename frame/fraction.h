// What keeps fractions exact inside a game that is built with fast math.
//
// Invariant: no answer depends on the client's floating-point flags. They reach the library in three ways:
// - through its own compile line, where CMakeLists.txt overrides them and the check below refuses them;
// - through inline functions such as std::isnan, of which the linker may keep the client's copy. So the tests here read
//   the bits, and the public headers compare no fractions;
// - through the processor, which such a program sets to take the tiniest fractions for zero. Operation::Run
//   suspends that mode.
#pragma once

#if defined(__FAST_MATH__) || defined(__RECIPROCAL_MATH__) || defined(__ASSOCIATIVE_MATH__) || __FINITE_MATH_ONLY__
#error "gamecfg would answer wrongly with fast math. Compile its sources with -fno-fast-math after all other flags."
#endif

#include <cstdint>
#include <cstring>
#include <limits>

namespace gamecfg {

// A fraction's bits without its sign. They have the order of the magnitudes, and every NaN lies beyond infinity.
inline std::uint64_t MagnitudeBits(double fraction) noexcept {
  constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &fraction, sizeof bits);
  return bits & ~kSignBit;
}

inline constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;

inline bool IsFinite(double fraction) noexcept { return MagnitudeBits(fraction) < kInfinityBits; }
inline bool IsNaN(double fraction) noexcept { return MagnitudeBits(fraction) > kInfinityBits; }

// Whether this thread's processor takes fractions below 2.2e-308 for zero.
inline bool FlushesTinyFractions() noexcept {
  static const volatile double tiniest = std::numeric_limits<double>::denorm_min();
  return !(tiniest > 0);
}

}  // namespace gamecfg
