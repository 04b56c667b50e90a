"""A floor of a tower, with its origin at its centre, and the golden rim that marks the hero's floor."""

from kit import Model, geometry, gradient, palette, shade
from scenery.buildings import opening
from scenery.prop import drop_hidden, part, views

import plan
import room
from masonry import boss, courses, stone_paint
from plan import DECK_REACH, DECK_THICKNESS, FLOOR_HEIGHT, ROOM_HEIGHT

BOARDS_LEVEL = DECK_THICKNESS - FLOOR_HEIGHT / 2
PILLAR_STONES = 5


@part
def pillar(model, theme):
    """Stands on the boards; -y is the way out of the tower's corner."""
    height = ROOM_HEIGHT / PILLAR_STONES
    for index in range(PILLAR_STONES):
        size = 0.47 if index % 2 else 0.57
        stone = theme.odd_stone if index in (1, 4) else theme.stone
        model.box(
            (0, 0, height * (index + 0.5)),
            (size, size, height + 0.004),
            stone_paint(model, stone),
            0.06,
            turn=45 + model.random.uniform(-4, 4),
        )
    drop_hidden(model, views((0, 20), range(-120, 121, 30)))


@part
def wall(model, theme, length):
    """A blank side, with a lit window or, where it is narrow, an arrow slit."""
    for bounds in courses(length - 0.3, ROOM_HEIGHT, PILLAR_STONES, 0.75):
        stone = theme.odd_stone if model.random.random() < 0.25 else theme.stone
        boss(model, bounds, 0.06, stone_paint(model, stone))
    width = 0.7 if length > 2 else 0.2
    model.arch((0, -0.07, 0.6), width + 0.18, 1.12, theme.timber, 0.1)
    opening(model, (0, -0.125, 0.68), width, 0.95, gradient(theme.wall[1], theme.wall[0]), glow=1)
    model.box((0, -0.13, 0.58), (width + 0.32, 0.2, 0.09), theme.timber, 0)
    if length > 2:
        model.box((0, -0.13, 1.15), (0.05, 0.03, 0.95), shade(theme.timber, 0.5), 0)
        model.box((0, -0.13, 1.18), (width, 0.03, 0.05), shade(theme.timber, 0.5), 0)
    drop_hidden(model, room.FROM_OUTSIDE)


def _rim(model, width, beam, stud, swell=0.0):
    """The beam round the deck, with the ends of the joists in it."""
    profile = [(-0.05, -DECK_THICKNESS), (0, -0.24), (0, -0.05), (-0.05, swell), (-0.17, swell)]
    rings = [plan.outline(width, DECK_REACH + outset + swell, height) for outset, height in profile]
    model.mesh(*geometry.loft(rings, caps=False), beam)
    for side in plan.sides(width):
        count = round(side.length)
        with model.at(turn=side.turn), model.at((0, -side.apothem - DECK_REACH - swell, 0)):
            for joist in range(count):
                x = (joist - (count - 1) / 2) * 0.82
                boss(model, (x - 0.1 - swell, x + 0.1 + swell, -0.24, -0.06), 0.06, stud, 0.03)


def _corner_irons(model, width, metal):
    for side in plan.sides(width):
        half = plan.half_length(width, side, DECK_REACH + 0.035)
        with model.at(turn=side.turn), model.at((0, -side.apothem - DECK_REACH, 0)):
            for _ in model.both_sides():
                points = [
                    (x, y, z) for x in (half - 0.3, half) for y, z in ((-0.035, -0.28), (-0.035, 0.02), (0.2, 0.02))
                ]
                model.mesh([*points, (half - 0.3, 0.2, -0.28)], [(0, 3, 4, 1), (1, 4, 5, 2), (0, 1, 2, 6)], metal)
                model.lathe(
                    (half - 0.15, -0.035, -0.13),
                    [(0.06, 0), (0, 0.045)],
                    palette.STEEL,
                    4,
                    0,
                    caps=False,
                    turn=(90, 0, 0),
                )


def _deck(model, theme, width):
    _rim(model, width, gradient(shade(theme.timber, 0.6), shade(theme.timber, 1.1)), shade(theme.timber, 1.5))
    _corner_irons(model, width, theme.metal)
    ledge = [plan.outline(width, outset, -0.004) for outset in (DECK_REACH - 0.17, -0.3)]
    model.mesh(*geometry.loft(ledge, caps=False), shade(theme.boards, 0.8))
    underside = plan.outline(width, DECK_REACH - 0.05, -DECK_THICKNESS)[::-1]
    model.mesh(underside, [range(len(underside))], shade(theme.timber, 0.45))
    lid = plan.outline(width, 0.05, ROOM_HEIGHT - 0.002)
    model.mesh(lid, [range(len(lid))], shade(theme.timber, 0.35))


def _room(model, theme, index, at):
    name = f"Room{index}"
    with model.instance(name, room.room(theme), at):
        for odd, parity in enumerate(("Even", "Odd")):
            model.instance(f"{name}{parity}", room.furniture(theme, index, odd))
        model.marker(f"{name}Hero", room.HERO_POINT)
        for actor, point in enumerate(room.ACTOR_POINTS):
            model.marker(f"{name}Actor{actor}", point)


def floor(theme, width):
    model = Model(f"{theme.name}_floor{width}")
    model.marker("RoofPoint", (0, 0, FLOOR_HEIGHT / 2))
    with model.node("Deck", (0, 0, BOARDS_LEVEL)):
        _deck(model, theme, width)
    for index, side in enumerate(plan.sides(width)):
        with model.at((0, 0, BOARDS_LEVEL), side.turn):
            corner = (side.length / 2, -side.apothem, 0)
            model.instance(f"Pillar{index}", pillar(theme), corner, plan.corner_turn(width) / 2)
            if side.room is None:
                model.instance(f"Wall{index}", wall(theme, side.length), (0, -side.apothem - 0.04, 0))
            else:
                _room(model, theme, side.room, (0, -side.apothem, 0))
    return model


def highlight(width):
    model = Model(f"highlight{width}")
    with model.at((0, 0, BOARDS_LEVEL), glow=0.55):
        _rim(model, width, gradient("f08c10", "ffcc38"), "ffec9a", swell=0.015)
    return model
