"""Compiles one edition's server-key rows into C++: server_keys.py en|ar ROWS.tsv OUTPUT.cpp

docs/deployment.md describes the rows, and ini/startup/server_key.h what they become.
"""

import codecs
import pathlib
import re
import struct
import sys
import typing

# The prefix of each family of keys. None may occur inside another, or inside a key of the server string file.
FAMILIES = {
    "NPCKeyValue": "STR_NPC_ID_",
    "MapKeyValue": "STR_MAP_ID_",
    "MonsterKeyValue": "STR_MONSTER_ID_",
    "HairfaceTypeKeyValue": "STR_HAIRFACE_TYPE_",
    "TitleTypeKeyValue": "STR_TITLE_TYPE_",
    "MagicTypeKeyValue": "STR_MAGIC_TYPE_",
    "TexasMatchKeyValue": "TEXAS_MATCH_ID_",
    "ItemTypeKeyValue": "STR_ITEM_TYPE_",
    "InnerStrengthTypeKeyValue": "INNER_STRENGTHKEY_",
    "NPCDialogKeyValue": "STR_ID_",
    "InstanceKeyValue": "STR_INSTANCE_ID_",
    "TrapKeyValue": "STR_TRAP_ID_",
    "OfficialKeyValue": "STR_OFFICIAL_TYPE_",
    "ShootgameKeyValue": "STR_SHOOT_",
}
ENGLISH_ONLY_FAMILIES = {"ItemTypeDescKeyValue": "STR_ITEM_TYPEDESC_"}


class Edition(typing.NamedTuple):
    variable: str
    encoding: str
    prefixes: typing.Tuple[str, ...]


EDITIONS = {
    "en": Edition("kServerKeysEn", "ASCII", (*FAMILIES.values(), *ENGLISH_ONLY_FAMILIES.values())),
    "ar": Edition("kServerKeysAr", "windows-1256", tuple(FAMILIES.values())),
}

# ---- Reading the rows

MOST_ERRORS_SHOWN = 20
ESCAPE = re.compile(rb"\\(x[0-9A-Fa-f]{2}|.?)")
NAMED_ESCAPES = {b"n": b"\n", b"t": b"\t", b"\\": b"\\"}
NOT_IN_KEY = re.compile(r"[^A-Za-z0-9_]")
NOT_IN_DIALOG_KEY = re.compile(r"[^A-Za-z0-9_\[\]]")


class BadRow(Exception):
    """Says what is wrong with a row."""


def described(character):
    return f"{character!r} (U+{ord(character):04X})"


def checked_key(key, edition):
    foreign = (NOT_IN_DIALOG_KEY if key.startswith(FAMILIES["NPCDialogKeyValue"]) else NOT_IN_KEY).search(key)
    if foreign:
        raise BadRow(f"this key cannot hold the character {described(foreign[0])}")
    if not key.startswith(edition.prefixes):
        raise BadRow("the key belongs to no family of this edition")
    return key.encode("ascii")


def unescaped(escape):
    if len(escape[1]) == len("xHH"):
        return bytes([int(escape[1][1:], 16)])
    if escape[1] not in NAMED_ESCAPES:
        raise BadRow(rf"bad escape \{escape[1].decode('ascii', 'ignore')}; the escapes are \n, \t, \\ and \xHH")
    return NAMED_ESCAPES[escape[1]]


def encoded_text(text, edition):
    try:
        encoded = ESCAPE.sub(unescaped, text.encode(edition.encoding))
        encoded.decode(edition.encoding)  # An escape, too, has to give a byte of the encoding.
    except UnicodeEncodeError as error:
        raise BadRow(f"{edition.encoding} lacks the character {described(text[error.start])}") from None
    except UnicodeDecodeError as error:
        raise BadRow(f"{edition.encoding} lacks the byte 0x{error.object[error.start]:02X}") from None
    return encoded


