"""Small made things and animals."""

from math import sin, tau

from kit import gradient, palette

from .prop import part, polar, prop

FIRE = ("ff5a14", "ffc030", "fffbd0")


@prop
def barrel(model):
    model.lathe((0, 0, 0), [(0.17, 0), (0.22, 0.15), (0.22, 0.33), (0.17, 0.48)], palette.WOOD, 7, jitter=0.13)
    for height in (0.12, 0.31):
        model.lathe((0, 0, height), [(0.228, 0), (0.228, 0.05)], palette.IRON, 7, caps=False)


@prop
def crate(model):
    model.box((0, 0, 0.2), (0.37, 0.37, 0.4), gradient("b0743a", "d99c55"), 0)
    for height in (0.035, 0.36):
        model.box((0, 0, height), (0.41, 0.41, 0.07), palette.WOOD, 0)
    model.box((0, -0.19, 0.2), (0.44, 0.03, 0.07), palette.WOOD, 0, turn=(0, 42, 0))


@prop
def chest(model):
    side = [(-0.19, 0), (0.19, 0), (0.19, 0.3), (0.1, 0.42), (-0.1, 0.42), (-0.19, 0.3)]
    model.slab((0, 0, 0), side, 0.56, gradient("962c24", "d8503a"), turn=90)
    for x in (-0.19, 0.19):
        model.slab((x, 0, 0), side, 0.07, palette.GOLD, turn=90, scale=(1.1, 1, 1.05), glow=0.2)
    model.box((0, -0.2, 0.26), (0.11, 0.04, 0.14), "fff0a0", 0, glow=0.4)


@prop
def pot(model, clay=("a84c30", "f09858")):
    profile = [(0.1, 0), (0.21, 0.22), (0.09, 0.42), (0.13, 0.5)]
    model.lathe((0, 0, 0), profile, gradient(*clay), 7)


@part
def flame(model, colours=FIRE):
    """0.34 tall; the colours run from its tip to its heart."""
    tip, body, heart = colours
    model.lathe(
        (0, 0, 0),
        [(0.05, 0), (0.1, 0.09), (0.055, 0.2), (0, 0.34)],
        gradient(heart, body, tip, tip, tip),
        5,
        caps=False,
        glow=1,
    )


@part
def pennant(model, colour):
    """A swallow-tailed cloth 0.9 long that flies along x from its hoist at the origin."""
    points = [
        (
            step * 0.15 - (0.17 if step == 6 and row == 0 else 0),
            0.06 * sin(step * 1.2),
            row * (0.24 - step * 0.009) + 0.03 * sin(step),
        )
        for step in range(7)
        for row in (-1, 0, 1)
    ]
    faces = [(i, i + 3, i + 4, i + 1) for step in range(6) for i in (step * 3, step * 3 + 1)]
    model.mesh(points, faces, colour, glow=0.35, two_sided=True)
    model.lathe((0.3, 0.04, 0.02), [(0, -0.14), (0.11, 0), (0, 0.14)], palette.GOLD, 4, 0, scale=(1, 0.8, 1), glow=0.5)


@prop
def flagpole(model, height):
    model.cylinder((0, 0, 0), 0.035, height, palette.DARK_WOOD, 5, bevel=0)
    model.ico((0, 0, height + 0.04), 0.08, palette.GOLD, 1, glow=0.3)


def fly_flag(model, colour, height):
    """Adds a pole with a node called Flag; `flutter` moves it."""
    model.include(flagpole(height))
    model.instance("Flag", pennant(colour), (0, 0, height - 0.28))


def flutter(clip, period):
    def wave(time, lag):
        return sin(time / period * tau - lag)

    clip.turn("Flag", lambda time: (4 * wave(time, 0), 2 * wave(time, 1), 14 * wave(time, 0)))
    clip.scale("Flag", lambda time: (0.98 + 0.04 * wave(time * 2, 0), 1 + 0.5 * wave(time * 2, 1.5), 1))


