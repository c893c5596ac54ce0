"""Builds one text font from several Noto Sans faces: fonts.py KIND NOTO_FOLDER OUTPUT.

The game orders and shapes its texts itself and draws one character after another, so a font needs
only outlines, advances and a character map. Layout tables and hinting are left behind, but for where
each mark (an accent, a vowel point) sits on each letter: those places are kept in a small table of
our own, MARKS_TABLE.
"""

import struct
import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.transform import Identity, Transform
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

UNITS_PER_EM = 1000
# A line of 1.2 em that has the capitals in its middle, so that centred labels look centred.
ASCENT, DESCENT = 955, 245

# Inclusive ranges of code points, by the face that supplies them.
REPERTOIRE = {
    "NotoSans": [
        (0x0020, 0x007E), (0x00A0, 0x024F), (0x0259, 0x0259), (0x02B9, 0x02DD),  # Latin
        (0x0300, 0x036F), (0x1E00, 0x1EFF),  # accents typed as marks, and letters with them
        (0x0370, 0x03CE),  # Greek
        (0x0400, 0x04FF),  # Cyrillic
        (0x2010, 0x2027), (0x202F, 0x203A), (0x20AC, 0x20AC), (0x2116, 0x2116), (0x2122, 0x2122),
        (0x2212, 0x2212), (0xFFFD, 0xFFFD),
    ],
    "NotoSansSymbols": [(0x2192, 0x2192)],  # an arrow
    "NotoSansHebrew": [(0x0591, 0x05C7), (0x05D0, 0x05F4)],  # with the points
    "NotoSansArabic": [(0x060C, 0x060C), (0x061B, 0x065F), (0x0660, 0x066D), (0x0670, 0x0670), (0x067E, 0x067E),
                       (0x0686, 0x0686), (0x06A4, 0x06A4), (0x06AF, 0x06AF), (0x06F0, 0x06F9),  # Persian digits
                       (0xFE80, 0xFEFC)],
}

FLAT, NATURAL, SHARP = 0x266D, 0x266E, 0x266F
# Note names spell their accidentals with these three fractions.
NOTE_NAME_SIGNS = {ord("½"): SHARP, ord("¾"): FLAT, ord("¼"): NATURAL}
# A sign stands a little taller than the capital before it, and close to it.
SIGN_BOTTOM, SIGN_TOP, SIGN_BEARING = -40, 780, 35

# The places of marks: a count of marks and one of letters, then for each mark its character, its kind
# and the point of it that goes on a letter, then for each letter and kind of mark the point that takes
# it. Whole numbers, big-endian: I H h h; points in font units, y up.
MARKS_TABLE = "MRKP"
MARK_PLACE = ">IHhh"

NOTICE = "Derived from Noto Sans, copyright The Noto Project Authors. SIL Open Font License 1.1."


class Face:
    """One source font."""

    def __init__(self, path):
        font = TTFont(path, lazy=True)
        self.names = font.getBestCmap()
        self.glyphs = font.getGlyphSet()
        self.marks, self.letters, self.kinds = mark_places(font)

    def outline(self, name, transform=Identity):
        recording = DecomposingRecordingPen(self.glyphs)
        self.glyphs[name].draw(recording)
        pen = TTGlyphPen(None)
        recording.replay(TransformPen(pen, transform))
        return pen.glyph()

    def glyph(self, name):
        """The outline and the advance of a glyph."""
        return self.outline(name), self.glyphs[name].width

    def sign(self, code):
        """The outline and the advance of an accidental, fitted to the capitals."""
        name = self.names[code]
        pen = BoundsPen(self.glyphs)
        self.glyphs[name].draw(pen)
        left, bottom, right, top = pen.bounds
        scale = (SIGN_TOP - SIGN_BOTTOM) / (top - bottom)
        fit = Transform().translate(SIGN_BEARING, SIGN_BOTTOM).scale(scale).translate(-left, -bottom)
        return self.outline(name, fit), round((right - left) * scale) + 2 * SIGN_BEARING


