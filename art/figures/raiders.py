"""Enemies that walk upright and carry arms."""

import gear
from figure import oval, rectangle
from gear import toned
from kit import gradient
from kit.palette import BONE, DARK_WOOD, GOLD, INK, IRON, RED, STEEL, WHITE, WOOD

NECK = (0, 0, 0.52)


def _pointed_ears(figure, z, paint, inner, size=1.0):
    for _ in figure.both_sides():
        with figure.at((0.26, 0, z), scale=size):
            figure.slab((0, 0, 0), [(0, -0.1), (0.15, -0.04), (0.25, 0.18), (0, 0.1)], 0.06, paint)
            figure.decal((0.03, -0.035, 0), [(0, -0.05), (0.1, -0.01), (0.16, 0.11), (0, 0.05)], inner)


def _knot(figure, at, colour):
    """Where a bandana or a sash is tied at the back."""
    figure.ico(at, (0.05, 0.04, 0.045), toned(colour, 0.75), 1)
    for tilt in (-25, 25):
        figure.cone(at, 0.04, 0.17, colour, 4, turn=(155, tilt, 0), scale=(1, 0.45, 1))


def _bandana(figure, z, radius, colour):
    figure.dome((0, 0, z), (radius, radius * 0.92, 0.19), toned(colour, 0.75), turn=(-4, 3, 0))
    for tilt in (70, 125):
        figure.cone((radius - 0.03, 0.06, z + 0.01), 0.055, 0.19, colour, 4, turn=(0, tilt, 0))


def rat(figure):
    fur, pink = "a8a0c0", "ffa0b0"
    gear.legs(figure, fur, pink)
    for stripe in range(5):
        radius = 0.225 - stripe * 0.018
        figure.lathe(
            (0, 0, 0.17 + stripe * 0.07),
            [(radius, 0), (radius - 0.018, 0.07)],
            WHITE if stripe % 2 else "2f6fd8",
            7,
            caps=False,
        )
    figure.tube(
        [(0, 0.15, 0.2), (0.25, 0.25, 0.1), (0.4, 0.15, 0.2), (0.38, 0.1, 0.42)], [0.035, 0.03, 0.025, 0], pink, 4
    )
    with figure.behind():
        figure.stick(rectangle(0.06, 0.37, 0.065, 0.055), "e8c058", glow=0.3)
        for x in (0.01, 0.11):
            figure.stroke([(x, 0.43), (x, 0.31)], 0.012, "7a5020")
    with figure.joint("Head", NECK):
        figure.ball((0, 0, 0.72), (0.28, 0.25, 0.24), toned(fur, 0.7), 12, 7)
        figure.glaring_eyes(0.11, 0.755, 0.066, brow="4a4068")
        figure.rod((0, -0.16, 0.65), (0, -0.36, 0.64), 0.11, "d8d0e4", 0.04)
        figure.ico((0, -0.375, 0.655), 0.048, "ff6f90", 1)
        figure.box((0, -0.3, 0.565), (0.07, 0.02, 0.08), WHITE, 0, glow=0.7)
        _bandana(figure, 0.86, 0.245, RED)
        _knot(figure, (0, 0.24, 0.84), RED)
        for _ in figure.both_sides():
            figure.slab((0.27, 0.02, 0.97), oval(0, 0, 0.14, sides=8), 0.05, fur)
            figure.decal((0.275, -0.01, 0.975), oval(0, 0, 0.095, sides=8), pink)
    with gear.armed(figure, fur, pink):
        gear.cutlass(figure)


