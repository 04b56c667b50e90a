"""Things to take or to blunder into. Gifts are bright and sparkle; harms are purple and sharp."""

import gear
from figure import oval, rectangle
from gear import SHINY_GOLD, toned
from kit import gradient
from kit.palette import BONE, GOLD, INK, RED, WHITE, WOOD

HARM = "8642dc"


def _emblem(figure, bars):
    for bar in bars:
        figure.stick(rectangle(*bar), WHITE, glow=1)


def potion(figure):
    gear.plinth(figure)
    with figure.joint("Item", (0, 0, 0.22)), figure.at((0, 0, 0.22)):
        figure.lathe(
            (0, 0, 0), [(0.12, 0), (0.24, 0.08), (0.29, 0.23), (0.265, 0.37)], gradient("0fa040", "78f858"), glow=0.5
        )
        figure.lathe(
            (0, 0, 0.37),
            [(0.265, 0), (0.18, 0.1), (0.09, 0.16), (0.09, 0.24), (0.13, 0.25), (0.13, 0.3)],
            "d5fbf0",
            glow=0.45,
        )
        figure.cylinder((0, 0, 0.66), 0.085, 0.12, toned("d08c48"))
        figure.torus((0, 0, 0.56), 0.095, 0.024, RED, 8)
        figure.box((0, -0.275, 0.235), (0.21, 0.04, 0.07), WHITE, 0.012, glow=0.9)
        figure.box((0, -0.277, 0.235), (0.07, 0.04, 0.21), WHITE, 0.012, glow=0.9)
        figure.stick(oval(-0.14, 0.41, 0.03, 0.022, 6), WHITE, glow=1)
        with figure.behind():
            figure.stick(rectangle(0, 0.22, 0.13, 0.09), "f4e4b8", glow=0.4)
            for z in (0.25, 0.19):
                figure.stroke([(-0.08, z), (0.08, z)], 0.018, "6a3c24")
    gear.sparkles(figure, 0.7, "e0ffd0")


def chest(figure):
    wood = gradient("96281f", "e0523a")
    figure.box((0, 0, 0.17), (0.66, 0.44, 0.34), wood)
    figure.box((0, 0, 0.325), (0.7, 0.48, 0.06), GOLD, 0.015)
    figure.box((0, -0.24, 0.25), (0.14, 0.04, 0.17), "fff0a0", 0.02)
    figure.stick(oval(0, 0.245, 0.022, 0.036, 6), INK)
    figure.dome((0, 0, 0.35), (0.31, 0.21, 0.15), SHINY_GOLD, 8, 2, glow=0.7, jitter=0.15)
    for x, z, tilt in ((-0.17, 0.45, -20), (0.03, 0.5, 10), (0.2, 0.43, 30)):
        figure.cylinder((x, -0.1, z), 0.07, 0.025, "ffe870", 7, 0, turn=(60, tilt, 0), glow=0.7)
    figure.ico((-0.06, -0.17, 0.43), 0.06, "30e8a0", 1, glow=0.6)
    for _ in figure.both_sides():
        figure.box((0.24, 0, 0.16), (0.08, 0.47, 0.32), SHINY_GOLD, 0.015)
    with figure.behind():
        for x in (-0.13, 0.13):
            figure.stick(rectangle(x, 0.25, 0.045, 0.06), GOLD, glow=0.4)
            figure.stick(oval(x, 0.23, 0.014, sides=5), INK)
        figure.stroke([(-0.3, 0.1), (0.3, 0.1)], 0.025, "6a1814")
    with figure.joint("Lid", (0, 0.22, 0.35)), figure.at((0, 0.22, 0.35), (-52, 0, 0)):
        figure.arch((0, -0.22, 0), 0.44, 0.24, wood, 0.66, turn=90)
        for _ in figure.both_sides():
            figure.arch((0.24, -0.22, -0.01), 0.48, 0.27, SHINY_GOLD, 0.08, turn=90)
        figure.box((0, -0.44, 0.02), (0.7, 0.04, 0.06), GOLD, 0)
    gear.sparkles(figure, 0.62)


def sword(figure):
    gear.plinth(figure)
    with figure.joint("Item", (0, 0, 0.22)), figure.at((0, 0, 0.94), (0, 174, 0), (1.75, 1.6, 1.08), glow=0.4):
        gear.sword(figure, gradient("ffc020", "fff6a0"), "ff9a1e", "38c8ff")
    gear.sparkles(figure, 0.55)


