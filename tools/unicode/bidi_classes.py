"""Writes the bidirectional class of every character as a C++ table: bidi_classes.py DATA OUTPUT.

DATA is the character database's derived list of classes. The table holds ranges of equal class,
sorted; a character that no range holds reads from left to right.
"""

import re
import sys
from pathlib import Path

from table_file import write_table

LAST = 0x10FFFF
# The classes by their short names, in the order of the enum that the game declares.
NAMES = ["L", "R", "AL", "EN", "ES", "ET", "AN", "CS", "NSM", "BN", "B", "S", "WS", "ON",
         "LRE", "LRO", "RLE", "RLO", "PDF", "LRI", "RLI", "FSI", "PDI"]
LONG_NAMES = {
    "Left_To_Right": "L", "Right_To_Left": "R", "Arabic_Letter": "AL", "European_Number": "EN",
    "European_Separator": "ES", "European_Terminator": "ET", "Arabic_Number": "AN",
    "Common_Separator": "CS", "Nonspacing_Mark": "NSM", "Boundary_Neutral": "BN",
    "Paragraph_Separator": "B", "Segment_Separator": "S", "White_Space": "WS", "Other_Neutral": "ON",
    "Left_To_Right_Embedding": "LRE", "Left_To_Right_Override": "LRO", "Right_To_Left_Embedding": "RLE",
    "Right_To_Left_Override": "RLO", "Pop_Directional_Format": "PDF", "Left_To_Right_Isolate": "LRI",
    "Right_To_Left_Isolate": "RLI", "First_Strong_Isolate": "FSI", "Pop_Directional_Isolate": "PDI",
}
LINE = re.compile(r"^(?:# @missing: )?([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+)")


def classes(data):
    """The class of each character: the defaults of blocks first, then what is listed."""
    found = bytearray(LAST + 1)  # 0 is L
    defaults, listed = [], []
    for line in data.splitlines():
        match = LINE.match(line)
        if match:
            first, last, name = match.groups()
            entry = (int(first, 16), int(last or first, 16), NAMES.index(LONG_NAMES.get(name, name)))
            (defaults if line.startswith("#") else listed).append(entry)
    for first, last, value in defaults + listed:
        found[first:last + 1] = bytes([value]) * (last - first + 1)
    return found


def ranges(found):
    start = 0
    for code in range(1, LAST + 2):
        if code > LAST or found[code] != found[start]:
            if found[start] != 0:
                yield start, code - 1, NAMES[found[start]]
            start = code


def main(data, output):
    rows = [f"    {{0x{first:04X}, 0x{last:04X}, BidiClass::{name}}},"
            for first, last, name in ranges(classes(Path(data).read_text(encoding="utf-8")))]
    write_table(output, rows)


if __name__ == "__main__":
    main(*sys.argv[1:])
