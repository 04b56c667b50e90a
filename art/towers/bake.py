"""Bakes the towers, their ground and their backdrops.

usage: art/bake towers [-- [--sheets] [THEME...]]
"""

import sys

from kit import contact_sheet, export_glb

from backdrop import backdrop
from floor import floor, highlight
from ground import base, fireplace, ground
from plan import WIDTHS
from preview import tower_picture
from roof import roof
from themes import THEMES


def main(words):
    themes = [THEMES[name]() for name in [word for word in words if word != "--sheets"] or THEMES]
    models = [fireplace(), *(highlight(width) for width in WIDTHS)]
    for theme in themes:
        models += [ground(theme), backdrop(theme)]
        models += [build(theme, width) for build in (floor, roof, base) for width in WIDTHS]
    for model in models:
        export_glb(model, "towers")
    if "--sheets" in words:
        by_name = {model.name: model for model in models}
        pictures = {theme.name: tower_picture(theme, by_name, 4 - index % 3) for index, theme in enumerate(themes)}
        contact_sheet("tower_themes", pictures, columns=5)
        contact_sheet("tower_large", {themes[0].name: tower_picture(themes[0], by_name, 4, size=(720, 1560))})
        pictures = {
            f"{width} wide": tower_picture(themes[0], by_name, width, yaw=14 + (width - 1) * 45) for width in WIDTHS
        }
        contact_sheet("tower_widths", pictures, columns=5)


main(sys.argv[1:])