def goblin(figure):
    green = "86d43a"
    gear.legs(figure, green, "6a3c24")
    gear.tunic(figure, "9a48a0")
    with figure.behind():
        figure.stick(rectangle(-0.05, 0.42, 0.06, 0.06), "e0a040", glow=0.3)
        figure.stroke([(-0.11, 0.36), (0.01, 0.48)], 0.014, "6a3c24")
        figure.stroke([(0.1, 0.48), (-0.15, 0.22)], 0.03, "6a3c24", glow=0.2)
    with figure.joint("Head", NECK):
        figure.ball((0, 0, 0.75), (0.33, 0.27, 0.27), toned(green, 0.65), 12, 8)
        figure.glaring_eyes(0.125, 0.79, 0.08, "fff27a", "2f6420")
        figure.smile(0.645, 0.125, 0.065, INK)
        figure.fangs(0.075, 0.6, -0.075)
        figure.ico((0, -0.28, 0.705), (0.055, 0.075, 0.05), "6cb82c", 1)
        _pointed_ears(figure, 0.77, green, "f0a080")
        with figure.behind():
            for x, z, size in ((0.1, 0.86, 0.035), (-0.12, 0.74, 0.03), (0.04, 0.66, 0.025)):
                figure.stick(oval(x, z, size, sides=6), "5a9c28", glow=0.3)
        for tuft in range(3):
            figure.cone(
                (0, tuft * 0.1 - 0.08, 0.97 - tuft * 0.015), 0.085, 0.2, toned("ff5038"), 5, turn=(20 - tuft * 25, 0, 0)
            )
    with gear.armed(figure, green, lean=(28, -16, 0), reach=0.3):
        gear.club(figure)


def archer(figure):
    hood = "28b0b8"
    gear.legs(figure, "4a3050", DARK_WOOD)
    gear.tunic(figure, "2068a0")
    with figure.joint("Head", NECK):
        figure.ball((0, 0.02, 0.76), (0.32, 0.28, 0.29), toned(hood), 12, 8)
        figure.stick(oval(0, 0.745, 0.215, 0.16, 12), INK, glow=0.1)
        figure.burning_eyes(0.095, 0.765, 0.062, "d8ff60")
        figure.tube([(0, 0.02, 0.94), (0.03, 0.08, 1.1), (0.2, 0.16, 1.16)], [0.2, 0.1, 0], hood)
        figure.torus((0, 0, 0.53), 0.17, 0.06, RED, 7)
    with figure.behind():
        figure.stroke([(0.16, 0.5), (0, 0.36), (-0.16, 0.22)], 0.035, "6a3c24", glow=0.2)
    figure.rod((0.1, 0.22, 0.25), (0.29, 0.2, 0.6), 0.07, DARK_WOOD)
    figure.lathe((0.14, 0.22, 0.33), [(0.08, 0), (0.08, 0.04)], GOLD, 5, caps=False, turn=(0, 27, 0))
    for x in (0.28, 0.35):
        figure.cone((x + 0.07, 0.2, 1.05 - x), 0.045, 0.2, RED, 3, turn=(0, 208, 0))
    with gear.armed(figure, hood, "86d43a", lean=(0, 0, 25), reach=0.3):
        limb = [(0.1, 0, -0.34), (-0.02, 0, -0.24), (-0.07, 0, 0), (-0.02, 0, 0.28), (0.1, 0, 0.4)]
        with figure.at((0, -0.08, 0.02)):
            figure.tube(limb, [0.018, 0.03, 0.038, 0.03, 0.018], toned("f0b860"), 5)
            figure.tube([limb[0], (0.27, -0.05, 0.03), limb[-1]], 0.008, BONE, 3, glow=0.8)
            figure.rod((0.29, -0.05, 0.03), (-0.12, -0.05, 0.03), 0.014, BONE, sides=4)
            figure.cone((-0.11, -0.05, 0.03), 0.055, 0.13, STEEL, 4, turn=(0, -90, 0), glow=0.5)


