"""The four heroes."""

from contextlib import contextmanager

import gear
import people
from figure import oval, star
from gear import SHINY_GOLD, toned
from kit import gradient
from kit.palette import BLUE, BONE, DARK_WOOD, GOLD, INK, IRON, RED, SKIN, STEEL, WHITE, WOOD

NECK = (0, 0, 0.54)


@contextmanager
def _cape(figure, colour, width=1.0, hem=GOLD):
    """A `with` block, whose stickers go on the back of the cape."""
    with figure.joint("Cape", (0, 0.14, 0.53)), figure.at(scale=(1, width, 1)):
        gear.cape(figure, colour, width)
        with figure.behind():
            figure.stroke([(x * 0.24, 0.2 + 0.012 * x * x) for x in (-1, -0.5, 0, 0.5, 1)], 0.035, hem, glow=0.4)
            yield


def _badge(figure, z, radius, rim, face):
    figure.stick(oval(0, z, radius, sides=8), rim, glow=0.4)
    figure.stick(oval(0, z, radius * 0.75, sides=8), face, glow=0.3)


def scout(figure):
    people.body(figure, BLUE)
    people.scarf(figure, RED)
    with _cape(figure, RED, 1.15):
        _badge(figure, 0.36, 0.075, GOLD, BLUE)
        figure.stick(oval(0, 0.36, 0.03, sides=5), "fff3a8", glow=0.8)
    with figure.joint("Head", NECK):
        people.happy_face(figure, "3f6fd0", brow=None)
        people.hair(figure, "b45a22")
        with figure.at((0, 0.015, 0.925), (-7, 0, 0)):
            figure.lathe(
                (0, 0, 0),
                [(0.33, 0), (0.31, 0.1), (0.23, 0.19), (0.1, 0.24), (0, 0.25)],
                gradient("9fb2d0", "f0f6ff"),
                12,
            )
            figure.cylinder((0, 0, -0.015), 0.35, 0.07, SHINY_GOLD, 12)
            figure.slab((0, -0.335, 0.05), [(0, -0.075), (0.07, 0), (0, 0.12), (-0.07, 0)], 0.05, SHINY_GOLD)
            figure.ico((0, -0.36, 0.055), 0.032, BLUE, 1, glow=0.6)
            figure.cylinder((0, 0, 0.23), 0.055, 0.06, GOLD, 6, bevel=0)
        plume = [
            (0, 0.02, 1.18),
            (0, 0.04, 1.27),
            (-0.04, 0.16, 1.31),
            (-0.1, 0.3, 1.24),
            (-0.14, 0.39, 1.1),
            (-0.17, 0.45, 1.0),
        ]
        figure.tube(plume, [0.04, 0.1, 0.115, 0.1, 0.06, 0], gradient("1f5fd0", "4aa4ff"), 7)
    with people.hand(figure, "Weapon", BLUE, STEEL), figure.at(turn=(12, 22, -20), scale=1.05):
        gear.sword(figure)
    with people.hand(figure, "OffHand", BLUE, STEEL), figure.at((0.05, -0.08, -0.04), -28):
        gear.round_shield(figure, BLUE, GOLD, 12)


def _battle_axe(figure):
    figure.rod((0, 0, -0.2), (0, 0, 0.62), 0.03, toned(WOOD))
    figure.cylinder((0, 0, 0.38), 0.052, 0.16, GOLD, 6)
    figure.cone((0, 0, 0.6), 0.05, 0.14, STEEL)
    blade = [
        (0.03, -0.05),
        (0.12, -0.08),
        (0.17, -0.18),
        (0.24, -0.08),
        (0.26, 0),
        (0.24, 0.08),
        (0.17, 0.18),
        (0.12, 0.08),
        (0.03, 0.05),
    ]
    for _ in figure.both_sides():
        figure.slab((0, 0, 0.46), blade, 0.04, gradient("7d8cab", WHITE, axis="x"), glow=0.35)


