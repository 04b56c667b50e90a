"""Bakes the world map: a model for each area, and the sea.

usage: art/bake island [-- --sheets]
"""

import sys

from kit import contact_sheet, export_glb

from areas import AREAS
from preview import map_picture
from sea import sea


def main(words):
    areas = [furnish() for furnish in AREAS]
    water = sea(areas)
    for model in (water, *(area.build() for area in areas)):
        export_glb(model, "island")
    if "--sheets" in words:
        contact_sheet(
            "island",
            {
                "early": map_picture(
                    water, areas, ["conquered", "explored", "selected", "visible", "hidden", "visible"], (0, -5)
                ),
                "explored": map_picture(water, areas, ["explored"] * 10, (0, -3)),
                "conquered": map_picture(water, areas, ["conquered"] * 10, (0, 5)),
            },
        )


main(sys.argv[1:])
