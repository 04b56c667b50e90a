"""The sea round the island, with its foam, rocks, boats and gulls."""

from math import sin, tau

from kit import Model, geometry, palette, ramp
from mathutils import Vector
from scenery import landforms, things
from scenery.prop import polar

import chart
import features

DEPTHS = [(1.1, palette.SHALLOW_SEA), (2.1, "25cdd4"), (4.6, palette.DEEP_SEA)]
COLUMNS = [-45, -20, *range(-12, 13), 20, 45]
ROWS = [-50, -26, *range(-18, 18), 26, 60]
GLOW = 0.55
IDLE_LENGTH = 8.0
ROCKS = (
    (-4.6, -11.4, 1),
    (-4.1, -11.9, 0.6),
    (-4.7, -6, 0.8),
    (6.7, -4.2, 0.9),
    (-6.6, 1.6, 1),
    (6.8, 3.6, 0.7),
    (4.6, 11.5, 1),
    (5.2, 11.1, 0.55),
    (2.6, -14.6, 0.8),
)
BOATS = ((1.5, -13.1, 12, palette.RED), (-6.6, -3.6, 160, palette.BLUE), (7.2, 7.4, -20, palette.ORANGE))
GULLS = ((-3.6, -8.6), (5.8, -6.2))


def _water(model, from_land):
    uniform = model.random.uniform
    points = [(x + uniform(-0.25, 0.25), y + uniform(-0.25, 0.25), 0) for y in ROWS for x in COLUMNS]
    width = len(COLUMNS)
    corners = [row * width + column for row in range(len(ROWS) - 1) for column in range(width - 1)]
    faces = [face for i in corners for face in ((i, i + 1, i + width + 1), (i, i + width + 1, i + width))]
    model.mesh(points, faces, lambda point: ramp(DEPTHS, from_land(point)), glow=GLOW, jitter=0.018)


def _glints(model, from_land):
    uniform = model.random.uniform
    for _ in range(130):
        place = Vector((uniform(-14, 14), uniform(-22, 26), 0.012))
        if from_land(place) > 2.1:
            for shift, length in ((0, 0.24), (0.3, 0.13)):
                model.mesh(
                    geometry.ring(1, 0, 6, 0),
                    [range(6)],
                    "c8fbff",
                    place + Vector((shift, -shift * 0.4, 0)),
                    scale=(length, 0.04, 1),
                    glow=0.85,
                )


def _wave(time, beats=1, lag=0.0):
    return sin(time / IDLE_LENGTH * tau * beats + lag)


def _add_boats_and_gulls(model, clip):
    for index, (x, y, turn, sail) in enumerate(BOATS):
        model.instance(f"Boat{index}", things.boat(sail), (x, y, 0.03), turn)
        clip.turn(f"Boat{index}", lambda time, lag=index: (4 * _wave(time, 3, lag), 0, 3 * _wave(time, 1, lag)))
    for index, (x, y) in enumerate(GULLS):
        with model.node(f"Flock{index}", (x, y, 2.4)):
            for bird, (radius, angle) in enumerate(((0.9, 0), (1.2, -28))):
                model.instance(f"Gull{index}{bird}", features.gull(), polar(radius, angle), angle)
        clip.turn(f"Flock{index}", lambda time, lag=index * 140: 360 * time / IDLE_LENGTH + lag)


def sea(areas):
    model = Model("sea")
    tiles = [tile for area in areas if not area.floating for tile in area.tiles]
    places = [chart.place(tile) for tile in tiles]

    def from_land(point):
        return min((point - place).length for place in places)

    clip = model.clip("Idle", IDLE_LENGTH)
    with model.node("Water"):
        _water(model, from_land)
    with model.node("Shore"):
        chart.ribbon(model, tiles, [(0.4, 0.01), (0.08, 0.01)], "8ff2e2", glow=0.7)
        for x, y, size in ROCKS:
            model.include(landforms.pool(("f0ffff", "f0ffff"), 0.8), (x, y, 0), x * 40, (size * 0.5, size * 0.5, 1))
            model.include(landforms.rock(), (x, y, 0), y * 40, size)
    # The foam is a slope that dips under the water, so it widens and narrows as it rises and sinks.
    with model.node("Foam"):
        chart.ribbon(model, tiles, [(0.3, -0.02), (-0.06, 0.07)], "f4ffff", glow=0.85)
    clip.move("Foam", lambda time: (0, 0, 0.016 * _wave(time, 2)))
    for index in range(2):
        with model.node(f"Glints{index}"):
            _glints(model, from_land)
        clip.move(f"Glints{index}", lambda time, lag=index * 2.5: (0.25 * _wave(time, 1, lag), 0, 0))
    _add_boats_and_gulls(model, clip)
    for area in areas:
        model.marker(area.name, area.centre)
    return model
