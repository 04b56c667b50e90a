"""Enemies that bar the way: the guard who keeps a room shut, and the blockers who stop a drop past their floor."""

import gear
from figure import oval, rectangle
from gear import PLATE, toned
from kit.palette import BONE, GOLD, INK, IRON, RED, STEEL, WHITE, WOOD


def stop_sign(figure, radius):
    """Faces -y."""
    with figure.at(turn=(90, 0, 0), glow=0.5):
        figure.cylinder((0, 0, -0.02), radius, 0.04, WHITE, bevel=0)
        figure.cylinder((0, 0, -0.03), radius * 0.85, 0.06, RED, bevel=0)
    figure.box((0, 0, 0), (radius * 1.15, 0.075, radius * 0.34), WHITE, 0, glow=0.8)


def guard(figure):
    gear.legs(figure, IRON, IRON, 0.15, 1.2)
    figure.box((0, 0, 0.38), (0.52, 0.38, 0.42), PLATE, 0.1)
    with figure.behind():
        for side in figure.both_sides():
            figure.stroke([(0.16, 0.52), (-0.12, 0.23)], 0.05, "6a3c24", glow=0.2)
        figure.stick(oval(0, 0.4, 0.045, sides=6), GOLD, glow=0.5)
    for _ in figure.both_sides():
        figure.ball((0.32, 0, 0.52), (0.15, 0.15, 0.13), PLATE, 6, 4)
    with figure.joint("Head", (0, 0, 0.55)):
        figure.lathe((0, 0, 0.56), [(0.25, 0), (0.3, 0.06), (0.3, 0.36), (0.22, 0.5), (0, 0.56)], PLATE)
        for _ in figure.both_sides():
            figure.stick([(0, 0.76), (0.21, 0.76), (0.22, 0.9), (0, 0.88)], INK, glow=0.1)
        figure.burning_eyes(0.125, 0.825, 0.052, "7ff0ff")
        figure.tube([(0, -0.3, 0.68), (0, -0.3, 0.93), (0, -0.21, 1.07), (0, 0, 1.13)], 0.035, GOLD, 4)
        gear.horns(figure, (0.25, 0, 0.96), 0.9, GOLD)
        with figure.behind():
            for z in (0.7, 0.8, 0.9):
                figure.stick(oval(0, z, 0.022, sides=5), GOLD, glow=0.5)
    with figure.at((0.07, -0.32, 0.02)):
        gear.grate(figure, 0.38, 0.58, 3, 0.07, "454e74")
    with figure.joint("Weapon", (-0.32, 0, 0.5)), figure.at((-0.42, -0.17, 0.41), (4, -4, 0)):
        figure.ico((0, 0, 0), 0.085, IRON, 1)
        gear.spear(figure)


def ogre(figure):
    skin = "6cb8e8"
    gear.legs(figure, skin, "6a3c24", 0.17, 1.4)
    figure.ball((0, 0.03, 0.45), (0.36, 0.28, 0.3), toned(skin), 8, 5)
    with figure.behind():
        for z in (0.62, 0.5, 0.38):
            figure.stroke([(-0.2, z - 0.04), (-0.08, z), (0, z - 0.03)], 0.035, "3c6cb0", glow=0.2)
            figure.stroke([(0.2, z - 0.04), (0.08, z), (0, z - 0.03)], 0.035, "3c6cb0", glow=0.2)
        figure.stroke([(-0.2, 0.28), (0, 0.25), (0.2, 0.28)], 0.05, "6a3c24", glow=0.2)
    with figure.joint("Head", (0, 0, 0.62)):
        figure.ball((0, -0.04, 0.85), (0.3, 0.25, 0.25), toned(skin, 0.75), 12)
        with figure.behind():
            figure.stroke([(-0.1, 0.8), (0, 0.76), (0.1, 0.8)], 0.03, "24386c", glow=0.2)
        figure.glaring_eyes(0.11, 0.895, 0.068, brow="24386c")
        figure.box((0, -0.17, 0.72), (0.42, 0.26, 0.15), toned("58a0dc", 0.8), 0.05)
        figure.ico((0, -0.29, 0.83), (0.06, 0.05, 0.04), "4888d0", 1)
        for _ in figure.both_sides():
            figure.cone((0.14, -0.27, 0.78), 0.04, 0.13, BONE, 4, turn=(0, 12, 0), glow=0.6)
            figure.cone((0.24, -0.02, 0.87), 0.07, 0.15, skin, 4, turn=(0, 70, 0))
        figure.dome((0, -0.03, 1.0), (0.23, 0.21, 0.14), toned(IRON), 8, 2)
        figure.cone((0, -0.03, 1.12), 0.05, 0.14, STEEL, 4)
    with figure.joint("Weapon", (0, -0.3, 0.05)), figure.at((0, -0.34, 0)):
        for plank in range(4):
            x = (plank - 1.5) * 0.17
            figure.slab(
                (x, 0, 0),
                [(-0.08, 0), (0.08, 0), (0.08, 0.55), (0, 0.63), (-0.08, 0.55)],
                0.07,
                toned(figure.vary("8a5028", 0.2)),
            )
        for z in (0.12, 0.46):
            figure.box((0, -0.02, z), (0.72, 0.07, 0.06), STEEL, 0)
        with figure.at((0, -0.07, 0.3)):
            stop_sign(figure, 0.2)
        for _ in figure.both_sides():
            gear.arm(figure, (0.3, 0.34, 0.6), (0.36, 0.02, 0.46), skin, girth=0.07)


