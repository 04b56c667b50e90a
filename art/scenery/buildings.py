"""Buildings at the map's scale, where a hut is 0.8 tall. Their doors face -y."""

from kit import geometry, gradient, palette, shade

from .prop import part, polar, prop
from .things import flagpole

PLASTER = ("d5c0b0", "fff0d0")
PALE_STONE = ("c5b8b0", "f2e4cc")
DARK_STONE = ("4c4870", "9490b8")
SANDSTONE = ("d09c58", "fbe0a0")
DOORWAY = "4a3050"
LAMPLIGHT = "ffd866"


def opening(model, at, width, height, paint, **options):
    """A flat round-topped door or window."""
    half = width / 2
    top = [(point.x, height - half + point.y) for point in (polar(half, angle) for angle in range(0, 181, 45))]
    model.decal(at, [(-half, 0), (half, 0), *top], paint, **options)


@prop
def turret(model, roof=palette.RED, floors=2, stone=PALE_STONE, lit=False):
    model.lathe((0, 0, 0), [(0.45, 0), (0.44, 0.12), (0.34, 0.17)], shade(stone[0], 0.75), 8)
    for floor in range(floors):
        foot = 0.12 + floor * 0.54
        model.cylinder((0, 0, foot), 0.35, 0.5, gradient(*stone), 8, bevel=0)
        model.lathe((0, 0, foot + 0.45), [(0.4, 0), (0.4, 0.08), (0.34, 0.1)], palette.WOOD, 8)
        for turn in range(0, 360, 90):
            with model.at(turn=turn, glow=1 if lit else 0):
                opening(model, (0, -0.33, foot + 0.08), 0.17, 0.28, LAMPLIGHT if lit else DOORWAY)
    eaves = 0.12 + floors * 0.54
    profile = [(0.47, 0), (0.47, 0.05), (0.23, 0.3), (0, 0.72)]
    model.lathe((0, 0, eaves - 0.02), profile, gradient(shade(roof, 0.75), shade(roof, 1.15)), 8, jitter=0.06)
    with model.at((0, 0, eaves + 0.6), scale=0.42):
        model.include(flagpole(1))
        model.decal(
            (0, 0, 0.5), [(0, 0), (0.8, 0.04), (0.6, 0.24), (0.8, 0.44), (0, 0.48)], roof, glow=0.5, two_sided=True
        )


@prop
def hut(model, roof=palette.RED, walls=PLASTER):
    model.slab((0, 0, 0), [(-0.31, 0), (0.31, 0), (0.31, 0.45), (0, 0.7), (-0.31, 0.45)], 0.6, gradient(*walls))
    opening(model, (-0.09, -0.305, 0), 0.18, 0.3, palette.DARK_WOOD)
    opening(model, (0.14, -0.305, 0.18), 0.12, 0.15, LAMPLIGHT, glow=0.8)
    model.box((0.18, 0.15, 0.72), (0.13, 0.13, 0.3), gradient("8a84a0", "c5bed0"), 0)
    for _ in model.both_sides():
        model.box((0.29, -0.29, 0.22), (0.07, 0.07, 0.44), palette.WOOD, 0)
        for row in range(3):
            place = (0.08 + row * 0.125, 0, 0.7 - row * 0.11)
            model.box(place, (0.2, 0.74, 0.06), model.vary(roof, 0.14), 0, turn=(0, 33, 0))


@prop
def stilt_hut(model, thatch=("b08a3c", "f0d070")):
    for angle in range(45, 360, 90):
        model.cylinder(polar(0.32, angle), 0.04, 0.3, palette.DARK_WOOD, 4, bevel=0)
    model.box((0, 0, 0.3), (0.76, 0.76, 0.06), palette.WOOD, 0)
    model.cylinder((0, 0, 0.33), 0.3, 0.38, gradient("96602e", "d09a58"), 8, bevel=0, jitter=0.12)
    opening(model, (0, -0.285, 0.33), 0.17, 0.27, LAMPLIGHT, glow=0.8)
    for height, radius in ((0.66, 0.48), (0.85, 0.3)):
        model.cone((0, 0, height), radius, 0.38, gradient(*thatch), 9, jitter=0.1)


