"""Makes up two server-key editions of the game's real size, the same at every run: full_size_rows.py FOLDER

Beside en.tsv and ar.tsv it writes calls.txt, a console script that asks for every row, and answers.txt, which is what
the console has to print for it.
"""

import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "cmake"))
from server_keys import FAMILIES

# Family, what follows its prefix, rows, and the most bytes in a text: 200,000 rows and 15 MB in all.
SHARES = [
    ("NPCDialogKeyValue", lambda n: f"tScript{n // 40}[{n % 40 + 1}]", 135_000, 139),
    ("ItemTypeKeyValue", lambda n: 50_000 + 13 * n, 50_000, 40),
    ("NPCKeyValue", lambda n: n + 1, 8_000, 30),
    ("MonsterKeyValue", lambda n: n + 1, 4_000, 30),
    ("MapKeyValue", lambda n: n + 1_000, 1_500, 30),
    ("MagicTypeKeyValue", lambda n: n + 1_000, 1_500, 30),
]

LETTERS = {"en": "abcdefghijklmnopqrstuvwxyz", "ar": "ابتثجحخدذرزسشصضطظعغفقكلمنهوي"}
ENCODINGS = {"en": "ascii", "ar": "cp1256"}

# What a row file, a C++ literal or the console could get wrong.
AWKWARD = ["%s", "\n", "\t", "\r", "\\", "\\n", '"', "??/", "#", "\x001", "\x7fA", "  "]

ROW_ESCAPES = {code: rf"\x{code:02x}" for code in [*range(32), 127]}
ROW_ESCAPES.update(str.maketrans({"\n": r"\n", "\t": r"\t", "\\": r"\\"}))
CONSOLE_ESCAPES = {code: rf"\x{code:02X}" for code in [*range(32), *range(127, 256)]}
CONSOLE_ESCAPES.update(str.maketrans({"\n": r"\n", '"': r"\"", "\\": r"\\"}))


def made_up_rows(edition):
    """Answers the rows in the order of their file, in which some keys come twice."""
    dice = random.Random(edition)
    prose = "".join(dice.choices([*LETTERS[edition] * 10, *"~" * 40, *AWKWARD], k=200_000))

    def text(size):
        start = dice.randrange(len(prose) - size)
        return prose[start : start + size]

    rows = [
        (f"{FAMILIES[family]}{id_of(n)}", text(dice.randint(0, longest)))
        for family, id_of, count, longest in SHARES
        for n in range(count)
    ]
    dice.shuffle(rows)
    every_character = bytes(range(256)).decode(ENCODINGS[edition], errors="ignore")
    return rows + [(key, later) for (key, _), later in zip(rows, ["", every_character, text(100_000)])]


def as_printed(text, edition):
    return '"' + text.encode(ENCODINGS[edition]).decode("latin-1").translate(CONSOLE_ESCAPES) + '"'


def write_lines(path, lines):
    path.write_bytes("".join(f"{line}\n" for line in lines).encode("utf-8"))


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    calls, answers = [], []
    for edition in ENCODINGS:
        rows = made_up_rows(edition)
        write_lines(folder / f"{edition}.tsv", (f"{key}\t{text.translate(ROW_ESCAPES)}" for key, text in rows))
        calls.append(f"load ini/server_key_{edition}")
        answers.append("ServerKey")
        near_misses = [(f"{key}_", f"{key}_") for key, _ in rows[::10]]
        for key, text in dict(rows + near_misses).items():
            calls.append(f'ServerKey_GetStrValue("{key}")')
            answers.append(as_printed(text, edition))
    write_lines(folder / "calls.txt", calls)
    write_lines(folder / "answers.txt", answers)


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
