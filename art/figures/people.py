"""The body that the heroes and the story's cast share: a big head on a small frame."""

from contextlib import contextmanager

from figure import oval
from gear import toned
from kit import gradient, mix, shade
from kit.palette import DARK_WOOD, GOLD, INK, SKIN, WHITE

EYE_HEIGHT = 0.755
HAND = (0.36, -0.14, 0.39)


def body(figure, colour, trousers="3a3f70", boots=DARK_WOOD, girth=1.0):
    for name, side in (("LeftLeg", 1), ("RightLeg", -1)):
        with figure.joint(name, (side * 0.11, 0, 0.25)):
            figure.rod((side * 0.11, 0, 0.08), (side * 0.11, 0, 0.27), 0.062, trousers)
            figure.box((side * 0.125, -0.035, 0.065), (0.17, 0.25, 0.13), toned(boots), 0.045)
    with figure.at(scale=(girth, girth * 0.86, 1)):
        figure.lathe((0, 0, 0.18), [(0.24, 0), (0.195, 0.13), (0.205, 0.26), (0.12, 0.38)], toned(colour))
        figure.cylinder((0, 0, 0.27), 0.218, 0.06, DARK_WOOD, 10, bevel=0)
        figure.box((0, -0.215, 0.3), (0.1, 0.04, 0.085), GOLD, 0.012)


def scarf(figure, colour):
    figure.torus((0, 0, 0.52), 0.16, 0.055, toned(colour, 0.75))
    figure.slab((0, -0.195, 0.5), [(-0.1, 0), (0, -0.12), (0.1, 0)], 0.04, colour)


def skull(figure, skin=SKIN):
    figure.box((0, 0, 0.78), (0.57, 0.5, 0.49), gradient(mix(skin, "e88a68", 0.25), skin), 0.16, 3, glow=0.35)
    for _ in figure.both_sides():
        figure.ball((0.29, -0.03, 0.74), (0.045, 0.04, 0.06), skin, 6, 4)


def eyes(figure, iris, brow=None, frown=0.0, lashes=False):
    """The eyes are a node of their own, which the clips squeeze shut."""
    with figure.joint("Eyes", (0, -0.25, EYE_HEIGHT - 0.01)):
        for side in figure.both_sides():
            figure.stick(oval(0.115, EYE_HEIGHT, 0.047, 0.064, 14), gradient(iris, INK, INK))
            figure.stick(oval(0.115 - side * 0.015, EYE_HEIGHT + 0.024, 0.018, sides=8), WHITE, glow=1)
            figure.stick(oval(0.115 + side * 0.018, EYE_HEIGHT - 0.026, 0.008, sides=5), WHITE, glow=1)
            if lashes:
                figure.stick([(0.14, 0.805), (0.155, 0.775), (0.19, 0.805)], INK)
    if brow:
        for _ in figure.both_sides():
            figure.stroke([(0.07, 0.848 - frown), (0.12, 0.857), (0.168, 0.846 + frown)], 0.022, brow)


def happy_face(figure, iris, brow, frown=0.0, lashes=False, skin=SKIN):
    skull(figure, skin)
    eyes(figure, iris, brow, frown, lashes)
    figure.blush(0.185, 0.675, 0.038)
    figure.smile(0.665, 0.055, 0.055)
    figure.stick(oval(0, 0.626, 0.028, 0.013, 6), "ff7f86")
    figure.ball((0, -0.25, 0.703), (0.024, 0.018, 0.017), mix(skin, "e8705a", 0.4), 6, 4, glow=0.4)


def hair(figure, colour, length=0.38, fringe=(-0.14, -0.04, 0.06, 0.16)):
    figure.box((0, 0.1, 0.96 - length / 2), (0.62, 0.38, length), toned(colour), 0.1)
    with figure.behind():
        for x in (-0.13, 0, 0.13):
            figure.stroke([(x, 0.92), (x * 1.1, 1.02 - length)], 0.022, shade(colour, 0.7), glow=0.2)
    for _ in figure.both_sides():
        figure.tube([(0.19, -0.09, 0.94), (0.245, -0.115, 0.86), (0.275, -0.12, 0.73)], [0.06, 0.068, 0], colour, 5)
    for x in fringe:
        lock = [(x + 0.03, -0.17, 0.97), (x + 0.01, -0.225, 0.92), (x - 0.04, -0.258, 0.85)]
        figure.tube(lock, [0.06, 0.062, 0], colour, 5)


def moustache(figure, colour, curl=0.0):
    for _ in figure.both_sides():
        path = [(0, -0.27, 0.675), (0.08, -0.285, 0.655), (0.16, -0.27, 0.645), (0.23, -0.25, 0.66 + curl)]
        figure.tube(path, [0.022, 0.046, 0.034, 0], toned(colour, 0.8))


def beard(figure, colour):
    figure.ball((0, -0.13, 0.55), (0.24, 0.16, 0.14), toned(colour, 0.7))
    figure.cone((0, -0.21, 0.5), 0.12, 0.16, shade(colour, 0.8), turn=(170, 0, 0), scale=(1, 0.6, 1))
    for _ in figure.both_sides():
        figure.ball((0.23, -0.12, 0.63), (0.075, 0.11, 0.12), toned(colour, 0.8), 6, 4)


@contextmanager
def hand(figure, node, sleeve, shoulder=None, skin=SKIN):
    """An arm as a node: Weapon at +x, or OffHand at -x. The `with` block draws what it holds, round the fist."""
    side = 1 if node == "Weapon" else -1
    fist = (side * HAND[0], *HAND[1:])
    with figure.joint(node, (side * 0.2, 0, 0.46)):
        figure.rod((side * 0.2, 0, 0.46), fist, 0.058, sleeve)
        figure.ball((side * 0.225, 0, 0.465), 0.095, toned(shoulder or sleeve, 0.75), 8, 4)
        figure.ball(fist, 0.075, skin, 8, 4)
        with figure.at(fist):
            yield
