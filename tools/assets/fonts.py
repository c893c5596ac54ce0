"""Builds one text font from several Noto Sans faces: fonts.py KIND NOTO_FOLDER OUTPUT.

The game orders and shapes its texts itself and draws one character after another, so a font needs
only outlines, advances and a character map. Layout tables and hinting are left behind.
"""

import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.transform import Identity, Transform
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

UNITS_PER_EM = 1000
# A line of 1.2 em that has the capitals in its middle, so that centred labels look centred.
ASCENT, DESCENT = 955, 245

# Inclusive ranges of code points, by the face that supplies them.
REPERTOIRE = {
    "NotoSans": [
        (0x0020, 0x007E), (0x00A0, 0x024F), (0x0259, 0x0259), (0x02B9, 0x02DD),  # Latin
        (0x1E00, 0x1EFF),
        (0x0370, 0x03CE),  # Greek
        (0x0400, 0x04FF),  # Cyrillic
        (0x2010, 0x2027), (0x202F, 0x203A), (0x20AC, 0x20AC), (0x2116, 0x2116), (0x2122, 0x2122),
        (0x2212, 0x2212), (0xFFFD, 0xFFFD),
    ],
    "NotoSansSymbols": [(0x2192, 0x2192)],  # an arrow
    "NotoSansHebrew": [(0x05BE, 0x05BE), (0x05D0, 0x05F4)],
    "NotoSansArabic": [(0x060C, 0x060C), (0x061B, 0x064A), (0x0660, 0x066D), (0x067E, 0x067E),
                       (0x0686, 0x0686), (0x06A4, 0x06A4), (0x06AF, 0x06AF), (0xFE80, 0xFEFC)],
}

FLAT, NATURAL, SHARP = 0x266D, 0x266E, 0x266F
# Note names spell their accidentals with these three fractions.
NOTE_NAME_SIGNS = {ord("½"): SHARP, ord("¾"): FLAT, ord("¼"): NATURAL}
# A sign stands a little taller than the capital before it, and close to it.
SIGN_BOTTOM, SIGN_TOP, SIGN_BEARING = -40, 780, 35

NOTICE = "Derived from Noto Sans, copyright The Noto Project Authors. SIL Open Font License 1.1."


class Face:
    """One source font."""

    def __init__(self, path):
        font = TTFont(path, lazy=True)
        self.names = font.getBestCmap()
        self.glyphs = font.getGlyphSet()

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


def collect(folder, weight, signs):
    """Maps each code point of the font to its outline and advance; None is the missing-glyph box."""
    glyphs = {None: Face(folder / f"NotoSans-{weight}.ttf").glyph(".notdef")}
    for family, ranges in REPERTOIRE.items():
        face = Face(folder / f"{family}-{weight}.ttf")
        for first, last in ranges:
            for code in range(first, last + 1):
                if code in face.names:
                    glyphs[code] = face.glyph(face.names[code])
    symbols = Face(folder / f"NotoSansSymbols-{weight}.ttf")
    for code, sign in ({FLAT: FLAT, NATURAL: NATURAL, SHARP: SHARP} | signs).items():
        glyphs[code] = symbols.sign(sign)
    return glyphs


def write(glyphs, family, weight, path):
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
