"""Limbs, weapons and trinkets that several figures share. A weapon is gripped at the origin and points up."""

from contextlib import contextmanager

from kit import gradient, shade
from kit.geometry import loft, ring
from kit.palette import BONE, DARK_WOOD, GOLD, IRON, RED, STEEL, WOOD

BRIGHT_STEEL = gradient("b4c6e4", "ffffff")
SHINY_GOLD = gradient("f59a16", "ffdc55")
PLATE = gradient("8494b8", STEEL)


def toned(colour, darkness=0.6):
    """The usual paint: the colour at the top of a shape, darker towards its foot."""
    return gradient(shade(colour, darkness), colour)


def legs(figure, paint, boots, apart=0.12, girth=1.0):
    for _ in figure.both_sides():
        figure.rod((apart, 0, 0.06), (apart * 0.9, 0, 0.26), 0.055 * girth, paint, sides=5)
        figure.dome((apart + 0.01, -0.04, 0), (0.095 * girth, 0.14 * girth, 0.12), toned(boots), 6, 2)


def tunic(figure, colour, belt=DARK_WOOD):
    figure.lathe((0, 0, 0.17), [(0.23, 0), (0.19, 0.15), (0.14, 0.36)], toned(colour), 8)
    figure.cylinder((0, 0, 0.26), 0.215, 0.055, belt, bevel=0)
    figure.box((0, -0.2, 0.288), (0.08, 0.02, 0.075), GOLD, 0)


def arm(figure, shoulder, hand, paint, fist=None, girth=0.05):
    figure.rod(shoulder, hand, girth, paint, sides=5)
    figure.ball(hand, girth * 1.45, fist or paint, 6, 4)


@contextmanager
def armed(figure, paint, fist=None, lean=(12, -18, 0), reach=0.33):
    """Gives a small monster both arms; the `with` block draws what its fighting hand holds."""
    arm(figure, (0.13, 0, 0.46), (reach - 0.04, -0.1, 0.33), paint, fist)
    with figure.joint("Weapon", (-0.15, 0, 0.46)):
        arm(figure, (-0.13, 0, 0.46), (-reach, -0.14, 0.37), paint, fist)
        with figure.at((-reach, -0.14, 0.37), lean):
            yield


def sword(figure, blade=BRIGHT_STEEL, hilt=GOLD, gem=RED):
    figure.lathe((0, 0, 0.1), [(0.065, 0), (0.085, 0.4), (0, 0.56)], blade, 4, phase=0, scale=(1, 0.4, 1), glow=0.4)
    figure.tube(
        [(-0.15, 0, 0.13), (-0.07, 0, 0.09), (0.07, 0, 0.09), (0.15, 0, 0.13)], [0.03, 0.04, 0.04, 0.03], hilt, 4
    )
    figure.rod((0, 0, -0.09), (0, 0, 0.08), 0.028, DARK_WOOD, sides=5)
    figure.ico((0, 0, -0.11), 0.048, hilt, 1)
    if gem:
        figure.ico((0, -0.03, 0.1), 0.04, gem, 1, glow=0.5)


def cutlass(figure):
    outline = [(-0.035, 0.07), (0.04, 0.07), (0.03, 0.3), (0.09, 0.58), (-0.06, 0.47), (-0.085, 0.3)]
    figure.slab((0, 0, 0), outline, 0.025, BRIGHT_STEEL, glow=0.4)
    figure.lathe((0, 0, 0.05), [(0.1, 0), (0.05, 0.05)], GOLD, 6)


def club(figure):
    figure.lathe((0, 0, -0.1), [(0.03, 0), (0.04, 0.22), (0.105, 0.46), (0.06, 0.55)], gradient(DARK_WOOD, WOOD), 6)
    for angle in range(30, 390, 90):
        figure.cone((0, 0, 0.33), 0.05, 0.18, STEEL, 4, turn=(80, 0, angle))


def spear(figure):
    figure.rod((0, 0, -0.4), (0, 0, 0.6), 0.024, DARK_WOOD, sides=5)
    figure.lathe((0, 0, 0.56), [(0.02, 0), (0.085, 0.08), (0, 0.3)], BRIGHT_STEEL, 4, phase=0, glow=0.4)


def round_shield(figure, face, rim, sides=8):
    """Faces -y."""
    with figure.at(turn=(90, 0, 0)):
        figure.lathe((0, 0, 0), [(0.2, 0), (0.19, 0.05)], rim, sides)
        figure.lathe((0, 0, 0.05), [(0.15, 0), (0, 0.035)], face, sides)
        figure.dome((0, 0, 0.065), 0.06, rim, 6, 2)


