"""Bakes assets/fonts/: four renamed subsets of open fonts that share one em and one line height.

Besides what the locales use, the Japanese subset holds the kana and the first level of JIS X 0208's kanji, and the
Korean one the 2,350 syllables of KS X 1001 and the jamo that a keyboard shows while it composes, so that the debug
console shows what a player types. A translation may use a kanji or syllable beyond these: bake again after changing
one.
"""

import json
import re
import sys
from dataclasses import dataclass
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

from embolden import embolden
from kerning import kern_table

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SYSTEM_FONTS = Path("/usr/share/fonts")

EM = 1000
# Capitals are 730 high, so a line centred in a box has its capitals centred too.
ASCENT, DESCENT = 965, -235
FIXED_TIMESTAMP = 3_800_000_000

LANGUAGE_NAMES = "English Deutsch Español Italiano Suomi Français Português Русский 日本語 한국어"

# Non-breaking characters that the source lacks, and the ones that look the same.
STAND_INS = {"\u202f": " ", "\u2011": "-"}


def span(first, last):
    return "".join(map(chr, range(first, last + 1)))


def rows_of(codec, first_row, last_row):
    """The characters of these rows of a two-byte EUC code; a level's last row may stop short."""
    characters = ""
    for row in range(first_row, last_row + 1):
        for column in range(0xA1, 0xFF):
            try:
                characters += bytes((row, column)).decode(codec)
            except UnicodeDecodeError:
                pass
    return characters


@dataclass
class Subset:
    """One font of the fallback chain."""

    name: str
    source: str
    package: str
    characters: str
    scale: float = 1.0
    kerned: bool = False
    # What each side of a stroke gains, in units of our em.
    added_weight: int = 0


MPLUS = "opentype/mplus/Mplus1-Black.otf"
CHAIN = [
    Subset("latin", MPLUS, "fonts-mplus", kerned=True,
           characters=span(0x20, 0x7E) + span(0xA0, 0xAC) + span(0xAE, 0xFF)
           + "ŒœŠšŽžŸẞ−≠≤≥…–—€₽₩•„“”‚‘’‹›™←→\u202f\u2011"),
    Subset("cyrillic", "truetype/open-sans/OpenSans-ExtraBold.ttf", "fonts-open-sans", scale=1.02,
           characters=span(0x410, 0x44F) + "Ёё№"),
    Subset("japanese", MPLUS.replace("Black", "ExtraBold"), "fonts-mplus",
           characters=span(0x3041, 0x3093) + span(0x30A1, 0x30F6) + span(0xFF10, 0xFF19)
           + "\u3000、。々「」『』【】〜・ー！？（）：＋－＝／％～" + rows_of("euc_jp", 0xB0, 0xCF)),
    Subset("korean", "truetype/nanum/NanumSquareRoundEB.ttf", "fonts-nanum-extra", scale=1.04, added_weight=14,
           characters=rows_of("euc_kr", 0xB0, 0xC8) + span(0x3131, 0x318E)),
]


def characters_in_use():
    text = LANGUAGE_NAMES
    for locale in sorted((ASSETS / "i18n").glob("*.json")):
        text += json.dumps(json.loads(locale.read_text(encoding="utf-8")), ensure_ascii=False)
    return set(text)


def redraw(glyphs, glyph_name, scale, is_postscript, added_weight=0):
    """Returns the glyph as TrueType outlines on our em, and its advance."""
    recording = DecomposingRecordingPen(glyphs)
    glyphs[glyph_name].draw(recording)
    pen = TTGlyphPen(None)
    curves = Cu2QuPen(pen, max_err=0.7, reverse_direction=is_postscript)
    recording.replay(TransformPen(curves, (scale, 0, 0, scale, added_weight, 0)))
    glyph = pen.glyph()
    if added_weight:
        embolden(glyph, added_weight)
    return glyph, round(glyphs[glyph_name].width * scale) + 2 * added_weight


def assemble(family, notice, drawn, character_map):
    builder = FontBuilder(EM, isTTF=True)
    builder.updateHead(created=FIXED_TIMESTAMP, modified=FIXED_TIMESTAMP)
    builder.font.recalcTimestamp = False
    builder.setupGlyphOrder(list(drawn))
    builder.setupCharacterMap(character_map)
    builder.setupGlyf({name: glyph for name, (glyph, _) in drawn.items()})
    builder.setupHorizontalMetrics(
        {name: (advance, getattr(glyph, "xMin", 0)) for name, (glyph, advance) in drawn.items()})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT)
    builder.setupNameTable({"familyName": family, "styleName": "Regular", "copyright": notice})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=DESCENT, usWinAscent=ASCENT, usWinDescent=-DESCENT,
                     usWeightClass=800, fsType=0)
    builder.setupPost(keepGlyphNames=False)
    return builder.font


def bake(subset, wanted):
    """Writes the subset with as many of the wanted characters as its source has, and returns those."""
    source = TTFont(SYSTEM_FONTS / subset.source)
    glyphs, source_map = source.getGlyphSet(), source.getBestCmap()
    scale = subset.scale * EM / source["head"].unitsPerEm
    is_postscript = "CFF " in source

    drawn = {".notdef": redraw(glyphs, ".notdef", scale, is_postscript)}
    character_map, new_names = {}, {}
    for character in sorted(wanted):
        base = STAND_INS.get(character, character)
        if ord(base) not in source_map:
            continue
        name = f"u{ord(character):04X}"
        drawn[name] = redraw(glyphs, source_map[ord(base)], scale, is_postscript, subset.added_weight)
        character_map[ord(character)] = name
        new_names.setdefault(source_map[ord(base)], name)

    font = assemble(f"Quorvale {subset.name.title()}", source["name"].getDebugName(0), drawn, character_map)
    if subset.kerned:
        font["kern"] = kern_table(source, new_names, scale)
    font.save(ASSETS / "fonts" / f"{subset.name}.ttf")
    return set(map(chr, character_map))


def write_licence(subset):
    licence = Path("/usr/share/doc", subset.package, "copyright").read_text(encoding="utf-8")
    for referenced in re.findall(r"/usr/share/common-licenses/Apache[\d.-]+\d", licence):
        licence += "\n" + Path(referenced).read_text(encoding="utf-8")
    changes = "renamed, rescaled" + (", emboldened" if subset.added_weight else "")
    heading = f"{subset.name}.ttf is a {changes} subset of {Path(subset.source).stem}.\n\n"
    (ASSETS / "fonts" / f"{subset.name}.LICENSE.txt").write_text(heading + licence, encoding="utf-8")


def main():
    (ASSETS / "fonts").mkdir(parents=True, exist_ok=True)
    missing = characters_in_use() | {character for subset in CHAIN for character in subset.characters}
    for subset in CHAIN:
        # The Latin font's source also has kana and kanji, which belong further down the chain.
        wanted = {c for c in missing if subset.name != "latin" or ord(c) < 0x3000}
        missing -= bake(subset, wanted)
        write_licence(subset)
    if missing:
        sys.exit("No font has these characters: " + ", ".join(f"{c} (U+{ord(c):04X})" for c in sorted(missing)))


if __name__ == "__main__":
    main()
