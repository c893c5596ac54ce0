"""Writes the brackets that pair up and the signs that are mirrored as C++ tables:
bidi_pairs.py BRACKETS MIRRORING CHARACTERS OUTPUT.

BRACKETS, MIRRORING and CHARACTERS are the character database's lists of paired brackets, of mirror
images and of characters. Each bracket is written with whether it opens, and with the bracket that opens
its pair, taken at its canonical equivalent, so that two brackets pair up when they name the same one.
"""

import sys
from pathlib import Path

from table_file import write_table


def fields(text):
    """The fields of each line that holds data, without comments and blanks."""
    for line in text.splitlines():
        data = line.split("#", 1)[0].strip()
        if data:
            yield [field.strip() for field in data.split(";")]


def canonical_equivalents(text):
    """The characters whose canonical decomposition is a single other character, and that character."""
    equivalents = {}
    for row in fields(text):
        decomposition = row[5].split()
        if len(decomposition) == 1 and not decomposition[0].startswith("<"):
            equivalents[int(row[0], 16)] = int(decomposition[0], 16)
    return equivalents


def brackets(text, equivalents):
    rows = []
    for code, partner, kind in fields(text):
        character, partner = int(code, 16), int(partner, 16)
        opening = character if kind == "o" else partner
        rows.append((character, equivalents.get(opening, opening), kind == "o"))
    return sorted(rows)


def mirrors(text):
    return sorted((int(code, 16), int(mirror, 16)) for code, mirror in fields(text))


def main(bracket_data, mirror_data, character_data, output):
    equivalents = canonical_equivalents(Path(character_data).read_text(encoding="utf-8"))
    lines = ["constexpr BracketRow brackets[] = {"]
    lines += [f"    {{0x{character:04X}, 0x{opening:04X}, {'true' if opens else 'false'}}},"
              for character, opening, opens in brackets(Path(bracket_data).read_text(encoding="utf-8"),
                                                          equivalents)]
    lines += ["};", "constexpr MirrorRow mirrors[] = {"]
    lines += [f"    {{0x{character:04X}, 0x{mirror:04X}}},"
              for character, mirror in mirrors(Path(mirror_data).read_text(encoding="utf-8"))]
    lines.append("};")
    write_table(output, lines)


if __name__ == "__main__":
    main(*sys.argv[1:])
