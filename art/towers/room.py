"""The inside of a room. Its origin is on the boards, midway between the two pillars; it opens towards -y."""

from math import atan2, degrees

from kit import gradient, mix, palette, ramp, shade
from kit.geometry import transform
from mathutils import Vector
from scenery import things
from scenery.prop import drop_hidden, part, views

from masonry import painted_bricks
from plan import ROOM_HEIGHT

DEPTH = 0.9
BACK_HALF_WIDTH = 1.08
FRONT_HALF_WIDTH = 1.84
BOARDS_REACH = 0.2
TORCH = Vector((-0.72, DEPTH, 1.3))
HERO_POINT = (-1.22, 0, 0)
ACTOR_POINTS = ((-0.26, 0.04, 0), (0.52, 0.04, 0), (1.28, -0.02, 0))
FROM_OUTSIDE = views((-8, 10, 30), range(-75, 76, 25))
WALL_GLOW = 0.72


def _torchlight(theme, point):
    colour = ramp(list(zip((0.1, 0.65, 1.35, 2.9), theme.wall)), (point - TORCH).length)
    under_ceiling = max(0.0, point.z - 1.5) * 0.85
    at_skirting = max(0.0, 0.3 - point.z) * 0.8
    return mix(colour, shade(theme.wall[-1], 0.6), under_ceiling + at_skirting)


def _walls(model, theme):
    corners = [
        Vector(corner)
        for corner in (
            (-FRONT_HALF_WIDTH, 0.1, 0),
            (-BACK_HALF_WIDTH, DEPTH, 0),
            (BACK_HALF_WIDTH, DEPTH, 0),
            (FRONT_HALF_WIDTH, 0.1, 0),
        )
    ]
    for start, end, brightness in zip(corners, corners[1:], (0.8, 1, 0.9)):
        run = end - start
        place = (start + end) / 2, degrees(atan2(run.y, run.x))
        with model.at(*place, glow=WALL_GLOW):
            painted_bricks(
                model, run.length, ROOM_HEIGHT, lambda point: _torchlight(theme, transform(*place) @ point) * brightness
            )


def _depth_at(x):
    """How far back the boards run: to just behind the walls, and no farther, where the next room's would meet them."""
    return min(DEPTH, 1.99 - abs(x))


def _boards(model, theme):
    count = 10
    for board in range(count):
        left, right = ((edge / count * 2 - 1) * FRONT_HALF_WIDTH for edge in (board, board + 1))
        for start, end, brightness in (
            (left, right - 0.025, model.random.uniform(0.9, 1.1)),
            (right - 0.025, right, 0.55),
        ):
            points = [
                (start, -BOARDS_REACH, 0),
                (end, -BOARDS_REACH, 0),
                (end, _depth_at(end), 0),
                (start, _depth_at(start), 0),
            ]
            model.mesh(points, [range(4)], lambda point: shade(theme.boards, brightness * (0.92 - point.y * 0.5)))


def _torch(model, theme):
    with model.at(TORCH):
        model.rod((0, 0, -0.32), (0, -0.12, 0), 0.025, palette.DARK_WOOD, 0.04, sides=4)
        model.lathe((0, -0.12, -0.04), [(0.04, 0), (0.09, 0.1)], palette.IRON, 5)
        model.include(things.flame(theme.fire), (0, -0.12, 0.05), scale=1.2)


@part
def room(model, theme):
    _walls(model, theme)
    _boards(model, theme)
    _torch(model, theme)
    for _ in model.both_sides():
        model.box((1.56, 0, ROOM_HEIGHT - 0.2), (0.66, 0.13, 0.12), theme.timber, 0, turn=(0, 45, 0))


def _banner(model, theme):
    cloth = [(-0.24, 0), (-0.24, -0.7), (0, -0.88), (0.24, -0.7), (0.24, 0)]
    model.decal((0, -0.03, 0.42), cloth, gradient(shade(theme.banner, 0.65), shade(theme.banner, 0.3)))
    model.box((0, -0.04, 0.42), (0.62, 0.05, 0.05), palette.GOLD, 0)
    model.decal((0, -0.045, 0), [(-0.11, 0), (0, -0.17), (0.11, 0), (0, 0.17)], shade(palette.GOLD, 0.7))


def _shelf(model, _theme):
    model.box((0, -0.1, -0.1), (0.76, 0.2, 0.06), palette.DARK_WOOD, 0)
    for book, colour in enumerate((palette.RED, palette.BLUE, palette.GOLD, palette.GREEN)):
        height = 0.22 + 0.06 * (book % 2)
        model.box(
            (book * 0.13 - 0.22, -0.08, height / 2 - 0.07),
            (0.11, 0.15, height),
            shade(colour, 0.7),
            0,
            turn=(0, -12 * (book == 3), 0),
        )


def _shield(model, theme):
    for _ in model.both_sides():
        blade = [(-0.035, -0.45), (0.035, -0.45), (0.035, 0.4), (0, 0.5), (-0.035, 0.4)]
        model.slab((0, -0.02, 0), blade, 0.02, shade(palette.STEEL, 0.35), turn=(0, 42, 0))
    face = [(-0.2, 0.2), (-0.2, -0.05), (0, -0.27), (0.2, -0.05), (0.2, 0.2)]
    model.slab((0, -0.05, 0), face, 0.05, shade(theme.timber, 0.5))
    model.decal((0, -0.08, 0), face, shade(theme.banner, 0.4), scale=0.76)


def _grating(model, theme):
    model.arch((0, -0.02, -0.3), 0.62, 0.72, shade(theme.stone[0], 0.7))
    model.arch((0, -0.04, -0.23), 0.46, 0.58, shade(theme.wall[-1], 0.25))
    for x in (-0.12, 0, 0.12):
        model.box((x, -0.08, 0.04), (0.035, 0.03, 0.54), palette.IRON, 0)


def _chains(model, _theme):
    for x, links in ((-0.16, 5), (0.16, 4)):
        for link in range(links):
            model.lathe((x, -0.03, 0.45 - link * 0.15), [(0, -0.1), (0.05, 0), (0, 0.1)], palette.IRON, 4, link % 2 / 2)


HANGINGS = (_banner, _shelf, _shield, _grating, _chains)


def _creeper(model, leaves):
    """Hangs down the face of the right pillar."""
    uniform = model.random.uniform
    for leaf in range(13):
        spread = 0.24 * (1 - leaf / 17)
        place = (2 + uniform(-spread, spread), -0.33, ROOM_HEIGHT - 0.08 - leaf * 0.07)
        model.lathe(
            place,
            [(0.14, -0.04), (0, 0.06)],
            mix(*leaves, uniform(0.2, 1)),
            5,
            uniform(0, 1),
            caps=False,
            turn=(uniform(65, 90), 0, uniform(-15, 15)),
        )


@part
def furniture(model, theme, index, odd):
    """One of a room's two sets, for odd or even floors. It keeps to the back wall, not to be mistaken for an actor."""
    with model.at((-0.05 if odd else 0.66, DEPTH, 1.38)):
        HANGINGS[(index + 2 * odd) % len(HANGINGS)](model, theme)
    store = theme.stores[(index + odd) % len(theme.stores)]
    if odd:
        model.include(store, (-0.55, DEPTH - 0.24, 0), 12)
        model.include(store, (-0.55, DEPTH - 0.22, 0.4), -15, 0.62)
    else:
        model.include(store, (-1, DEPTH - 0.32, 0), 25, 1.1)
    if odd and theme.creeper and index % 2 == 0:
        _creeper(model, theme.creeper)
    drop_hidden(model, FROM_OUTSIDE)
