"""The measures of a tower, and the plan of a floor of each width."""

from dataclasses import dataclass
from math import atan2, degrees, radians, sqrt, tan

from mathutils import Euler, Vector

WIDTHS = (1, 2, 3, 4, 5)
FLOOR_HEIGHT = 2.4
DECK_THICKNESS = 0.3
ROOM_HEIGHT = FLOOR_HEIGHT - DECK_THICKNESS
ROOM_SIDE = 4.0  # Between the middles of a room's two pillars.
DECK_REACH = 0.36  # From the line of the pillars out to the edge of the deck.
BASE_HEIGHT = 0.35
PLAIN_LEVEL = -1.5  # The sea or the land round the first tower, whose turf is at zero.
MOST_TOWERS = 5
TOWERS_PERIOD = 12
ISLET_SCALES = {1: 0.82, 2: 0.82, 3: 0.85, 4: 0.86, 5: 1.0}


@dataclass(frozen=True)
class Side:
    """A side of a floor: turned by `turn`, it runs along x at y = -apothem. `room` is None for a blank wall."""

    turn: float
    apothem: float
    length: float
    room: object = None


def sides(width):
    """Anticlockwise from above, starting with room 0."""
    if width <= 2:
        depth = 3.2
        return [
            Side(0, depth / 2, ROOM_SIDE, 0),
            Side(90, ROOM_SIDE / 2, depth),
            Side(180, depth / 2, ROOM_SIDE, 1 if width == 2 else None),
            Side(270, ROOM_SIDE / 2, depth),
        ]
    if width == 3:
        wall = 1.3
        to_room, to_wall = (ROOM_SIDE + 2 * wall) / sqrt(12), (2 * ROOM_SIDE + wall) / sqrt(12)
        pairs = [(Side(120 * i, to_room, ROOM_SIDE, i), Side(120 * i + 60, to_wall, wall)) for i in range(3)]
        return [side for pair in pairs for side in pair]
    apothem = ROOM_SIDE / 2 / tan(radians(180 / width))
    return [Side(360 * room / width, apothem, ROOM_SIDE, room) for room in range(width)]


def corner_turn(width):
    """The angle between one side and the next."""
    return 360 / len(sides(width))


def half_length(width, side, outset=0.0):
    """Half the length of a side after every side has moved out by `outset`."""
    return side.length / 2 + outset * tan(radians(corner_turn(width) / 2))


def outline(width, outset=0.0, height=0.0):
    """The corner at the right end of each side."""
    corners = []
    for side in sides(width):
        corner = Vector((half_length(width, side, outset), -side.apothem - outset, height))
        corner.rotate(Euler((0, 0, radians(side.turn))))
        corners.append(corner)
    return corners


def bearing(point):
    return degrees(atan2(point.y, point.x))
