"""Letters as outlines from the game's own font, so that baking does not depend on the fonts of the machine."""

from functools import cache
from pathlib import Path

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

CAPITAL_HEIGHT = 0.73


@cache
def font():
    return TTFont(Path(__file__).resolve().parents[2] / "assets/fonts/latin.ttf")


def letter(character, size):
    """Path data of the character, centred on the origin as a capital would be, and its advance."""
    glyphs = font().getGlyphSet()
    glyph = glyphs[font().getBestCmap()[ord(character)]]
    scale = size / font()["head"].unitsPerEm
    advance = glyph.width * scale
    pen = SVGPathPen(glyphs)
    glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, -advance / 2, size * CAPITAL_HEIGHT / 2)))
    return pen.getCommands(), advance