def warrior(figure):
    ginger, fur = "ee7a26", "f3e2c4"
    people.body(figure, "d8382e", "5a3a2a", girth=1.25)
    with _cape(figure, "3f5aa0", 1.3, BONE):
        _badge(figure, 0.36, 0.085, BONE, "d8382e")
        for _ in figure.both_sides():
            figure.stroke([(0.025, 0.34), (0.05, 0.39), (0.035, 0.43)], 0.018, BONE, glow=0.5)
    for _ in figure.both_sides():
        figure.ico((0.25, 0.02, 0.53), (0.15, 0.17, 0.085), toned(fur, 0.7), rough=0.12, turn=(0, 18, 0))
    with figure.joint("Head", NECK):
        people.skull(figure)
        people.eyes(figure, "3f9f8a", "b8501a", frown=0.018)
        people.hair(figure, ginger, 0.38, fringe=())
        people.beard(figure, ginger)
        braid = [(0, 0.26, 0.66), (0, 0.31, 0.56), (0, 0.31, 0.44)]
        figure.tube(braid, [0.06, 0.05, 0], toned(ginger, 0.8), 5)
        figure.torus((0, 0.31, 0.53), 0.045, 0.018, GOLD, 6, turn=(8, 0, 0))
        figure.smile(0.615, 0.05, 0.04)
        people.moustache(figure, "ff9a40", curl=-0.07)
        figure.ball((0, -0.265, 0.705), (0.046, 0.035, 0.036), "ffa584", 8, 4)
        figure.dome((0, 0.01, 0.93), (0.33, 0.31, 0.23), gradient(IRON, "a4b2d0"), 12)
        figure.cylinder((0, 0.01, 0.895), 0.345, 0.075, toned("c98a45"), 12, scale=(1, 0.95, 1))
        figure.tube(
            [(0, -0.32, 0.85), (0, -0.32, 0.98), (0, -0.22, 1.1), (0, 0, 1.17), (0, 0.25, 1.08)],
            [0.02, 0.045, 0.04, 0.04, 0.03],
            GOLD,
            4,
        )
        gear.horns(figure, (0.25, 0, 1.0), 1.1, BONE)
    with people.hand(figure, "Weapon", SKIN, IRON), figure.at(turn=(22, 20, -10), scale=0.95):
        _battle_axe(figure)
    with people.hand(figure, "OffHand", SKIN, IRON):
        figure.ball((0, 0, 0), 0.095, toned(WOOD), 8, 4)


def thief(figure):
    green = "3fb450"
    people.body(figure, "2f7d52", "33304f", "4a3040", girth=0.92)
    people.scarf(figure, "ffb01e")
    with _cape(figure, green, 0.9, "ffb01e"):
        figure.stick([(0, 0.47), (0.075, 0.36), (0, 0.25), (-0.075, 0.36)], "1f5a3a", glow=0.2)
        figure.stroke([(0, 0.44), (0, 0.28)], 0.012, "5fd05a", glow=0.5)
    figure.ball((-0.17, -0.15, 0.24), (0.075, 0.06, 0.08), toned("d9a05a"), 6, 4)
    with figure.joint("Head", NECK):
        people.skull(figure)
        half_mask = [(0, 0.72), (0.1, 0.675), (0.2, 0.7), (0.225, 0.8), (0.2, 0.85), (0.1, 0.845), (0, 0.82)]
        figure.stick(half_mask + [(-x, z) for x, z in half_mask[-2:0:-1]], "3a2f58", 0.2)
        with figure.joint("Eyes", (0, -0.25, people.EYE_HEIGHT)):
            figure.glaring_eyes(0.112, 0.76, 0.058, brow=None, slant=0.2)
        figure.stroke([(-0.05, 0.635), (0, 0.622), (0.045, 0.63), (0.08, 0.66)], 0.018, "7a2438")
        people.hair(figure, "f2d06a", fringe=(-0.1, 0.02, 0.13))
        figure.box((0, 0.13, 0.8), (0.7, 0.5, 0.6), toned(green, 0.5), 0.19, 2)
        figure.box((0, -0.04, 0.79), (0.68, 0.26, 0.52), toned(green, 0.5), 0.1)
        with figure.behind():
            figure.stroke([(0, 1.0), (0, 0.62)], 0.03, "2f7d52", glow=0.2)
            for x in (-0.16, 0.16):
                figure.stroke([(x, 0.95), (x * 1.2, 0.62)], 0.02, "2f7d52", glow=0.2)
        rim = [(-0.2, -0.15, 0.54), (-0.31, -0.15, 0.68), (-0.3, -0.18, 0.9), (-0.17, -0.22, 1.02), (0, -0.26, 1.06)]
        figure.tube(rim + [(-x, y, z) for x, y, z in rim[-2::-1]], 0.058, toned("5fd05a"), 5)
        figure.tube(
            [(0, 0.02, 0.93), (0, 0.1, 1.12), (-0.05, 0.28, 1.22), (-0.16, 0.48, 1.14)],
            [0.31, 0.22, 0.1, 0],
            toned(green, 0.85),
            8,
        )
        figure.slab(
            (0.22, -0.06, 1.02), [(0, 0), (0.11, 0.08), (0.17, 0.3), (0.03, 0.17)], 0.025, gradient(RED, "ff9a6a")
        )
    with people.hand(figure, "Weapon", green), figure.at(turn=(30, 32, -20), scale=0.72):
        gear.sword(figure, hilt=IRON, gem=green)
    with people.hand(figure, "OffHand", green), figure.at(turn=(20, -42, 0), scale=0.72):
        gear.sword(figure, hilt=IRON, gem=green)


