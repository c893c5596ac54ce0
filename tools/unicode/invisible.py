"""Writes the characters that draw nothing as a C++ table of ranges: invisible.py PROPERTIES CATEGORIES OUTPUT.

PROPERTIES is the character database's derived list of core properties, CATEGORIES its derived list of
general categories. A character draws nothing when it is to be ignored where it cannot be shown (marks of
direction, joiners, a byte-order mark, a soft hyphen, variation selectors) or is a control character.
The tab and the line break are left out: the layout makes a blank of one and a new line of the other.
"""

import re
import sys
from pathlib import Path

from table_file import write_table

LINE = re.compile(r"^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+)")
KEPT = {0x09, 0x0A}


def listed(text, name):
    for line in text.splitlines():
        match = LINE.match(line)
        if match and match.group(3) == name:
            first, last = int(match.group(1), 16), int(match.group(2) or match.group(1), 16)
            yield from range(first, last + 1)


def ranges(characters):
    start = previous = None
    for code in sorted(characters):
        if previous is not None and code == previous + 1:
            previous = code
            continue
        if start is not None:
            yield start, previous
        start = previous = code
    if start is not None:
        yield start, previous


def main(properties, categories, output):
    invisible = set(listed(Path(properties).read_text(encoding="utf-8"), "Default_Ignorable_Code_Point"))
    invisible |= set(listed(Path(categories).read_text(encoding="utf-8"), "Cc"))
    rows = [f"    {{0x{first:04X}, 0x{last:04X}}}," for first, last in ranges(invisible - KEPT)]
    write_table(output, rows)


if __name__ == "__main__":
    main(*sys.argv[1:])