def parsed_row(line, edition):
    try:
        key, tab, text = line.decode("utf-8").partition("\t")
    except UnicodeDecodeError as error:
        raise BadRow(f"the byte 0x{line[error.start]:02X} is not UTF-8") from None
    if not tab:
        raise BadRow("no tab between the key and the text")
    return checked_key(key, edition), encoded_text(text, edition)


def read_rows(path, edition):
    """Answers each key's last text, both as the edition's bytes, and a message for each bad row."""
    content = re.sub(b"^" + codecs.BOM_UTF8, b"", path.read_bytes())
    rows, errors = {}, []
    for number, line in enumerate(re.split(rb"\r?\n", content + b"\n"), start=1):
        if not line.strip() or line.startswith(b"#"):
            continue
        try:
            key, text = parsed_row(line, edition)
            rows[key] = text
        except BadRow as reason:
            key = line.split(b"\t" if b"\t" in line else None)[0].decode("utf-8", "replace")
            errors.append(f"{path}:{number}: error: {key}: {reason}")
    return rows, errors


# ---- Writing the source

SOURCE = """\
// Made by cmake/server_keys.py.

#include "ini/startup/server_key.h"

// The rows are one literal, far longer than the 65,536 characters that every compiler has to take.
#pragma GCC diagnostic ignored "-Woverlength-strings"

namespace gamecfg::ini {{

static constexpr std::string_view {variable}Prefixes[] = {{{prefixes}}};

static const std::uint32_t {variable}Slots[] = {{
{slots}
}};

constinit const ServerKeyEdition {variable} = {{{variable}Prefixes, "{item_prefix}", {variable}Slots,
{rows}
}};

}}  // namespace gamecfg::ini
"""

# How each byte stands in a literal. An octal escape, unlike a hexadecimal one, ends after three digits whatever
# follows, and "?" is escaped so that no trigraph forms.
SPELLINGS = [chr(byte) if 32 <= byte < 127 and chr(byte) not in '"\\?' else f"\\{byte:03o}" for byte in range(256)]


def hash_of(key):
    """The same as HashOf in ini/startup/server_key.cpp."""
    if len(key) < 8:
        return 0
    mixed = len(key)
    for at in range(0, len(key), 8):
        (word,) = struct.unpack_from("<Q", key, min(at, len(key) - 8))
        mixed = (mixed ^ word) * 0x9E3779B97F4A7C15 % 2**64
        mixed ^= mixed >> 32
    return mixed * 0x9E3779B97F4A7C15 % 2**64 >> 32


def packed_and_indexed(rows):
    """Answers the `rows` and the `slots` of a ServerKeyEdition."""
    packed = bytearray(1)  # Offset 0 marks a free slot.
    slots = [0] * 2 ** (2 * len(rows)).bit_length()
    for key, text in rows.items():
        place = hash_of(key) % len(slots)
        while slots[place]:
            place = (place + 1) % len(slots)
        slots[place] = len(packed)
        packed += struct.pack("<II", len(key), len(text)) + key + text
    return packed, slots


def in_pieces(sequence, size):
    return (sequence[first : first + size] for first in range(0, len(sequence), size))


def source_of(rows, edition):
    packed, slots = packed_and_indexed(rows)
    return SOURCE.format(
        variable=edition.variable,
        prefixes=", ".join(f'"{prefix}"' for prefix in edition.prefixes),
        item_prefix=FAMILIES["ItemTypeKeyValue"],
        slots=",\n".join(",".join(map(str, piece)) for piece in in_pieces(slots, 64)),
        rows="\n".join(f'"{piece.decode("latin-1").translate(SPELLINGS)}"' for piece in in_pieces(packed, 1000)),
    )


def main(edition, path, output):
    try:
        rows, errors = read_rows(path, edition)
    except OSError as error:
        sys.exit(f"{path}: error: {error.strerror}")
    if errors:
        sys.exit("\n".join([*errors[:MOST_ERRORS_SHOWN], f"Bad rows in {path}: {len(errors)}"]))
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(source_of(rows, edition), encoding="ascii")


if __name__ == "__main__":
    main(EDITIONS[sys.argv[1]], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]))
