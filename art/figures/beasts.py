"""Enemies that fight with tooth and claw."""

import gear
from figure import oval, rectangle, star
from gear import toned
from kit import gradient
from kit.palette import BONE, GOLD, INK, RED, WHITE


def slime(figure):
    profile = [(0.3, 0), (0.39, 0.06), (0.4, 0.2), (0.36, 0.37), (0.26, 0.53), (0.13, 0.63), (0.06, 0.69)]
    figure.lathe((0, 0, 0), profile, gradient("0fa5b8", "5ff0d8"), 14)
    figure.glaring_eyes(0.135, 0.345, 0.09, brow="0b6478", slant=0.3)
    figure.smile(0.2, 0.1, 0.085, "123a58")
    figure.fangs(0.05, 0.2, 0.05)
    figure.stick(oval(-0.13, 0.53, 0.045, 0.028, 6), "e8fffa", glow=0.9)
    with figure.joint("Head", (0, 0, 0.62)):
        figure.tube(
            [(0, 0, 0.6), (0.01, 0, 0.72), (0.07, 0, 0.8), (0.15, 0, 0.81)], [0.12, 0.065, 0.04, 0], "5ff0d8", 7
        )
    with figure.behind():
        for x, z, size in ((0.1, 0.5, 0.05), (-0.14, 0.36, 0.065), (0.17, 0.25, 0.045)):
            figure.stick(oval(x, z, size, size * 0.8, 6), "0b8ca8", glow=0.3)
        figure.stick(oval(0.08, 0.58, 0.035, 0.022, 6), "e8fffa", glow=0.9)
    for side in (1, -1):
        with figure.beside(side):
            figure.stroke([(-0.02, 0.42), (0, 0.3), (-0.01, 0.2)], 0.05, "0b8ca8", glow=0.3)
    for x, y, size in ((0.33, -0.24, 0.1), (-0.36, -0.17, 0.075)):
        figure.dome((x, y, 0), (size, size, size * 0.8), gradient("0fa5b8", "3fd8cc"), 7, 2)


def _pincer(figure, paint):
    figure.tube([(0.24, -0.05, 0.28), (0.36, -0.12, 0.33), (0.36, -0.16, 0.48)], 0.04, "d8402e", 4)
    figure.tube(
        [(0.35, -0.16, 0.44), (0.4, -0.17, 0.56), (0.41, -0.17, 0.68), (0.33, -0.17, 0.82)],
        [0.05, 0.115, 0.08, 0],
        paint,
    )
    figure.tube([(0.35, -0.17, 0.52), (0.26, -0.18, 0.62), (0.27, -0.18, 0.74)], [0.06, 0.05, 0], paint, 5)


def crab(figure):
    shell = gradient("e0382c", "ff8250")
    figure.ball((0, 0, 0.29), (0.34, 0.27, 0.21), gradient("ffe0b0", "f04a34", "ff7a48"), 12)
    figure.smile(0.3, 0.11, 0.09)
    figure.fangs(0.055, 0.3, 0.045)
    with figure.behind():
        figure.stroke([(-0.26, 0.3), (-0.14, 0.4), (0, 0.43), (0.14, 0.4), (0.26, 0.3)], 0.03, "a82020", glow=0.2)
        figure.stroke([(0, 0.43), (0, 0.22)], 0.03, "a82020", glow=0.2)
        for x, z, size in ((0.13, 0.3, 0.045), (-0.13, 0.3, 0.045), (0.22, 0.19, 0.03), (-0.22, 0.19, 0.03)):
            figure.stick(oval(x, z, size, size * 0.8, 6), "ffb070", glow=0.4)
    for _ in figure.both_sides():
        for y in (-0.1, 0.03, 0.15):
            figure.tube([(0.22, y, 0.2), (0.37, y * 1.4, 0.19), (0.41, y * 1.7, 0)], [0.04, 0.04, 0], "d8402e", 4)
    with figure.joint("Head", (0, -0.08, 0.42)):
        for _ in figure.both_sides():
            figure.rod((0.09, -0.1, 0.42), (0.115, -0.11, 0.56), 0.035, "f05a3c", sides=5)
            figure.ball((0.115, -0.11, 0.61), (0.115, 0.09, 0.125), shell, 8)
        figure.glaring_eyes(0.115, 0.6, 0.074, brow=None, slant=0.35)
    _pincer(figure, shell)
    with figure.joint("Weapon", (-0.24, -0.05, 0.28)), figure.at((0.02, 0, -0.03), scale=(-1.12, 1.12, 1.12)):
        _pincer(figure, shell)