def golem(figure):
    """A wall that got up."""
    stone, rune = "b4aec8", "ffb030"

    def block(at, size, turn=0):
        figure.box(at, size, toned(figure.vary(stone, 0.14), 0.55), 0.045, turn=turn)

    def limb():
        block((0.36, 0, 0.64), (0.22, 0.28, 0.22), (0, 15, 0))
        block((0.38, -0.1, 0.36), (0.22, 0.26, 0.33), (-15, 0, 0))

    for _ in figure.both_sides():
        block((0.15, -0.02, 0.1), (0.23, 0.3, 0.2))
        block((0.13, 0, 0.32), (0.26, 0.34, 0.23))
    block((0, 0, 0.57), (0.56, 0.4, 0.28))
    with figure.behind():
        figure.stroke([(-0.08, 0.66), (0, 0.52), (0.08, 0.66)], 0.03, rune, glow=1)
        figure.stroke([(-0.05, 0.6), (0.05, 0.6)], 0.03, rune, glow=1)
        figure.stick(oval(0.16, 0.46, 0.08, 0.035, 6), "78c840", glow=0.3)
        figure.stick(oval(-0.14, 0.33, 0.05, 0.03, 6), "78c840", glow=0.3)
    with figure.at((0, -0.21, 0.48)):
        stop_sign(figure, 0.16)
    limb()
    with figure.joint("Weapon", (-0.34, 0, 0.66)), figure.at(scale=(-1, 1, 1)):
        limb()
    with figure.joint("Head", (0, 0, 0.7)):
        block((0, -0.03, 0.88), (0.48, 0.4, 0.36))
        figure.stick(rectangle(0, 0.9, 0.185, 0.058), INK, glow=0.1)
        figure.burning_eyes(0.1, 0.895, 0.06, rune)
        figure.stroke([(-0.11, 0.77), (-0.05, 0.79), (0.05, 0.79), (0.11, 0.77)], 0.025)
        with figure.behind():
            figure.stick(oval(-0.1, 0.95, 0.09, 0.04, 6), "78c840", glow=0.3)
            figure.stroke([(0.06, 0.85), (0.12, 0.8), (0.1, 0.72)], 0.018, "8a84a0")
        for x in (-0.18, 0, 0.18):
            figure.box((x, -0.03, 1.09), (0.115, 0.36, 0.12), toned("cfc8dc"), 0)
        figure.ico((0.17, -0.16, 1.04), (0.12, 0.1, 0.05), toned("78c840"), 1)
        figure.rod((0.18, -0.1, 1.1), (0.22, -0.1, 1.24), 0.012, WOOD, sides=3)
        figure.star((0.22, -0.11, 1.25), 0.06, "ff8fb0", 5, 0.6, glow=0.5)