@prop
def lighthouse(model):
    for band in range(4):
        profile = [(0.36 - band * 0.04, 0), (0.32 - band * 0.04, 0.3)]
        model.lathe((0, 0, band * 0.3), profile, "fff8ea" if band % 2 else palette.RED, 10, 0)
    model.cylinder((0, 0, 1.2), 0.3, 0.07, palette.IRON, 10, bevel=0)
    model.cylinder((0, 0, 1.25), 0.17, 0.34, "ffe880", 6, bevel=0, glow=1)
    model.cone((0, 0, 1.58), 0.24, 0.26, palette.RED, 10)
    opening(model, (0, -0.35, 0), 0.17, 0.26, palette.DARK_WOOD, turn=(-7, 0, 0))


MILL_HUB = (0, -0.47, 0.92)
MILL_TILT = (-15, 0, 0)


@prop
def mill(model):
    """The sails go at MILL_HUB, turned by MILL_TILT."""
    model.lathe((0, 0, 0), [(0.42, 0), (0.27, 0.95)], gradient(*PLASTER), 8)
    model.cone((0, 0, 0.92), 0.4, 0.45, palette.RED, 8, jitter=0.06)
    model.rod((0, 0, 0.8), MILL_HUB, 0.04, palette.DARK_WOOD, sides=4)
    opening(model, (0, -0.395, 0), 0.2, 0.3, palette.DARK_WOOD, turn=(-8, 0, 0))


@part
def mill_sails(model):
    for turn in range(35, 360, 90):
        with model.at(turn=(0, turn, 0)):
            model.box((0, 0, 0.38), (0.05, 0.04, 0.76), palette.DARK_WOOD, 0)
            cloth = [(0.02, 0.22), (0.2, 0.22), (0.23, 0.74), (0.02, 0.74)]
            model.decal((0, 0, 0), cloth, palette.WHITE, glow=0.5, two_sided=True)
    model.ico((0, -0.03, 0), 0.08, palette.GOLD, 1)


@prop
def windmill(model):
    model.include(mill())
    model.include(mill_sails(), MILL_HUB, MILL_TILT)


@prop
def pyramid(model):
    for course in range(5):
        radius = 1 - course * 0.16
        model.lathe((0, 0, course * 0.17), [(radius, 0), (radius - 0.09, 0.17)], gradient(*SANDSTONE), 4)
    model.cone((0, 0, 0.85), 0.24, 0.27, palette.GOLD, 4, glow=0.3)
    model.box((0, -0.64, 0.14), (0.3, 0.2, 0.28), gradient(*SANDSTONE), 0)
    opening(model, (0, -0.745, 0), 0.16, 0.22, DOORWAY)


@prop
def obelisk(model, stone=SANDSTONE):
    model.box((0, 0, 0.06), (0.32, 0.32, 0.12), stone[0], 0)
    model.lathe((0, 0, 0.12), [(0.15, 0), (0.1, 0.75)], gradient(*stone), 4)
    model.cone((0, 0, 0.87), 0.1, 0.14, palette.GOLD, 4, glow=0.3)


@prop
def tent(model, colour=palette.RED):
    rings = [geometry.ring(radius, height, 10) for radius, height in ((0.4, 0), (0.36, 0.28), (0.12, 0.48), (0, 0.68))]
    points, faces = geometry.loft(rings, caps=False)
    for stripe, paint in enumerate((colour, palette.BONE)):
        model.mesh(points, faces[stripe::2], paint)
    model.decal((0, -0.41, 0), [(-0.13, 0), (0.13, 0), (0, 0.28)], DOORWAY, turn=(-8, 0, 0))


@prop
def rampart(model, stone=DARK_STONE):
    """A stretch of wall 1.2 long."""
    model.box((0, 0, 0.25), (1.2, 0.24, 0.5), gradient(*stone), 0)
    for x in (-0.45, -0.15, 0.15, 0.45):
        model.box((x, 0, 0.56), (0.18, 0.24, 0.13), stone[1], 0)


@prop
def mine(model):
    """A timbered adit with a cart of gold on its rails, to stand against a rock face."""
    model.box((0, 0.1, 0.22), (0.4, 0.3, 0.44), palette.INK, 0)
    model.box((0, 0.05, 0.48), (0.62, 0.36, 0.1), palette.WOOD, 0)
    for _ in model.both_sides():
        model.box((0.22, 0.05, 0.22), (0.09, 0.32, 0.44), palette.WOOD, 0)
        model.box((0.09, -0.4, 0.015), (0.03, 0.8, 0.03), palette.IRON, 0)
    model.lathe((0, -0.48, 0.05), [(0.15, 0), (0.21, 0.18)], gradient("3f4766", "8894b8"), 4)
    model.ico((0, -0.48, 0.23), (0.14, 0.14, 0.1), palette.GOLD, 1, glow=0.4)