def horns(figure, root, size=1.0, paint=BONE):
    for _ in figure.both_sides():
        with figure.at(root, scale=size):
            path = [(0, 0, 0), (0.13, 0, 0.03), (0.2, 0, 0.13), (0.18, 0, 0.29)]
            figure.tube(path, [0.075, 0.07, 0.05, 0], toned(paint, 0.7), 5)


def crown(figure, at, radius, height, points=5):
    sides = points * 2
    valleys, tips = ring(radius * 1.04, height * 0.5, sides, 0), ring(radius * 1.22, height, sides, 0)
    jagged = [(valleys if side % 2 else tips)[side] for side in range(sides)]
    with figure.at(at, -90, glow=0.35):
        figure.mesh(*loft([ring(radius, 0, sides, 0), jagged], caps=False), SHINY_GOLD, two_sided=True)
        figure.torus((0, 0, 0), radius, 0.035, SHINY_GOLD, sides, 3, phase=0)
        figure.dome((0, 0, 0), (radius * 0.95, radius * 0.95, height * 0.75), toned("b02858"), 8, 2)
        figure.ico((radius * 1.06, 0, height * 0.42), (0.035, 0.05, 0.07), "d060ff", 1, glow=0.8)


def bat_wings(figure, root, size, paint):
    outline = [
        (0, 0.06),
        (0.16, 0.26),
        (0.4, 0.14),
        (0.42, -0.1),
        (0.31, -0.02),
        (0.25, -0.17),
        (0.16, -0.06),
        (0, -0.14),
    ]
    for name, side in (("LeftWing", 1), ("RightWing", -1)):
        with figure.at(scale=(side, 1, 1)), figure.joint(name, root), figure.at(root, 15, size):
            figure.slab((0, 0, 0), outline, 0.02, paint)
            figure.tube([(x, -0.01, z) for x, z in outline[:4]], [0.03, 0.03, 0.02, 0], paint.colours[0], 3)


def cape(figure, colour, width=1.0):
    """Hangs in folds from the shoulders of a small figure."""
    across = (-1, -0.5, 0, 0.5, 1)
    collar = [(x * 0.17, 0.16 - 0.1 * x * x, 0.53) for x in across]
    hem = [(x * 0.36 * width, 0.34 - 0.16 * x * x + 0.05 * (i % 2), 0.1 + 0.04 * x * x) for i, x in enumerate(across)]
    figure.mesh(collar + hem, [(i, i + 1, i + 6, i + 5) for i in range(4)], toned(colour, 0.7), two_sided=True)


def flame(figure, at, size, outer="ff7a1e", inner="fff3a8"):
    with figure.at(at, scale=size, glow=1):
        figure.tube(
            [(0, 0, 0), (0, 0, 0.25), (0.08, 0, 0.6), (-0.05, 0, 1)],
            [0.14, 0.32, 0.19, 0],
            gradient(inner, outer, outer),
            5,
        )


def grate(figure, width, height, bars, thickness, paint=IRON):
    """A portcullis that stands on the origin."""
    for bar in range(bars):
        x = width * (bar / (bars - 1) - 0.5)
        figure.box((x, 0, height / 2 + 0.06), (thickness, thickness, height - 0.12), toned(paint), 0)
        figure.cone((x, 0, 0.13), thickness * 0.9, 0.13, STEEL, 4, turn=(180, 0, 0))
    for rail in range(bars):
        z = 0.22 + (height - 0.32) * rail / (bars - 1)
        figure.box((0, -0.015, z), (width + 0.14, thickness, thickness), paint, 0)
        for bar in range(bars):
            rivet = (width * (bar / (bars - 1) - 0.5), -0.015 - thickness / 2, z)
            figure.cone(rivet, thickness * 0.45, 0.025, STEEL, 4, turn=(90, 0, 0))


def sparkles(figure, height, paint="fff7c0"):
    with figure.joint("Sparkles", (0, 0, height)):
        for x, rise, size in ((-0.32, 0.12, 0.1), (0.33, -0.08, 0.075), (0.25, 0.3, 0.06)):
            figure.star((x, -0.15, height + rise), size, paint, glow=1)


def plinth(figure):
    figure.lathe((0, 0, 0), [(0.33, 0), (0.33, 0.06), (0.3, 0.09)], toned("9a94bc"), 8)
    figure.lathe((0, 0, 0.09), [(0.25, 0), (0.25, 0.06), (0.22, 0.09)], toned("c4c0dc"), 8)