def boar(figure):
    hide = gradient("3c3048", "7c6880")
    figure.ball((0, 0.13, 0.38), (0.31, 0.36, 0.29), hide, 8)
    for _ in figure.both_sides():
        for y in (-0.08, 0.3):
            figure.rod((0.18, y, 0), (0.17, y, 0.24), 0.06, gradient(INK, "54445c"), 0.09, 5)
    with figure.behind():
        figure.stroke([(0, 0.62), (0, 0.5), (0, 0.34)], 0.08, "a02c30", glow=0.2)
    tail = [(0, 0.47, 0.42), (0, 0.55, 0.47), (0.05, 0.58, 0.4), (0.02, 0.55, 0.36)]
    figure.tube(tail, [0.03, 0.03, 0.025, 0], "9c88a0", 4)
    for y, z in ((0.14, 0.62), (0.28, 0.58)):
        figure.cone((0, y, z), 0.09, 0.2, "c84034", 4, turn=(-30, 0, 0))
    with figure.joint("Head", (0, -0.05, 0.42)):
        figure.ball((0, -0.16, 0.48), (0.32, 0.26, 0.3), gradient("54445c", "9c88a0"), 12)
        figure.glaring_eyes(0.125, 0.555, 0.07, brow=INK)
        figure.cylinder((0, -0.34, 0.39), 0.11, 0.15, "ffa098", turn=(90, 0, 0), scale=(1.2, 0.85, 1))
        for _ in figure.both_sides():
            figure.stick(oval(0.045, 0.39, 0.022, 0.035, 6), "8a3848")
            figure.tube(
                [(0.12, -0.35, 0.3), (0.22, -0.42, 0.34), (0.26, -0.43, 0.52)], [0.045, 0.042, 0], BONE, 5, glow=0.4
            )
            with figure.at((0.2, -0.14, 0.68), (0, 35, 0)):
                figure.cone((0, 0, 0), 0.11, 0.22, "84708c", 4, scale=(1, 0.5, 1))
                figure.decal((0, -0.043, 0.03), [(-0.04, 0), (0.04, 0), (0, 0.11)], "ffa098", turn=(-9, 0, 0))
        for y, tilt in ((-0.24, 20), (-0.12, -5), (-0.02, -25)):
            figure.cone((0, y, 0.72), 0.09, 0.23, gradient("a02c30", "ff6a40"), 4, turn=(tilt, 0, 0))


def mushroom(figure):
    gear.legs(figure, "e8d0a8", "c8a478")
    figure.lathe(
        (0, 0, 0.1), [(0.16, 0), (0.26, 0.08), (0.26, 0.26), (0.21, 0.58)], gradient("e4c498", BONE), glow=0.35
    )
    figure.glaring_eyes(0.1, 0.44, 0.068, brow="7a4428")
    figure.stroke([(-0.07, 0.26), (-0.03, 0.295), (0.03, 0.295), (0.07, 0.26)], 0.028, "7a2438")
    with figure.behind():
        figure.stroke([(0.06, 0.58), (0.03, 0.48), (0.07, 0.4), (0.04, 0.3)], 0.02, "a8845c", glow=0.2)
        figure.stroke([(-0.1, 0.5), (-0.13, 0.42)], 0.016, "a8845c", glow=0.2)
        figure.stick(oval(-0.06, 0.2, 0.09, 0.05, 7), "7ab848", glow=0.3)
        figure.stick(oval(0.05, 0.17, 0.05, 0.035, 6), "58a040", glow=0.3)
    gear.arm(figure, (0.2, 0, 0.38), (0.34, -0.1, 0.3), "f4e0bc")
    with figure.joint("Weapon", (-0.2, 0, 0.38)):
        gear.arm(figure, (-0.2, 0, 0.38), (-0.34, -0.14, 0.36), "f4e0bc")
    with figure.joint("Head", (0, 0, 0.6)), figure.at((0, 0.02, 0.63), (-10, 0, 0)):
        figure.lathe((0, 0, 0), [(0.2, -0.03), (0.4, 0)], "d8a888", 12)
        figure.dome((0, 0, 0), (0.44, 0.42, 0.38), gradient("c82838", "ff6048"), 12, 4)
        for index in range(7):
            with figure.at(turn=index * 360 / 7 - 12):
                figure.stick(oval(0, *((0.1, 0.06, 0.052) if index % 2 else (0.2, 0.085, 0.062)), 8), BONE)


