// "更新"_gbk: a text that is written as its characters and reaches the client in the GBK code page.
//
// The compiler converts it, so only the converted bytes are in the program, and a character that GBK lacks stops the
// build.
#pragma once

#include <array>
#include <cstddef>

#include "frame/cell.h"
#include "generated/gbk_codes.h"

namespace gamecfg {
namespace gbk {

template <std::size_t kUtf8Size>
struct Text {
  constexpr Text(const char (&utf8)[kUtf8Size]) {
    for (std::size_t i = 0; i + 1 < kUtf8Size;) {
      const auto lead = static_cast<unsigned char>(utf8[i++]);
      if (lead < 0x80) {
        bytes[size++] = static_cast<char>(lead);
        continue;
      }
      // GBK has nothing beyond U+FFFF, so its characters take two or three bytes of UTF-8.
      convertible = lead >= 0xC2 && lead < 0xF0;
      if (!convertible) return;
      std::size_t character = lead & (lead < 0xE0 ? 0x1FU : 0x0FU);
      for (int left = lead < 0xE0 ? 1 : 2; left > 0; --left) {
        character = character << 6 | (static_cast<unsigned char>(utf8[i++]) & 0x3FU);
      }
      const char32_t code = kCodes[character];
      convertible = code != 0;
      if (!convertible) return;
      bytes[size++] = static_cast<char>(code >> 8);
      bytes[size++] = static_cast<char>(code & 0xFF);
    }
  }

  std::array<char, kUtf8Size> bytes{};
  std::size_t size = 0;
  bool convertible = true;
};

template <Text kText>
inline constexpr auto kBytes = kText.bytes;

}  // namespace gbk

template <gbk::Text kText>
constexpr Cell operator""_gbk() {
  static_assert(kText.convertible, "this text holds a character that the GBK code page lacks");
  return Cell::StaticText({gbk::kBytes<kText>.data(), kText.size});
}

}  // namespace gamecfg