def skeleton(figure):
    gear.legs(figure, BONE, BONE, girth=0.8)
    figure.lathe((0, 0, 0.19), [(0.18, 0), (0.14, 0.1)], toned("8050b0"), 6)
    figure.box((0, 0.02, 0.42), (0.2, 0.13, 0.26), INK, 0)
    for rib in range(3):
        figure.cylinder((0, 0, 0.32 + rib * 0.075), 0.14 + rib * 0.018, 0.045, BONE, 6, bevel=0, scale=(1, 0.75, 1))
    for bone in range(4):
        figure.box((0, 0.12, 0.27 + bone * 0.075), (0.07, 0.06, 0.045), toned(BONE, 0.8), 0)
    with figure.joint("Head", NECK):
        figure.box((0, 0, 0.85), (0.56, 0.48, 0.43), toned(BONE, 0.8), 0.15, 2, glow=0.3)
        figure.box((0, -0.075, 0.63), (0.32, 0.32, 0.15), toned(BONE, 0.8), 0.04, glow=0.3)
        for _ in figure.both_sides():
            figure.stick([(x, min(z, 0.87 + (x - 0.12) * 0.4)) for x, z in oval(0.12, 0.82, 0.085, 0.095)], INK)
            figure.stick(oval(0.11, 0.81, 0.03, sides=6), "ff5040", glow=1)
        figure.stick([(-0.03, 0.705), (0.03, 0.705), (0, 0.755)], INK)
        for x in (-0.075, 0, 0.075):
            figure.stroke([(x, 0.585), (x, 0.655)], 0.018)
        _bandana(figure, 0.955, 0.33, RED)
        with figure.behind():
            figure.stroke([(0.08, 0.86), (0.12, 0.78), (0.07, 0.72), (0.1, 0.66)], 0.016, "a89878")
    with gear.armed(figure, BONE, reach=0.35):
        gear.sword(figure, hilt=IRON, gem=None)
    with figure.at((0.27, -0.18, 0.33), 20, 0.9):
        gear.round_shield(figure, WOOD, IRON)


def mummy(figure):
    linen = "f4e4b8"
    gear.legs(figure, linen, linen)
    for band in range(4):
        figure.cylinder(
            (0, 0, 0.18 + band * 0.085),
            0.2 - band * 0.01,
            0.095,
            toned(linen, 0.55),
            7,
            0,
            turn=(0, 7 - band % 2 * 14, 0),
        )
    with figure.joint("Head", NECK):
        figure.ball((0, 0, 0.78), (0.27, 0.24, 0.24), "3a2c48", 8, 4)
        figure.burning_eyes(0.1, 0.785, 0.06, "60ffd0")
        for z, low, high, tilt in ((0.54, 0.19, 0.27, -4), (0.625, 0.28, 0.295, 6), (0.855, 0.3, 0.28, -7)):
            figure.lathe((0, 0, z), [(low, 0), (high, 0.095)], toned(linen, 0.65), turn=(0, tilt, 0), scale=(1, 0.9, 1))
        figure.dome((0, 0, 0.94), (0.32, 0.29, 0.18), gear.SHINY_GOLD, turn=(0, -5, 0))
        for _ in figure.both_sides():
            for stripe in range(5):
                inner, top = 0.25 + stripe * 0.03, 1.0 - stripe * 0.09
                outline = [(0.1, top), (inner + 0.03, top), (inner + 0.06, top - 0.09), (0.1, top - 0.09)]
                figure.slab((0, 0.08, 0), outline, 0.16, "2878e0" if stripe % 2 else GOLD)
        for stripe in range(4):
            top, half = 0.97 - stripe * 0.1, 0.2 + stripe * 0.02
            outline = [(-half, top), (half, top), (half + 0.02, top - 0.1), (-half - 0.02, top - 0.1)]
            figure.slab((0, 0.17, 0), outline, 0.12, GOLD if stripe % 2 else "2878e0")
        figure.tube([(0, -0.28, 0.94), (0, -0.29, 1.06), (0, -0.35, 1.11)], [0.03, 0.055, 0], "20c8b0", 4)
    strip = [(0.12, 0.17, 0.4), (0.16, 0.27, 0.26), (0.15, 0.31, 0.08)]
    figure.tube(strip, [0.035, 0.03, 0.02], toned(linen, 0.7), 3)
    gear.arm(figure, (0.16, 0, 0.46), (0.2, -0.33, 0.47), linen)
    with figure.joint("Weapon", (-0.16, 0, 0.46)):
        gear.arm(figure, (-0.16, 0, 0.46), (-0.26, -0.32, 0.5), linen)
        figure.slab(
            (-0.24, -0.22, 0.47), [(-0.03, 0), (0.03, 0), (0.05, -0.14), (0.01, -0.26), (-0.01, -0.14)], 0.015, linen
        )