def frog(figure):
    skin = gradient("e85820", "ffb030")
    figure.ball((0, 0, 0.33), (0.37, 0.31, 0.31), skin, 12)
    figure.stick(oval(0, 0.2, 0.17, 0.1), "fff4c8", glow=0.4)
    figure.stroke([(-0.24, 0.35), (-0.14, 0.385), (0, 0.395), (0.14, 0.385), (0.24, 0.35)], 0.03, "6a2418")
    for _ in figure.both_sides():
        figure.ball((0.17, -0.1, 0.61), (0.14, 0.125, 0.145), gradient("f88c28", "ffc040"), 8)
    figure.glaring_eyes(0.17, 0.61, 0.085, brow=None, slant=0.25)
    with figure.behind():
        for x, z, size in ((0, 0.5, 0.08), (-0.15, 0.38, 0.06), (0.16, 0.4, 0.065), (0.03, 0.28, 0.05)):
            figure.stick(oval(x, z, size, size * 0.85, 7), "b83810", glow=0.2)
    for _ in figure.both_sides():
        figure.rod((0.07, -0.22, 0.655), (0.27, -0.19, 0.72), 0.024, "8a3018", sides=4)
        figure.ball((0.31, 0.06, 0.16), (0.13, 0.18, 0.16), skin, 6, 4)
        figure.rod((0.21, -0.18, 0.26), (0.22, -0.26, 0.02), 0.045, skin, sides=5)
        figure.star((0.23, -0.28, 0.02), 0.12, "3888e8", 5, 0.55, 0.04, turn=(90, 0, 0))
    with figure.joint("Head", (0, 0.05, 0.62)):
        figure.rod((0, 0.06, 0.6), (0, 0.06, 0.78), 0.02, "2f8a58", sides=4)
        for petal in range(6):
            figure.cone((0, 0.06, 0.76), 0.06, 0.18, gradient(WHITE, "ff70b0"), 4, turn=(48, 0, petal * 60), glow=0.4)
        figure.ico((0, 0.06, 0.82), 0.05, GOLD, 1)
    with figure.joint("Tongue", (0, -0.27, 0.38)):
        figure.tube([(0, -0.27, 0.38), (0.02, -0.34, 0.37), (0.04, -0.36, 0.3)], [0.04, 0.055, 0.035], "f04878", 5)


def cactus(figure):
    green = gradient("248a58", "68cc58")
    figure.lathe((0, 0, 0), [(0.19, 0), (0.25, 0.15), (0.28, 0.15), (0.28, 0.23)], toned("e07a44"), 8)
    figure.lathe((0, 0, 0.22), [(0.2, 0), (0.255, 0.15), (0.255, 0.45), (0.2, 0.6), (0, 0.68)], green, jitter=0.08)
    figure.glaring_eyes(0.1, 0.61, 0.072, brow="14503c")
    figure.smile(0.47, 0.08, 0.075, "14302c")
    figure.fangs(0.04, 0.47, 0.04)
    for angle, z in ((70, 0.7), (-70, 0.72), (50, 0.34), (-50, 0.36), (130, 0.55), (-130, 0.5), (180, 0.65)):
        with figure.at(turn=angle):
            figure.cone((0, -0.22, z), 0.022, 0.13, BONE, 3, turn=(70, 0, 0), glow=0.6)

    def limb(rise):
        path = [
            (0.18, 0, 0.42),
            (0.34, -0.03, 0.44),
            (0.39, -0.05, 0.54),
            (0.39, -0.05, rise),
            (0.39, -0.05, rise + 0.05),
        ]
        figure.tube(path, [0.07, 0.08, 0.085, 0.075, 0], green)
        for tilt in (20, 80):
            figure.cone((0.41, -0.05, rise - 0.02), 0.02, 0.14, BONE, 3, turn=(0, tilt, 0), glow=0.6)

    with figure.behind():
        for x in (-0.12, 0.12):
            figure.stroke([(x, 0.3), (x * 0.8, 0.62)], 0.02, "14503c", glow=0.2)
        figure.stick(star(0.1, 0.56, 0.085), "ff70b0", glow=0.5)
        figure.stick(oval(0.1, 0.56, 0.028, sides=5), GOLD, glow=0.7)
    limb(0.62)
    with figure.joint("Weapon", (-0.2, 0, 0.42)), figure.at(scale=(-1, 1, 1)):
        limb(0.72)
    with figure.joint("Head", (0, 0, 0.84)), figure.at((0, 0.01, 0.85), (-12, 8, 0)):
        figure.lathe(
            (0, 0, 0),
            [(0.2, -0.02), (0.36, 0.02), (0.39, 0.08), (0.32, 0.05), (0.15, 0.04), (0.1, 0.22), (0, 0.26)],
            toned("ffcf5a", 0.75),
        )
        figure.lathe((0, 0, 0.06), [(0.16, 0), (0.138, 0.07)], RED)


