"""Reads a song's ABC file: its header, and the text of each hand."""
import re
from dataclasses import dataclass
from fractions import Fraction

HANDS = ("R", "L")
REQUIRED_FIELDS = "XTCMLQK"


class SongError(Exception):
    """A mistake in a song's source, worded for its writer."""


@dataclass
class Source:
    fields: dict  # header letter -> text
    entry: dict  # catalogue values that differ from the defaults, as written
    hands: dict  # "R" or "L" -> its music

    @property
    def units_per_bar(self):
        return Fraction(self.fields["M"]) / Fraction(self.fields["L"])

    @property
    def quarters_per_minute(self):
        beat, count = self.fields["Q"].split("=")
        return float(4 * Fraction(beat) * int(count))


def read_source(path):
    source, hand = Source({}, {}, dict.fromkeys(HANDS, "")), None
    for line in path.read_text(encoding="utf-8").splitlines():
        if value := re.fullmatch(r"%%entry (\w+) (.+)", line):
            source.entry[value[1]] = value[2]
        elif voice := re.match(r"V: *(\w+)", line):
            hand = voice[1]
            if hand not in HANDS:
                raise SongError(f"the voices are V:R and V:L, not V:{hand}")
        elif hand:
            source.hands[hand] += " " + line.partition("%")[0]
        elif field := re.fullmatch(r"([A-Z]): *(.*)", line):
            source.fields[field[1]] = field[2].strip()
    _check_header(source.fields)
    return source


def _check_header(fields):
    forms = {"X": r"\d+", "M": r"\d+/\d+", "L": r"1/\d+", "Q": r"\d+/\d+=\d+"}
    for letter in REQUIRED_FIELDS:
        if not re.fullmatch(forms.get(letter, ".+"), fields.get(letter, "")):
            raise SongError(f"the header's {letter}: line is missing or malformed")