def imp(figure):
    cinder = "5c4c80"
    gear.legs(figure, cinder, "4a2848")
    figure.ball((0, 0, 0.36), (0.19, 0.17, 0.2), toned(cinder), 8, 4)
    figure.stick(oval(0, 0.35, 0.08, 0.09, 8), gradient("ff6a1e", "ffd860"), glow=1)
    figure.tube([(0, 0.12, 0.24), (0.26, 0.2, 0.16), (0.4, 0.12, 0.3), (0.38, 0.1, 0.45)], 0.024, cinder, 4)
    figure.cone((0.38, 0.1, 0.43), 0.075, 0.15, GOLD, 4, scale=(1, 0.4, 1), glow=0.8)
    with figure.behind():
        figure.stroke([(0.03, 0.5), (-0.04, 0.4), (0.04, 0.32), (-0.02, 0.22)], 0.025, "ff8a30", glow=1)
    with figure.joint("Head", NECK):
        figure.ball((0, 0, 0.73), (0.3, 0.26, 0.25), toned(cinder), 12, 8)
        figure.glaring_eyes(0.115, 0.765, 0.074, "ffee70", "ff8a30", slant=0.55)
        figure.smile(0.65, 0.13, 0.085, "e8481e")
        figure.fangs(0.075, 0.65, 0.055)
        _pointed_ears(figure, 0.73, cinder, "ff8a30", 0.6)
        gear.horns(figure, (0.13, -0.02, 0.9), 0.7)
        gear.flame(figure, (0, -0.02, 0.94), 0.3)
        with figure.behind():
            figure.stroke([(-0.08, 0.86), (0.02, 0.78), (-0.03, 0.68)], 0.022, "ff8a30", glow=1)
        for z in (0.86, 0.74, 0.62):
            figure.cone((0, 0.22 + (0.86 - z) * 0.2, z), 0.04, 0.1, "ff8a30", 4, turn=(-105, 0, 0), glow=0.6)
    with gear.armed(figure, cinder, lean=(14, -12, 0), reach=0.35):
        figure.rod((0, 0, -0.33), (0, 0, 0.48), 0.02, "4a2848", sides=4)
        figure.cone((0, 0, 0.44), 0.04, 0.26, GOLD, 4, glow=0.5)
        for _ in figure.both_sides():
            figure.tube([(0, 0, 0.4), (0.1, 0, 0.46), (0.1, 0, 0.64)], [0.025, 0.032, 0], GOLD, 4, glow=0.5)


def dark_knight(figure):
    armour, frost = gradient("1c2038", "566488"), "60f0ff"
    gear.legs(figure, "1c2038", "46507c", girth=1.15)
    figure.lathe((0, 0, 0.18), [(0.23, 0), (0.18, 0.12), (0.24, 0.28), (0.15, 0.38)], armour, 8)
    figure.star((0, -0.22, 0.42), 0.08, frost, waist=0.5, thickness=0.04, glow=0.9)
    gear.cape(figure, "b02858", 1.1)
    with figure.behind():
        crest = [(0, 0.5), (0.1, 0.42), (0.08, 0.26), (0, 0.2), (-0.08, 0.26), (-0.1, 0.42)]
        figure.stick(crest, toned(GOLD), glow=0.4)
        figure.stick([(0, 0.44), (0.04, 0.36), (0, 0.27), (-0.04, 0.36)], "1c2038", glow=0.3)
    for _ in figure.both_sides():
        figure.dome((0.25, 0, 0.46), 0.13, gear.SHINY_GOLD, 6, 2, turn=(0, 25, 0))
        figure.cone((0.29, 0, 0.55), 0.04, 0.13, STEEL, 4, turn=(0, 45, 0))
    with figure.joint("Head", NECK):
        figure.lathe((0, 0, 0.55), [(0.21, 0), (0.28, 0.08), (0.28, 0.34), (0.2, 0.47), (0, 0.53)], armour)
        for _ in figure.both_sides():
            figure.stick([(0, 0.72), (0.19, 0.74), (0.21, 0.87), (0, 0.82)], "140f28", glow=0.1)
        figure.burning_eyes(0.105, 0.79, 0.055, frost)
        for x in (-0.07, 0, 0.07):
            figure.stick(rectangle(x, 0.665, 0.013, 0.03), "140f28")
        figure.lathe((0, 0, 0.88), [(0.295, 0), (0.275, 0.05)], GOLD)
        figure.tube(
            [(0, -0.1, 1.0), (0, -0.02, 1.16), (0.05, 0.18, 1.17), (0.12, 0.34, 0.92)],
            [0.04, 0.1, 0.1, 0],
            toned("f03868"),
            5,
        )
    with gear.armed(figure, "3c4468", reach=0.36), figure.at(scale=1.15):
        gear.sword(figure, gradient("28b8e8", "e0ffff"), GOLD, None)