def yeti(figure):
    fur, skin = gradient("9db8ec", WHITE), "58a8e8"
    gear.legs(figure, "b4c8f0", skin, 0.16, 1.4)
    figure.ball((0, 0.02, 0.43), (0.33, 0.27, 0.31), fur, 8, 5)

    def limb():
        figure.tube([(0.22, 0, 0.62), (0.36, -0.04, 0.5), (0.38, -0.1, 0.3)], [0.09, 0.12, 0.11], fur)
        figure.ball((0.38, -0.11, 0.25), 0.1, skin, 6, 4)
        for x, z in ((0.3, 0.64), (0.39, 0.54)):
            figure.cone((x, 0, z), 0.07, 0.15, WHITE, 4, turn=(0, 65, 0))

    with figure.behind():
        figure.stick(oval(0, 0.4, 0.16, 0.2, 8), gradient("9db8ec", "c8d8f8"), glow=0.2)
    for x, z in ((0, 0.6), (-0.14, 0.5), (0.14, 0.5), (0, 0.32)):
        figure.cone((x, 0.22, z), 0.07, 0.16, WHITE, 4, turn=(-125, 0, 0))
    limb()
    with figure.joint("Weapon", (-0.25, 0, 0.6)), figure.at(scale=(-1, 1, 1)):
        limb()
    with figure.joint("Head", (0, 0, 0.6)):
        figure.ball((0, -0.03, 0.8), (0.32, 0.27, 0.28), gradient("c8d8f8", WHITE))
        with figure.behind():
            figure.stick(oval(0, 0.78, 0.17, 0.13, 8), gradient("a8c0f0", "d8e4fc"), glow=0.2)
        figure.ball((0, -0.2, 0.78), (0.235, 0.125, 0.19), toned("78c4f8", 0.75), 12)
        figure.glaring_eyes(0.09, 0.825, 0.058, brow="2a58a8")
        figure.smile(0.735, 0.115, 0.09, "28306a")
        figure.fangs(0.06, 0.735, 0.055)
        for x in (-0.09, 0, 0.09):
            figure.cone((x, -0.08, 1.0), 0.08, 0.19 - abs(x) / 2, WHITE, 4, turn=(10, x * 300, 0))
        gear.horns(figure, (0.24, -0.03, 0.92), 0.75, "7a6cb8")


def bat(figure):
    fur = gradient("4a2c8c", "9460e0")
    figure.ball((0, 0, 0.64), (0.26, 0.23, 0.25), fur, 12, 8)
    figure.glaring_eyes(0.095, 0.68, 0.068, "ffe066")
    figure.smile(0.565, 0.08, 0.06, INK)
    figure.fangs(0.045, 0.565, 0.075)
    for _ in figure.both_sides():
        with figure.at((0.13, 0, 0.79), (0, 20, 0)):
            figure.cone((0, 0, 0), 0.12, 0.3, "8a58d8", 4, scale=(1, 0.6, 1))
            figure.decal((0, -0.05, 0.05), [(-0.045, 0), (0.045, 0), (0, 0.17)], "ff90b8", turn=(-9, 0, 0))
        figure.rod((0.07, 0, 0.44), (0.09, -0.03, 0.32), 0.04, "ff9a3c", 0, 4)
    with figure.behind():
        figure.stick(oval(0, 0.62, 0.14, 0.17, 8), gradient("7a48c8", "b488f0"), glow=0.3)
        figure.stroke([(-0.06, 0.76), (0, 0.71), (0.06, 0.76)], 0.025, "3a2470")
    gear.bat_wings(figure, (0.17, 0.05, 0.64), 0.85, gradient("3a2470", "e0589c"))


