"""The people of the story and the shop, who appear only as portraits."""

import people
from figure import oval
from gear import SHINY_GOLD, toned
from kit import gradient
from kit.palette import BLUE, BONE, DARK_WOOD, GOLD, INK, RED, SKIN, WHITE, WOOD


def _empty_hands(figure, sleeve, shoulder=None, skin=SKIN):
    for node in ("Weapon", "OffHand"):
        with people.hand(figure, node, sleeve, shoulder, skin):
            pass


def captain(figure):
    navy, snow = "2c4f9e", "f4f4fa"
    people.body(figure, navy, girth=1.3)
    _empty_hands(figure, navy, GOLD)
    people.skull(figure)
    people.eyes(figure, "3f8fd0")
    figure.blush(0.19, 0.7)
    people.hair(figure, snow, fringe=())
    people.beard(figure, snow)
    figure.smile(0.615, 0.055, 0.045)
    people.moustache(figure, WHITE, curl=0.03)
    figure.ball((0, -0.27, 0.705), (0.055, 0.045, 0.042), "ff9a80")
    for _ in figure.both_sides():
        figure.tube([(0.05, -0.255, 0.85), (0.12, -0.265, 0.862), (0.21, -0.24, 0.83)], [0.02, 0.032, 0], snow)
    with figure.at((0, 0, 0.925), (-10, 5, 0)):
        figure.cylinder((0, 0, 0), 0.31, 0.09, toned(navy), 14)
        figure.lathe((0, 0, 0.08), [(0.3, 0), (0.38, 0.08), (0.35, 0.13), (0, 0.17)], gradient("b8c4e4", WHITE), 14)
        figure.dome((0, -0.22, 0), (0.26, 0.2, 0.04), INK, 12, turn=(8, 0, 0))
        figure.torus((0, 0, 0.045), 0.31, 0.014, GOLD, 14)
        with figure.at((0, -0.375, 0.135), glow=0.5):
            figure.rod((0, 0, -0.055), (0, 0, 0.05), 0.012, GOLD)
            figure.rod((-0.035, 0, 0.025), (0.035, 0, 0.025), 0.01, GOLD)
            figure.tube(
                [(-0.06, 0, -0.01), (-0.04, 0, -0.045), (0, 0, -0.06), (0.04, 0, -0.045), (0.06, 0, -0.01)], 0.012, GOLD
            )


def miller(figure):
    auburn = "b8502a"
    people.body(figure, "58b8e8")
    _empty_hands(figure, BONE)
    people.scarf(figure, RED)
    people.happy_face(figure, "3faa58", auburn, lashes=True)
    people.hair(figure, auburn, 0.36, fringe=(-0.16, -0.05, 0.17))
    for _ in figure.both_sides():
        for link in range(4):
            figure.ball(
                (0.29 + 0.012 * link, -0.1 - 0.03 * link, 0.66 - 0.075 * link),
                0.072 - 0.006 * link,
                toned(auburn),
                8,
                4,
            )
        figure.ico((0.33, -0.2, 0.385), (0.06, 0.04, 0.03), GOLD, 1)
    with figure.at((0, 0.02, 0.96), (-14, 6, 0)):
        figure.lathe(
            (0, 0, 0),
            [(0.46, -0.03), (0.48, 0), (0.27, 0.05), (0.24, 0.17), (0.14, 0.23), (0, 0.24)],
            toned("ffd977", 0.8),
            16,
            jitter=0.05,
        )
        figure.lathe((0, 0, 0.045), [(0.285, 0), (0.265, 0.06)], RED, 16)
        figure.star((0.15, -0.26, 0.1), 0.085, WHITE, 7, 0.6, 0.02, turn=25, glow=0.6)
        figure.ico((0.155, -0.275, 0.1), 0.032, GOLD)


def scholar(figure):
    skin, grey = "c98858", "d8d4ec"
    people.body(figure, "1fa598")
    _empty_hands(figure, "1fa598", skin=skin)
    people.scarf(figure, BONE)
    people.happy_face(figure, "8a5028", grey, frown=-0.008, lashes=True, skin=skin)
    people.hair(figure, grey, 0.32, fringe=())
    figure.ball((0, 0.06, 1.15), (0.15, 0.15, 0.12), toned(grey))
    figure.rod((-0.24, 0.02, 1.1), (0.22, 0.02, 1.22), 0.014, WOOD)
    figure.slab((0.2, 0.02, 1.21), [(0, 0), (0.1, -0.02), (0.22, 0.08), (0.08, 0.08)], 0.02, gradient(BLUE, "a5e0fa"))
    figure.rod((-0.03, -0.275, 0.77), (0.03, -0.275, 0.77), 0.009, GOLD)
    for _ in figure.both_sides():
        figure.ball((0.13, -0.03, 0.97), (0.2, 0.25, 0.11), toned(grey, 0.75), turn=(0, 22, 0))
        figure.torus((0.118, -0.272, 0.757), 0.088, 0.012, GOLD, 16, turn=(90, 0, 0), glow=0.5)
        figure.rod((0.205, -0.27, 0.77), (0.3, -0.08, 0.79), 0.009, GOLD)
        figure.ico((0.3, -0.05, 0.66), 0.03, "5fe0e8", glow=0.5)


def merchant(figure):
    skin, black = "f0b080", "4a2c28"
    people.body(figure, "8642dc", girth=1.35)
    people.scarf(figure, GOLD)
    people.skull(figure, skin)
    people.eyes(figure, "8a5028", black, frown=-0.01)
    figure.blush(0.19, 0.7)
    figure.smile(0.635, 0.075, 0.07)
    figure.stick(oval(0, 0.622, 0.055, 0.013, 8), WHITE)
    people.hair(figure, black, fringe=())
    people.moustache(figure, black, curl=0.07)
    figure.ball((0, -0.265, 0.705), (0.048, 0.04, 0.038), "ec9468")
    figure.ball((0, 0.02, 1.07), (0.27, 0.26, 0.17), toned(RED), 12)
    for _ in figure.both_sides():
        figure.torus((0, 0.01, 0.99), 0.26, 0.085, toned(BONE, 0.7), 14, 6, turn=(-6, 12, 0))
    figure.ico((0, -0.33, 1.01), (0.07, 0.035, 0.08), SHINY_GOLD)
    figure.ico((0, -0.36, 1.01), (0.04, 0.025, 0.05), "2fe0b0", 1, glow=0.6)
    figure.tube(
        [(0, -0.32, 1.06), (0.01, -0.31, 1.17), (0.08, -0.27, 1.27)], [0.015, 0.05, 0], gradient("1fa598", "8ff0e0")
    )
    with people.hand(figure, "OffHand", "8642dc", skin=skin):
        figure.ball((0, -0.06, 0.04), 0.12, toned(WOOD))
        figure.lathe((0, -0.06, 0.14), [(0.04, 0), (0.08, 0.06)], DARK_WOOD)
    with people.hand(figure, "Weapon", "8642dc", skin=skin), figure.at((0, -0.05, 0.14), (90, 0, -10), glow=0.5):
        figure.cylinder((0, 0, 0), 0.11, 0.035, SHINY_GOLD, 14)
        figure.star((0, 0, 0.038), 0.075, "fff7c0", turn=(90, 0, 0))


CAST = (captain, miller, scholar, merchant)
