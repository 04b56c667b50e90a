"""Where the areas lie. A tile is a (column, row) pair; a step along a row is two columns, and rows run south."""

from math import sqrt

from mathutils import Vector
from scenery.prop import polar

CHART = """
      C C
     C C C
    P C C V
   P P P V V
  P P P V V V
   M M   K K
  M M M K K K
   M F   K D
  F F F D D D
   F F W D D
    F W W W
     W W B B
      B B B
   H H H B
    H H
     H H
"""
LETTERS = {
    "harbour": "H",
    "beach": "B",
    "hills": "W",
    "forest": "F",
    "marsh": "M",
    "dunes": "D",
    "canyon": "K",
    "peaks": "P",
    "volcano": "V",
    "citadel": "C",
}
OFFSHORE = {"reef": [(13, 13), (12, 14), (14, 14), (13, 15)], "skyisle": [(0, 0), (-1, 1), (1, 1)]}
MIDDLE = (7, 7.5)
TILE_WIDTH = sqrt(3)
ROW_DEPTH = 1.5
STEPS = ((2, 0), (1, -1), (-1, -1), (-2, 0), (-1, 1), (1, 1))  # To the neighbours, anticlockwise from the east.

TILES = {
    **{
        name: [
            (column, row)
            for row, line in enumerate(CHART.strip("\n").splitlines())
            for column, letter in enumerate(line)
            if letter == wanted
        ]
        for name, wanted in LETTERS.items()
    },
    **OFFSHORE,
}


def place(tile):
    return Vector(((tile[0] - MIDDLE[0]) * TILE_WIDTH / 2, (MIDDLE[1] - tile[1]) * ROW_DEPTH, 0))


def centre(tiles):
    mean = sum((place(tile) for tile in tiles), Vector()) / len(tiles)
    return Vector((round(mean.x, 1), round(mean.y, 1), 0))


def neighbour(tile, side):
    return tile[0] + STEPS[side % 6][0], tile[1] + STEPS[side % 6][1]


def border(tiles, outset):
    """(start, end) of each edge round the tiles, anticlockwise, moved outwards by `outset`."""
    mitre = outset * 2 / sqrt(3)

    def corner(tile, side, towards):
        """The next edge belongs to another tile where the border turns inwards."""
        angle = 60 * side + 30 * towards
        turns_inwards = neighbour(tile, side + towards) in tiles
        return place(tile) + polar(1, angle) + polar(mitre, angle - 60 * towards * turns_inwards)

    return [
        (corner(tile, side, -1), corner(tile, side, 1))
        for tile in tiles
        for side in range(6)
        if neighbour(tile, side) not in tiles
    ]


def ribbon(model, tiles, profile, paint, **options):
    """Sweeps (outset, height) pairs, listed from outside to inside, along the border of the tiles."""
    for edges in zip(*(border(tiles, outset) for outset, _ in profile)):
        points = [end + Vector((0, 0, height)) for edge, (_, height) in zip(edges, profile) for end in edge]
        model.mesh(points, [(i, i + 1, i + 3, i + 2) for i in range(0, len(points) - 2, 2)], paint, **options)