def dragon(figure):
    scales, belly = gradient("148a78", "48dc90"), "ffd070"
    gear.legs(figure, "189078", "30c088", 0.16, 1.3)
    figure.ball((0, 0.04, 0.38), (0.27, 0.25, 0.28), scales)
    figure.stick(oval(0, 0.35, 0.15, 0.16, 8), gradient("ffa840", belly))
    figure.tube(
        [(0, 0.2, 0.22), (0.22, 0.34, 0.12), (0.4, 0.24, 0.18), (0.44, 0.2, 0.34)], [0.12, 0.085, 0.05, 0.02], scales, 5
    )
    gear.flame(figure, (0.44, 0.2, 0.32), 0.22)
    for _ in figure.both_sides():
        gear.arm(figure, (0.18, -0.06, 0.5), (0.24, -0.24, 0.42), "38c888")
    for z in (0.29, 0.38):
        figure.stroke([(-0.11, z + 0.01), (0, z), (0.11, z + 0.01)], 0.014, "d87828")
    for z, size in ((0.56, 0.05), (0.44, 0.06), (0.32, 0.055), (0.2, 0.045)):
        figure.cone((0, 0.27 - abs(z - 0.4) * 0.2, z), size, size * 2.4, GOLD, 4, turn=(-100, 0, 0), scale=(0.5, 1, 1))
    gear.bat_wings(figure, (0.14, 0.18, 0.68), 0.95, gradient("48206c", "b050c8"))
    with figure.joint("Head", (0, 0, 0.6)):
        figure.ball((0, -0.02, 0.84), (0.3, 0.25, 0.25), scales, 12)
        figure.glaring_eyes(0.115, 0.89, 0.07, "ffee70", "0c4844")
        figure.box((0, -0.25, 0.73), (0.32, 0.26, 0.15), gradient("30c088", "60e8a0"), 0.05)
        figure.box((0, -0.21, 0.63), (0.25, 0.24, 0.06), belly, 0)
        for _ in figure.both_sides():
            figure.stick(oval(0.06, 0.745, 0.02, sides=5), "0c4844")
            figure.cone((0.1, -0.35, 0.67), 0.03, 0.08, WHITE, 3, turn=(180, 0, 0), glow=0.7)
        gear.horns(figure, (0.12, 0.02, 1.0), 0.8)
        figure.cone((0, -0.06, 1.05), 0.07, 0.15, GOLD, 4, scale=(0.5, 1.4, 1))
        for z in (0.98, 0.86):
            figure.cone((0, 0.2 + (0.98 - z) * 0.25, z), 0.05, 0.12, GOLD, 4, turn=(-110, 0, 0), scale=(0.5, 1, 1))


def ghost(figure):
    """Holds up a mirror, since only its equal can beat it."""
    sheet = gradient("7fc4f8", "e8f8ff", WHITE)
    with figure.at(glow=0.5):
        figure.lathe((0, 0, 0.3), [(0.3, 0), (0.29, 0.2), (0.3, 0.42), (0.26, 0.58), (0.15, 0.7), (0, 0.74)], sheet, 12)
        for side in figure.both_sides():
            figure.stick(oval(0.11, 0.78, 0.055, 0.078), gradient("5a58d8", INK))
            figure.stick(oval(0.11 - side * 0.018, 0.81, 0.02, sides=5), WHITE, glow=1)
        figure.blush(0.19, 0.68, paint="ffb0d0")
        figure.stick(oval(0, 0.66, 0.04, 0.05, 8), INK)
        for tail in range(7):
            with figure.at(turn=tail * 360 / 7):
                figure.tube(
                    [(0, -0.17, 0.38), (0, -0.2, 0.26), (0.03, -0.26, 0.15)],
                    [0.11, 0.1, 0],
                    gradient("68b0f4", "8cccf8"),
                    5,
                )
        figure.tube([(0.24, -0.05, 0.6), (0.36, -0.12, 0.6), (0.42, -0.16, 0.68)], [0.08, 0.06, 0], "e0f4ff", 5)
        with figure.behind():
            for x in (-0.12, 0.1):
                figure.stroke([(x, 0.85), (x + 0.03, 0.7), (x - 0.01, 0.52)], 0.03, "a8d4fa", glow=0.3)
            figure.stick(rectangle(0.05, 0.92, 0.06, 0.05), "ffd8ec", glow=0.4)
            figure.stroke([(0.0, 0.92), (0.1, 0.92)], 0.012, "8cb0e0")
    with figure.joint("Weapon", (-0.24, 0, 0.55)):
        figure.tube(
            [(-0.22, -0.05, 0.55), (-0.3, -0.2, 0.42), (-0.27, -0.32, 0.36)], [0.08, 0.065, 0.04], "e0f4ff", 5, glow=0.5
        )
        with figure.at((-0.33, -0.32, 0.56), (0, -14, 12)):
            figure.rod((0, 0, -0.3), (0, 0, -0.15), 0.028, GOLD, sides=5)
            figure.slab((0, 0, 0), oval(0, 0, 0.16, 0.2), 0.04, gear.SHINY_GOLD)
            figure.decal((0, -0.024, 0), oval(0, 0, 0.122, 0.16), gradient("2f86f0", "8ff0ff"), glow=0.9)
            for z in (-0.04, 0.04):
                figure.box((0, -0.028, z), (0.14, 0.006, 0.04), WHITE, 0, glow=1)