@prop
def boat(model, sail=palette.RED):
    with model.at(scale=(2.1, 1, 1)):
        model.cone((0, 0, 0.02), 0.41, 0.01, "e8ffff", 10, glow=0.6)
        hull = gradient(palette.DARK_WOOD, palette.WOOD)
        model.lathe((0, 0, 0), [(0.22, 0), (0.35, 0.28), (0.29, 0.28), (0.28, 0.22)], hull, 8, 0, caps=False)
        model.cone((0, 0, 0.22), 0.29, 0.01, "e8b470", 8, phase=0)
    model.cylinder((0, 0, 0.2), 0.03, 1.25, palette.DARK_WOOD, 4, bevel=0)
    model.decal((0, 0, 0.42), [(0.04, 0), (0.62, 0.03), (0.42, 0.5), (0.04, 0.95)], "fff8ea", glow=0.6, two_sided=True)
    model.decal((0, 0, 0.42), [(-0.5, 0), (-0.05, 0), (-0.05, 0.8)], sail, glow=0.5, two_sided=True)


@prop
def sheep(model):
    model.ball((0, 0, 0.18), (0.2, 0.15, 0.14), gradient("d8dcf0", palette.WHITE), 7, 4, glow=0.25)
    model.box((0.2, 0, 0.22), (0.13, 0.11, 0.12), "4a4058", 0.03)
    for x in (-0.08, 0.08):
        model.box((x, 0, 0.05), (0.04, 0.16, 0.1), "4a4058", 0)


@prop
def parasol(model, colour=palette.RED):
    with model.at(turn=(0, 10, 0)):
        model.cylinder((0, 0, 0), 0.02, 0.7, palette.BONE, 4, bevel=0)
        for gore in range(8):
            points = [(0, 0, 0.76), polar(0.4, gore * 45, 0.58), polar(0.4, gore * 45 + 45, 0.58)]
            model.mesh(points, [(0, 1, 2)], colour if gore % 2 else palette.WHITE, glow=0.2, two_sided=True)


@prop
def starfish(model, colour="ff7a68"):
    rim = [polar(0.05 if step % 2 else 0.14, step * 36, 0.015) for step in range(10)]
    model.mesh([*rim, (0, 0, 0.06)], [(step, (step + 1) % 10, 10) for step in range(10)], colour)


@prop
def snowman(model):
    for height, radius in ((0.17, 0.22), (0.47, 0.16)):
        model.ball((0, 0, height), radius, gradient("c4d4f4", palette.WHITE), 7, 5, glow=0.2)
    model.cylinder((0, 0, 0.33), 0.15, 0.06, palette.RED, 7, bevel=0)
    model.lathe((0, 0, 0.58), [(0.15, 0), (0.09, 0.03), (0.1, 0.17)], palette.INK, 6)
    model.cone((0, -0.13, 0.47), 0.035, 0.16, palette.ORANGE, 4, turn=(90, 0, 0))


@prop
def fence(model):
    for x in (-0.35, 0, 0.35):
        model.box((x, 0, 0.13), (0.06, 0.06, 0.26), palette.WOOD, 0)
    model.box((0, -0.02, 0.17), (0.86, 0.04, 0.055), "d9a05c", 0)


@prop
def ribs(model):
    for step in range(4):
        size = 1 - abs(step - 1) * 0.16
        for side in (1, -1):
            path = [(0, side * 0.2, -0.02), (0, side * 0.22, 0.22), (0, side * 0.04, 0.42)]
            model.tube(path, [0.04, 0.04, 0], palette.BONE, 4, at=(step * 0.17 - 0.25, 0, 0), scale=size, glow=0.2)


@prop
def brazier(model, fire=FIRE):
    profile = [(0.17, 0), (0.08, 0.12), (0.07, 0.5), (0.22, 0.68)]
    model.lathe((0, 0, 0), profile, gradient("38385a", "7078a0"), 6)
    model.include(flame(fire), (0, 0, 0.66), scale=(1.7, 1.7, 1.4))
