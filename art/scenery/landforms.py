"""Rocks, hills, mountains and clouds, each about 1 in radius unless it says otherwise."""

from kit import geometry, gradient, mix

from .plants import SNOW
from .prop import part, polar, prop

GREY_ROCK = ("7d7a9c", "c4bed0")
RED_ROCK = ("9c4a44", "ec9458")
SAND_ROCK = ("b08462", "f0cc90")
BASALT = ("2e2840", "66566c")
LAVA = ("ff4a1a", "ffd23c")
STRATA = ("a84c40", "e88a50", "c86040", "f6b070")


def rough_rings(model, profile, sides, rough):
    """The rings of a lathe whose radius wanders from side to side, and a little from ring to ring."""
    uniform = model.random.uniform
    reaches = [uniform(1 - rough, 1 + rough) for _ in range(sides)]
    return [
        [
            polar(radius * reach * uniform(1 - rough / 2, 1 + rough / 2), 360 * side / sides, height)
            for side, reach in enumerate(reaches if radius else reaches[:1])
        ]
        for radius, height in profile
    ]


def facets(model, rings, paint, **options):
    model.mesh(*geometry.loft(rings), paint, **options)


@prop
def rock(model, colours=GREY_ROCK):
    """0.3 in radius."""
    model.ico((0, 0, 0.09), (0.3, 0.26, 0.23), gradient(*colours), 1, 0.14, turn=(20, 12, 0))


@prop
def hill(model, colours=("8fbc3c", "d8ee68")):
    profile = [(1, 0), (0.78, 0.16), (0.56, 0.46), (0.32, 0.68), (0, 0.76)]
    facets(model, rough_rings(model, profile, 9, 0.05), gradient(*colours))


@prop
def dune(model, colours=("eab060", "ffe6a0")):
    crest = [(-1, -0.25, 0), (-0.5, 0.05, 0.3), (0, 0.02, 0.46), (0.5, -0.12, 0.3), (1, 0.15, 0)]
    feet = [(-0.5, -0.5, 0), (0.05, -0.62, 0), (0.6, -0.48, 0), (-0.6, 0.42, 0), (0, 0.6, 0), (0.55, 0.5, 0)]
    front = [(0, 5, 1), (1, 5, 6), (1, 6, 2), (2, 6, 7), (2, 7, 3), (3, 7, 4)]
    back = [(0, 1, 8), (1, 9, 8), (1, 2, 9), (2, 10, 9), (2, 3, 10), (3, 4, 10)]
    model.mesh(crest + feet, front + back, gradient(*colours))


@prop
def peak(model, colours=("6f7098", "aaa6c8"), cap=SNOW):
    rings = rough_rings(model, [(1, 0), (0.72, 0.5), (0.46, 1.05), (0.25, 1.45), (0, 1.9)], 8, 0.13)
    for side, point in enumerate(rings[2]):
        point += (rings[1][side] - point) * (0.45 * (side % 2))
    facets(model, rings[:3], gradient(*colours), jitter=0.08)
    facets(model, rings[2:], gradient(*cap))


@prop
def mesa(model, height=1.0):
    profile = [(1, 0), (0.76, 0.25), (0.7, 0.5), (0.72, 0.68), (0.64, 0.92), (0.55, 1)]
    rings = rough_rings(model, [(radius, share * height) for radius, share in profile], 7, 0.1)
    for layer, colour in enumerate((STRATA[2], *STRATA)):
        facets(model, rings[layer : layer + 2], colour, jitter=0.06)


@prop
def rock_arch(model):
    path = [(-0.62, 0, -0.1), (-0.55, 0, 0.55), (-0.3, 0, 0.95), (0.25, 0, 1), (0.55, 0, 0.6), (0.66, 0, -0.1)]
    model.tube(path, [0.3, 0.2, 0.19, 0.16, 0.2, 0.3], gradient(*STRATA), 5, jitter=0.08)


@prop
def volcano(model):
    profile = [(1, 0), (0.7, 0.34), (0.46, 0.78), (0.34, 1.15), (0.26, 1.15), (0.22, 1.06)]
    rings = rough_rings(model, profile, 11, 0.07)
    facets(model, rings, gradient(*BASALT), jitter=0.1)
    model.cone((0, 0, 1.07), 0.27, 0.07, gradient(*LAVA), 9, glow=1)
    for side, length in ((1, 2), (4, 3), (7, 2), (9, 3)):
        path = [rings[3 - step][side] for step in range(length + 1)]
        model.tube(path, [0.075, 0.055, 0.07, 0.05][:length] + [0.02], gradient(*LAVA), 4, glow=1)


@prop
def crystals(model, colours=("58a8f0", "e0faff"), glow=0.4):
    """0.3 in radius."""
    for angle, lean, height in ((0, 4, 0.75), (20, 30, 0.46), (150, 26, 0.54), (260, 36, 0.36)):
        profile = [(0.08, 0), (0.12, height * 0.72), (0, height)]
        model.lathe(polar(lean / 300, angle, -0.03), profile, gradient(*colours), 5, turn=(0, lean, angle), glow=glow)


@prop
def islet(model, turf, cliff, foam=None):
    """Its flat top is 0.3 high."""
    rings = rough_rings(model, [(1.25, 0.01), (1.0, 0.015), (0.94, 0.22), (1.0, 0.21), (0.9, 0.3)], 11, 0.08)
    if foam:
        facets(model, rings[:2], foam, glow=0.7)
    facets(model, rings[1:3], gradient(*cliff), jitter=0.15)
    facets(model, rings[2:], gradient(*turf))


@prop
def pool(model, colours, glow=0.5):
    """A flat puddle, from its rim's colour to its middle's."""
    rings = rough_rings(model, [(1, 0.02), (0.75, 0.025), (0, 0.03)], 9, 0.14)
    facets(model, rings, gradient(*colours), glow=glow)


@part
def cloud(model, colours, glow, seed=0):
    """One gradient runs through all the puffs, so that they read as a single cloud."""
    model.random.seed(seed)
    puffs = [
        (0, 0, 0.2, 0.5),
        (-0.47, 0.05, 0.08, 0.38),
        (0.48, 0.05, 0.1, 0.4),
        (-0.86, -0.05, -0.03, 0.25),
        (0.88, 0, -0.03, 0.27),
        (0.22, -0.36, 0, 0.3),
        (-0.27, -0.34, 0, 0.28),
    ]
    for x, y, z, radius in puffs:
        radius *= model.random.uniform(0.86, 1.14)

        def paint(point):
            return mix(*colours, (z + point.z * radius * 0.85) * 1.8)

        size, turn = (radius, radius, radius * 0.85), model.random.uniform(0, 90)
        if radius > 0.33:
            model.ico((x, y, z), size, paint, turn=turn, glow=glow)
        else:
            model.ball((x, y, z), size, paint, 7, 5, turn=turn, glow=glow)