def mark_places(font):
    """Where each mark glyph and each letter glyph meet, by kind of mark: the face's mark-to-letter
    positioning, with a kind numbered by its subtable and class."""
    marks, letters, kinds = {}, {}, 0
    if "GPOS" not in font:
        return marks, letters, kinds
    for lookup in font["GPOS"].table.LookupList.Lookup:
        tables = lookup.SubTable
        if lookup.LookupType == 9:
            tables = [table.ExtSubTable for table in tables]
        for table in tables:
            if getattr(table, "LookupType", lookup.LookupType) != 4:
                continue
            kind, kinds = kinds, kinds + table.ClassCount
            for name, record in zip(table.MarkCoverage.glyphs, table.MarkArray.MarkRecord):
                anchor = record.MarkAnchor
                marks.setdefault(name, (kind + record.Class, anchor.XCoordinate, anchor.YCoordinate))
            for name, record in zip(table.BaseCoverage.glyphs, table.BaseArray.BaseRecord):
                for mark_class, anchor in enumerate(record.BaseAnchor):
                    if anchor is not None:
                        letters.setdefault(name, {})[kind + mark_class] = (anchor.XCoordinate, anchor.YCoordinate)
    return marks, letters, kinds


def collect(folder, weight, signs):
    """Maps each code point of the font to its outline and advance; None is the missing-glyph box. Also
    gives the places of marks by code point, kinds numbered apart for each face."""
    glyphs = {None: Face(folder / f"NotoSans-{weight}.ttf").glyph(".notdef")}
    marks, letters, kinds = {}, {}, 0
    for family, ranges in REPERTOIRE.items():
        face = Face(folder / f"{family}-{weight}.ttf")
        for first, last in ranges:
            for code in range(first, last + 1):
                if code in face.names:
                    name = face.names[code]
                    glyphs[code] = face.glyph(name)
                    if name in face.marks:
                        kind, x, y = face.marks[name]
                        marks[code] = (kinds + kind, x, y)
                    for kind, (x, y) in face.letters.get(name, {}).items():
                        letters[(code, kinds + kind)] = (x, y)
        kinds += face.kinds
    symbols = Face(folder / f"NotoSansSymbols-{weight}.ttf")
    for code, sign in ({FLAT: FLAT, NATURAL: NATURAL, SHARP: SHARP} | signs).items():
        glyphs[code] = symbols.sign(sign)
    return glyphs, marks, letters


def marks_table(marks, letters):
    table = struct.pack(">HH", len(marks), len(letters))
    for code, place in sorted(marks.items()):
        table += struct.pack(MARK_PLACE, code, *place)
    for (code, kind), place in sorted(letters.items()):
        table += struct.pack(MARK_PLACE, code, kind, *place)
    return table


def write(collected, family, weight, path):
    glyphs, marks, letters = collected
    names = {code: ".notdef" if code is None else f"uni{code:04X}" for code in glyphs}
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(list(names.values()))
    builder.setupCharacterMap({code: name for code, name in names.items() if code is not None})
    builder.setupGlyf({names[code]: outline for code, (outline, _) in glyphs.items()})
    builder.setupHorizontalMetrics({names[code]: (advance, getattr(outline, "xMin", 0))
                                    for code, (outline, advance) in glyphs.items()})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    # fsType 0: installable, as the faces it is made from are (the builder's default forbids editing).
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT,
                     fsType=0)
    builder.setupNameTable({"familyName": family, "styleName": weight, "copyright": NOTICE})
    builder.setupPost(keepGlyphNames=False)
    builder.font[MARKS_TABLE] = newTable(MARKS_TABLE)
    builder.font[MARKS_TABLE].data = marks_table(marks, letters)
    path.parent.mkdir(parents=True, exist_ok=True)
    builder.save(path)


def main(kind, folder, output):
    family, weight, signs = {
        "regular": ("Quorvel Text", "Regular", {}),
        "bold": ("Quorvel Text", "Bold", {}),
        "note-names": ("Quorvel Note Names", "Bold", NOTE_NAME_SIGNS),
    }[kind]
    write(collect(Path(folder), weight, signs), family, weight, Path(output))


if __name__ == "__main__":
    main(*sys.argv[1:])