def spikes(figure):
    figure.box((0, 0, 0.07), (0.76, 0.58, 0.14), toned(HARM))
    figure.box((0, 0, 0.13), (0.65, 0.47, 0.05), "35235c", 0.02)
    _emblem(figure, [(0, 0.07, 0.09, 0.02)])
    with figure.behind():
        _emblem(figure, [(0, 0.07, 0.09, 0.02)])
    with figure.joint("Item", (0, 0, 0.14)):
        for x, y, height in (
            (-0.22, -0.13, 0.36),
            (0, -0.14, 0.44),
            (0.22, -0.13, 0.36),
            (-0.2, 0.12, 0.52),
            (0.02, 0.11, 0.66),
            (0.23, 0.12, 0.52),
        ):
            figure.cylinder((x, y, 0.14), 0.112, 0.05, "a078e8", 6, 0)
            figure.cone((x, y, 0.18), 0.095, height, gradient("7a68c0", "e8e4ff", WHITE), glow=0.3)


def bomb(figure):
    with figure.joint("Item"):
        figure.ball((0, 0, 0.32), 0.33, gradient("2c2058", "7454c8"), 12, 8)
        figure.glaring_eyes(0.115, 0.37, 0.075, brow="1c1438")
        _emblem(figure, [(0, 0.21, 0.09, 0.022)])
        with figure.behind():
            figure.stroke([(-0.3, 0.36), (-0.15, 0.4), (0, 0.41), (0.15, 0.4), (0.3, 0.36)], 0.045, GOLD, glow=0.3)
            for x in (-0.15, 0, 0.15):
                figure.stick(oval(x, 0.4 - abs(x) * 0.06, 0.016, sides=5), "d8c8ff", glow=0.8)
            figure.stick(oval(0.14, 0.55, 0.04, 0.022, 6), "d8c8ff", glow=0.8)
        figure.stick(oval(-0.15, 0.53, 0.04, 0.022, 6), "d8c8ff", glow=0.8)
        with figure.at((0.06, 0, 0.61), (0, 14, 0)):
            figure.cylinder((0, 0, 0), 0.11, 0.11, SHINY_GOLD)
            figure.tube([(0, 0, 0.1), (0, 0, 0.19), (0.06, 0, 0.25), (0.14, 0, 0.25)], 0.024, toned(WOOD), 5)
        with figure.joint("Sparkles", (0.27, 0, 0.82)):
            figure.star((0.27, -0.02, 0.82), 0.13, "ff8a20", 7, 0.5, glow=1)
            figure.star((0.27, -0.02, 0.82), 0.075, "fffbc0", 5, 0.5, 0.03, glow=1)


def curse(figure):
    """A skull cut in two, for it divides."""
    figure.lathe((0, 0, 0), [(0.33, 0), (0.3, 0.07), (0.2, 0.1), (0.27, 0.2)], gradient("35235c", HARM), 8)
    figure.cylinder((0, 0, 0.19), 0.22, 0.02, "e890ff", bevel=0, glow=1)
    with figure.joint("Item", (0, 0, 0.55)):
        for x, z, size in (
            (0, 0.82, 0.36),
            (-0.15, 0.78, 0.24),
            (0.14, 0.79, 0.22),
            (-0.34, 0.3, 0.2),
            (0.36, 0.66, 0.18),
        ):
            gear.flame(figure, (x, 0.02, z), size, "9030f0", "ffb8ff")
        bone = gradient("b898e8", BONE)
        with figure.at((-0.04, 0, 0.6), (0, -8, 0)):
            figure.dome((0, 0, 0), (0.27, 0.24, 0.27), gradient("dccaf0", BONE), glow=0.35)
            with figure.behind():
                figure.stroke([(0.02, 0.25), (0.07, 0.16), (0.03, 0.1), (0.09, 0.03)], 0.02, "8642dc", glow=0.6)
                figure.stroke([(-0.12, 0.18), (-0.06, 0.12)], 0.018, "8642dc", glow=0.6)
            for _ in figure.both_sides():
                figure.stick([(0.035, 0.02), (0.12, 0.008), (0.19, 0.04), (0.18, 0.14), (0.04, 0.085)], INK)
                figure.stick(oval(0.115, 0.06, 0.03, sides=6), "ff60f0", glow=1)
        slash = [(-0.44, 0), (0, -0.035), (0.44, 0), (0, 0.035)]
        figure.slab((0, -0.25, 0.56), slash, 0.015, "e858ff", turn=(0, -8, 0), glow=1)
        figure.cylinder((0, 0, 0.5), 0.19, 0.13, "9030f0", bevel=0, glow=1)
        with figure.at((0.06, 0, 0.32), (0, -8, 0)):
            figure.lathe(
                (0, 0, 0), [(0.15, 0), (0.18, 0.03), (0.18, 0.11), (0.265, 0.2)], bone, scale=(1, 0.9, 1), glow=0.35
            )
            figure.stick([(-0.035, 0.135), (0.035, 0.135), (0, 0.19)], INK)
            for x in (-0.075, 0, 0.075):
                figure.stroke([(x, 0.035), (x, 0.1)], 0.018)