def mage(figure):
    purple, orange = "9455ee", "ff8a3c"
    people.body(figure, purple, INK, "57259e")
    figure.lathe((0, 0, 0.1), [(0.28, 0), (0.2, 0.18)], toned(purple, 0.55), scale=(1, 0.88, 1))
    figure.torus((0, 0, 0.11), 0.275, 0.024, GOLD, scale=(1, 0.88, 1))
    people.scarf(figure, "5fe0e8")
    with _cape(figure, "57259e"):
        figure.stick(star(0, 0.36, 0.08), "fff3a8", glow=0.8)
        for x, z in ((-0.12, 0.44), (0.13, 0.28), (0.1, 0.47)):
            figure.stick(oval(x, z, 0.018, sides=4), "fff3a8", glow=0.9)
    with figure.joint("Head", NECK):
        people.happy_face(figure, "a060f0", brow=None, lashes=True)
        people.hair(figure, orange, 0.44, fringe=(-0.17, -0.06, 0.06, 0.17))
        for _ in figure.both_sides():
            figure.tube(
                [(0.24, -0.08, 0.93), (0.28, -0.08, 0.74), (0.27, -0.09, 0.61), (0.35, -0.12, 0.52)],
                [0.08, 0.095, 0.08, 0],
                toned(orange),
            )
        with figure.at((0, 0.02, 0.95), (-12, -5, 0)):
            figure.lathe((0, 0, 0), [(0.44, -0.02), (0.47, 0.01), (0.28, 0.06)], toned(purple, 0.7), 14)
            peak = [(0, 0, 0.03), (0, 0, 0.17), (-0.04, 0.03, 0.3), (-0.15, 0.06, 0.37), (-0.29, 0.08, 0.31)]
            figure.tube(peak, [0.29, 0.2, 0.125, 0.07, 0], toned("a76bff", 0.65), 10)
            figure.lathe((0, 0, 0.05), [(0.295, 0), (0.255, 0.07)], SHINY_GOLD)
            figure.star((0, -0.28, 0.11), 0.09, "fff3a8", 5, 0.5, 0.04, turn=(-20, 0, 0), glow=0.8)
            figure.ico((-0.3, 0.08, 0.29), 0.045, GOLD, 1, glow=0.6)
    with people.hand(figure, "Weapon", purple), figure.at(turn=(16, 18, 0)):
        figure.tube([(0, 0, -0.34), (0, 0, 0.2), (0.015, 0, 0.38)], [0.02, 0.028, 0.04], gradient(DARK_WOOD, WOOD))
        figure.lathe((0.015, 0, 0.36), [(0.04, 0), (0.09, 0.07)], GOLD, 6)
        figure.ico((0.015, 0, 0.51), 0.11, gradient("22b8f0", "d8ffff"), glow=0.85)
    with people.hand(figure, "OffHand", purple), figure.at((0.02, -0.07, 0.02), (10, 0, -20)):
        figure.box((0, 0, 0), (0.19, 0.08, 0.24), toned(RED), 0.015)
        figure.box((0.012, 0, 0.006), (0.18, 0.05, 0.24), BONE, 0)
        figure.star((0, -0.042, 0), 0.065, GOLD, glow=0.7)


HEROES = (scout, warrior, thief, mage)