def king(figure):
    """The lord of the mist, whom the campaign ends with."""
    robe, skin = gradient("801838", "e03050"), "b4c0f0"
    figure.lathe((0, 0, 0), [(0.37, 0), (0.27, 0.2), (0.22, 0.48), (0.14, 0.62)], robe, 8)
    figure.stick([(-0.1, 0.02), (0.1, 0.02), (0.05, 0.5), (-0.05, 0.5)], toned(GOLD), glow=0.3)
    collar = [(0, 0.45), (0.24, 0.5), (0.46, 1.0), (0.28, 0.9), (0.2, 1.05), (0, 0.95)]
    for _ in figure.both_sides():
        figure.slab((0, 0.28, 0), collar, 0.03, gradient("140f28", "3c3060"), turn=-18)
        figure.dome((0.24, 0, 0.49), (0.15, 0.14, 0.11), gear.SHINY_GOLD, 6, 2, turn=(0, 22, 0))
    with figure.behind():
        hem = [(-0.34, 0.86), (-0.2, 0.6), (0, 0.53), (0.2, 0.6), (0.34, 0.86)]
        figure.stroke(hem, 0.03, toned(GOLD), glow=0.4)
        figure.stick([(0, 0.86), (0.07, 0.74), (0, 0.62), (-0.07, 0.74)], "c82848", glow=0.4)
        figure.stick(oval(0, 0.74, 0.025, sides=5), "d060ff", glow=0.8)
    with figure.behind():
        figure.stick([(-0.09, 0.02), (0.09, 0.02), (0.05, 0.46), (-0.05, 0.46)], toned(GOLD), glow=0.3)
        for x, z in ((-0.2, 0.14), (0.2, 0.14), (-0.15, 0.32), (0.15, 0.32)):
            figure.stick(oval(x, z, 0.03, 0.04, 5), "f8f0ff", glow=0.5)
    with figure.joint("Head", (0, 0, 0.58)):
        figure.box((0, 0, 0.82), (0.52, 0.46, 0.46), toned(skin, 0.7), 0.14, 2)
        figure.glaring_eyes(0.11, 0.85, 0.07, "ffd84a", slant=0.5)
        figure.smile(0.705, 0.1, 0.06, INK)
        figure.fangs(0.055, 0.705, 0.04)
        figure.cone((0, -0.22, 0.77), 0.035, 0.09, "98a4e0", 4, turn=(100, 0, 0))
        figure.tube([(0, -0.16, 0.63), (0, -0.25, 0.53), (0, -0.32, 0.44)], [0.1, 0.07, 0], "f0f0ff", 5)
        for _ in figure.both_sides():
            whisker = [(0.01, -0.25, 0.74), (0.11, -0.26, 0.735), (0.19, -0.25, 0.68), (0.2, -0.25, 0.56)]
            figure.tube(whisker, [0.015, 0.032, 0.028, 0], "f0f0ff", 4)
        gear.crown(figure, (0, 0, 1.0), 0.26, 0.27)
        _pointed_ears(figure, 0.83, skin, "8878c8", 0.55)
    with figure.at((0, 0, 0.04)), gear.armed(figure, "c82848", skin, lean=(8, -9, 0), reach=0.38):
        figure.rod((0, 0, -0.38), (0, 0, 0.48), 0.024, "34305c", sides=5)
        figure.lathe((0, 0, 0.42), [(0.03, 0), (0.1, 0.09)], GOLD, 5)
        gear.flame(figure, (0, 0, 0.49), 0.36, "30d8f0", "f0ffff")
