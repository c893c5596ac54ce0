"""Splits a hand's music into bars, plays out its repeats, and checks that every bar is full.

abc2midi only warns about some wrong bars and loses its place when repeats meet overlaid voices, so
it is handed the result of this module: whole bars, in playing order.
"""
import re
from dataclasses import dataclass
from fractions import Fraction
from itertools import zip_longest

from .source import SongError

BAR_LINE = re.compile(r"(::|:?\|[|\]:]?[12]?)")
PITCH = r"[_=^]*[A-Ga-g][,']*"
LENGTH = r"\d*/*\d*"
TOKEN = re.compile(rf"""
    \( (?P<tuplet>\d+) (?: :(?P<time>\d+) (?: :(?P<count>\d+) )? )?
  | (?: \[ (?:{PITCH}-?)+ \] | {PITCH} | [zx] ) (?P<length>{LENGTH})
  | (?P<broken>[<>])
  | !(?:p{{1,3}}|m[pf]|f{{1,3}}|ped|ped-up)! | \[Q:[^]]+\] | [-.()\s]
""", re.VERBOSE)
TUPLET_TIME = {2: 3, 3: 2, 4: 3, 6: 2}


@dataclass
class Bar:
    number: int  # as written, from 1
    layers: list  # the texts of its overlaid voices
    length: Fraction  # in unit notes
    before: str  # the bar lines on either side
    after: str


def played_bars(music, bar_length):
    """Returns the hand's bars in playing order, each a list of layers that fill it exactly."""
    written = _written_bars(music, bar_length)
    if not written:
        raise SongError("there is no music")
    played = _unfold_repeats(written)
    bars, position = [], -played[0].length % bar_length
    pieces = [_silence(position)] if position else []
    for bar in played:
        pieces.append(bar)
        position += bar.length
        if position == bar_length:
            bars.append(_join(pieces))
            pieces, position = [], 0
        elif position > bar_length or bar.after == "|":
            raise SongError(f"bar {bar.number} ({bar.layers[0].strip()}) comes to {position} units,"
                            f" not {bar_length}")
    if pieces:
        bars.append(_join(pieces + [_silence(bar_length - position)]))
    return bars


def rest(length):
    return f"z{length.numerator}/{length.denominator}"


def _silence(length):
    return Bar(0, [rest(length)], length, "", "")


def _join(pieces):
    """Makes one bar of the pieces into which a repeat sign has cut it."""
    rows = zip_longest(*(piece.layers for piece in pieces))
    return [" ".join(text or rest(piece.length) for text, piece in zip(row, pieces)) for row in rows]


def _written_bars(music, bar_length):
    parts, bars, before = BAR_LINE.split(music), [], ""
    for text, after in zip_longest(parts[::2], parts[1::2], fillvalue="|]"):
        if not text.strip():
            before += after
            continue
        number, layers = len(bars) + 1, text.split("&")
        lengths = {_duration(layer, number) for layer in layers}
        if len(lengths) > 1 or max(lengths) > bar_length:
            raise SongError(f"bar {number} ({text.strip()}) has"
                            f" {' and '.join(map(str, sorted(lengths)))} units, not {bar_length}")
        bars.append(Bar(number, layers, lengths.pop(), before, after))
        before = after
    return bars


def _unfold_repeats(written):
    played, section, in_first_ending = [], [], False
    for bar in written:
        if bar.before.endswith(":"):
            section = []
        in_first_ending |= bar.before.endswith("1")
        played.append(bar)
        if not in_first_ending:
            section.append(bar)
        if bar.after.startswith(":"):
            played += section
            section, in_first_ending = [], False
    return played


def _duration(text, number):
    lengths, at, ratio, left_in_tuplet, next_factor = [], 0, 1, 0, 1
    while at < len(text):
        token = TOKEN.match(text, at)
        if not token:
            raise SongError(f"bar {number}: cannot read '{text[at:].strip()}'")
        at = token.end()
        if token["tuplet"]:
            notes = int(token["tuplet"])
            ratio = Fraction(int(token["time"] or TUPLET_TIME.get(notes, 2)), notes)
            left_in_tuplet = int(token["count"] or notes)
        elif token["broken"] and lengths:
            factor = Fraction(3 if token["broken"] == ">" else 1, 2)
            lengths[-1] *= factor
            next_factor = 2 - factor
        elif token["length"] is not None:
            lengths.append(_note_length(token["length"]) * next_factor * (ratio if left_in_tuplet else 1))
            left_in_tuplet, next_factor = max(left_in_tuplet - 1, 0), 1
    return sum(lengths, Fraction(0))


def _note_length(text):
    top, slashes, bottom = re.fullmatch(r"(\d*)(/*)(\d*)", text).groups()
    return Fraction(int(top or 1), int(bottom or 2 ** len(slashes)))
