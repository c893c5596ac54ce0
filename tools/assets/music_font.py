"""Builds the notation font from the published music font: music_font.py SOURCE_FOLDER OUTPUT.

The sheet draws each symbol as one character, left-aligned and vertically centred on a point that
the engraver computes in staff steps. So every glyph is moved here to where the engraver expects its
ink: a note head three steps below its point, a G clef one line below, an F clef one line above.
The font is drawn at 70 units to the em with a staff space of 22, which makes 88 to the source's em.
"""

import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.transform import Transform
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

UNITS_PER_EM = 1000
DRAWN_SIZE = 70  # the size at which the sheet draws the font
SOURCE_EM = 88  # what the source's em becomes, in drawn units: four staff spaces of 22
# Equal ascent and descent put the baseline at the middle of the line, where centred text is anchored.
HALF_LINE = 500

# Our code point, the source's symbol, how far its origin lies below the anchor (drawn units), its
# left bearing and its advance (drawn units; None: the ink's width plus the bearing on both sides),
# and an extra scale.
BLACK_HEAD = dict(below=33, bearing=5, advance=35)
SIGN = dict(below=33, bearing=3, advance=29)
SYMBOLS = {
    # The brace spans two staves of the sheet, 12 line distances apart, and is centred 16 below its anchor.
    0xD114: ("brace", dict(below=16 + 175.5, bearing=0, advance=None, scale=4.0)),
    0xD11E: ("gClef", dict(below=22, bearing=2, advance=None)),
    0xD122: ("fClef", dict(below=-22, bearing=2, advance=None)),
    0xD12F: ("accidentalSharp", SIGN),
    0xD12A: ("accidentalFlat", SIGN),
    0xD12D: ("accidentalNatural", SIGN),
    0xD16B: ("augmentationDot", dict(below=33, bearing=2, advance=None)),
    0xD138: ("restDoubleWhole", dict(below=22, bearing=3, advance=None)),
    0xD139: ("restWhole", dict(below=0, bearing=3, advance=None)),
    0xD13A: ("restHalf", dict(below=22, bearing=3, advance=None)),
    0xD13B: ("restQuarter", dict(below=0, bearing=3, advance=None)),
    0xD13C: ("rest8th", dict(below=0, bearing=3, advance=None)),
    0xD13D: ("rest16th", dict(below=-11, bearing=3, advance=None)),
    0xD13E: ("rest32nd", dict(below=0, bearing=3, advance=None)),
    0xD13F: ("rest64th", dict(below=-11, bearing=3, advance=None)),
    0xD140: ("rest128th", dict(below=-22, bearing=3, advance=None)),
    0xD15A: ("noteheadDoubleWhole", dict(below=33, bearing=2, advance=None)),
    0xD15B: ("noteheadWhole", dict(below=33, bearing=2, advance=None)),
    0xD155: ("noteheadHalf", BLACK_HEAD),
    0xD156: ("noteheadBlack", BLACK_HEAD),
}
# Flags hang from the end of the stem: two steps below the anchor of a down stem's flag, three
# above that of an up stem's, where the engraver ends a stem of one octave.
for number, value in enumerate(["8th", "16th", "32nd", "64th", "128th"]):
    SYMBOLS[0xD16C + number] = (f"flag{value}Up", dict(below=-33, bearing=0, advance=None))
    SYMBOLS[0xD171 + number] = (f"flag{value}Down", dict(below=22, bearing=0, advance=None))
for digit in range(10):
    SYMBOLS[0xD1D0 + digit] = (f"timeSig{digit}", dict(below=22, bearing=2, advance=None))

CODE_POINTS = {  # the source's own code points of the symbols used
    "brace": 0xE000, "gClef": 0xE050, "fClef": 0xE062, "accidentalFlat": 0xE260,
    "accidentalNatural": 0xE261, "accidentalSharp": 0xE262, "augmentationDot": 0xE1E7,
    "restDoubleWhole": 0xE4E2, "restWhole": 0xE4E3, "restHalf": 0xE4E4, "restQuarter": 0xE4E5,
    "rest8th": 0xE4E6, "rest16th": 0xE4E7, "rest32nd": 0xE4E8, "rest64th": 0xE4E9, "rest128th": 0xE4EA,
    "noteheadDoubleWhole": 0xE0A0, "noteheadWhole": 0xE0A2, "noteheadHalf": 0xE0A3,
    "noteheadBlack": 0xE0A4,
    **{f"flag{v}Up": 0xE240 + 2 * i for i, v in enumerate(["8th", "16th", "32nd", "64th", "128th"])},
    **{f"flag{v}Down": 0xE241 + 2 * i for i, v in enumerate(["8th", "16th", "32nd", "64th", "128th"])},
    **{f"timeSig{d}": 0xE080 + d for d in range(10)},
}

NOTICE = ("Derived from Bravura, copyright Steinberg Media Technologies GmbH. "
          "SIL Open Font License 1.1.")


def units(drawn):
    return drawn * UNITS_PER_EM / DRAWN_SIZE


def glyph(source, name, place):
    glyphs = source.getGlyphSet()
    source_name = source.getBestCmap()[CODE_POINTS[name]]
    to_drawn = SOURCE_EM / DRAWN_SIZE * UNITS_PER_EM / source["head"].unitsPerEm * place.get("scale", 1)
    bounds = BoundsPen(glyphs)
    glyphs[source_name].draw(bounds)
    left = bounds.bounds[0] if bounds.bounds else 0
    fit = (Transform().translate(units(place["bearing"]), -units(place["below"]))
           .scale(to_drawn).translate(-left, 0))
    pen = TTGlyphPen(None)
    glyphs[source_name].draw(TransformPen(Cu2QuPen(pen, max_err=1, reverse_direction=True), fit))
    outline = pen.glyph()
    ink = (bounds.bounds[2] - left) * to_drawn if bounds.bounds else 0
    advance = units(place["advance"]) if place["advance"] else ink + 2 * units(place["bearing"])
    return outline, round(advance)


def main(folder, output):
    source = TTFont(Path(folder) / "bravura.otf")
    empty = TTGlyphPen(None).glyph()
    glyphs = {None: (empty, units(20))}
    for code, (name, place) in SYMBOLS.items():
        glyphs[code] = glyph(source, name, place)

    names = {code: ".notdef" if code is None else f"uni{code:04X}" for code in glyphs}
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(list(names.values()))
    builder.setupCharacterMap({code: name for code, name in names.items() if code is not None})
    builder.setupGlyf({names[code]: outline for code, (outline, _) in glyphs.items()})
    builder.setupHorizontalMetrics({names[code]: (round(advance), getattr(outline, "xMin", 0))
                                    for code, (outline, advance) in glyphs.items()})
    builder.setupHorizontalHeader(ascent=HALF_LINE, descent=-HALF_LINE)
    # fsType 0: installable, as the published font is (the builder's default forbids editing).
    builder.setupOS2(sTypoAscender=HALF_LINE, sTypoDescender=-HALF_LINE, usWinAscent=HALF_LINE,
                     usWinDescent=HALF_LINE, fsType=0)
    builder.setupNameTable({"familyName": "Quorvel Notation", "styleName": "Regular", "copyright": NOTICE})
    builder.setupPost(keepGlyphNames=False)
    Path(output).parent.mkdir(parents=True, exist_ok=True)
    builder.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
