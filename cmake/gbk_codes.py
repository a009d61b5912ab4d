"""Writes the header from which frame/gbk.h converts texts at compile time: gbk_codes.py OUTPUT"""

import pathlib
import sys

HEADER = """\
// Made by cmake/gbk_codes.py.
#pragma once

namespace gamecfg::gbk {{

// The two GBK bytes of each character from U+0000 to U+FFFF; 0 for ASCII and for characters that GBK lacks.
inline constexpr const char32_t* kCodes =
{lines};

}}  // namespace gamecfg::gbk
"""


def escaped_code(character):
    code = chr(character).encode("gbk", errors="ignore")
    return "\\x" + code.hex() if len(code) == 2 else "\\0"


def main(output):
    lines = ('    U"' + "".join(map(escaped_code, range(first, first + 256))) + '"' for first in range(0, 0x10000, 256))
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(HEADER.format(lines="\n".join(lines)), encoding="ascii")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
