"""Small things that the game shows beside the figures."""

import gear
from figure import oval
from keepers import stop_sign
from kit import gradient
from kit.palette import BONE, INK, RED, STEEL


def coin(figure):
    with figure.at(turn=(90, 0, 0), glow=0.5):
        profile = [(0.11, -0.02), (0.125, -0.03), (0.15, -0.02), (0.15, 0.02), (0.125, 0.03), (0.11, 0.02)]
        figure.lathe((0, 0, 0), profile, gradient("ffa818", "ffd040", axis="y"), 10)
    figure.star((0, 0, 0), 0.09, "fff7c0", waist=0.38, thickness=0.055, glow=0.8)


def block_sign(figure):
    stop_sign(figure, 0.26)


def block_bars(figure):
    """Crossed barriers for the opening of a room that cannot be reached."""
    for y, tilt in ((0, 24), (-0.07, -24)):
        with figure.at((0, y, 0), (0, tilt, 0), glow=0.45):
            for stripe in range(7):
                x = (stripe - 3.5) * 0.26
                outline = [(x - 0.05, -0.1), (x + 0.21, -0.1), (x + 0.31, 0.1), (x + 0.05, 0.1)]
                figure.slab((0, 0, 0), outline, 0.06, BONE if stripe % 2 else RED)
    with figure.at((0, -0.14, 0)):
        stop_sign(figure, 0.3)


def gate(figure):
    gear.grate(figure, 0.85, 2.0, 4, 0.06, "566488")


def padlock(figure):
    figure.torus((0, 0, 0.1), 0.12, 0.04, STEEL, turn=(90, 0, 0), glow=0.4)
    figure.box((0, 0, -0.07), (0.4, 0.16, 0.32), gear.SHINY_GOLD, 0.05, glow=0.45)
    figure.stick(oval(0, -0.04, 0.045, sides=8), INK)
    figure.stick([(-0.035, -0.16), (0.035, -0.16), (0, -0.03)], INK)


PROPS = (coin, block_sign, block_bars, gate, padlock)
