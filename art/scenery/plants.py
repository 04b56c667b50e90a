"""Things that grow. A tree is about 1.3 tall; a pair of colours runs from dark to light."""

from kit import gradient, palette

from .prop import polar, prop

LEAF = ("2f9a45", "8fdc42")
AUTUMN_LEAF = ("e0762a", "ffc83c")
BLOSSOM = ("e0609a", "ffc0d8")
SWAMP_LEAF = ("2c6a58", "7fb860")
NEEDLE = ("157058", "45bf62")
COLD_NEEDLE = ("1c5a68", "3f9c8c")
NIGHT_NEEDLE = ("33306e", "7462c0")
SNOW = ("cfe0fa", "ffffff")


@prop
def tree(model, leaves=LEAF):
    model.lathe((0, 0, 0), [(0.13, 0), (0.08, 0.15), (0.07, 0.6)], palette.DARK_WOOD, 5)
    model.ico((0, 0, 0.88), 0.42, gradient(*leaves), rough=0.06)
    for angle in (10, 140, 260):
        model.ball(polar(0.26, angle, 0.62), (0.29, 0.29, 0.27), gradient(*leaves), 7, 4, turn=(12, 0, angle))


@prop
def pine(model, needles=NEEDLE, snowy=False):
    model.cylinder((0, 0, 0), 0.08, 0.3, palette.DARK_WOOD, 5, bevel=0)
    for tier in range(3):
        foot, radius, tip = (0, 0, 0.2 + tier * 0.29), 0.42 - tier * 0.1, 0.12 - tier * 0.06
        if snowy:
            model.lathe(foot, [(radius - 0.03, 0), (radius * 0.82, 0.13)], gradient(*needles), 7, turn=tier * 20)
            model.lathe(foot, [(radius * 0.88, 0.12), (tip, 0.48)], gradient(*SNOW), 7, turn=tier * 20)
        else:
            model.lathe(foot, [(radius, 0.02), (tip, 0.48)], gradient(*needles), 7, turn=tier * 20)


@prop
def palm(model):
    for ring in range(4):
        foot, head = (0.019 * ring**2, 0, ring * 0.25), (0.019 * (ring + 1) ** 2, 0, ring * 0.25 + 0.27)
        model.rod(foot, head, 0.05, model.vary("c08a4a", 0.15), 0.075, sides=5)
    frond = [(0, 0, 0), (0.3, -0.14, 0.05), (0.3, 0, 0.17), (0.3, 0.14, 0.05), (0.64, 0, -0.2)]
    for leaf in range(7):
        paint = gradient(model.vary("2f9f38", 0.2), model.vary("74dc44", 0.2), axis="x")
        faces = [(0, 1, 2), (0, 2, 3), (1, 4, 2), (2, 4, 3)]
        model.mesh(frond, faces, paint, (0.3, 0, 1.02), (0, -14 * (leaf % 2), leaf * 51), two_sided=True, glow=0.2)
    for y in (-0.08, 0.08):
        model.ball((0.3, y, 0.93), 0.075, palette.DARK_WOOD, 5, 3)


@prop
def bush(model, leaves=LEAF):
    for x, size in ((0, 0.25), (-0.23, 0.18), (0.23, 0.16)):
        model.dome((x, -abs(x) * 0.2, 0), (size, size, size * 1.3), gradient(*leaves), 7, 3, jitter=0.05)


@prop
def tuft(model, colour="5cb832"):
    for lean in (-28, 0, 28):
        model.cone((0, 0, 0), 0.04, 0.2, colour, 3, turn=(0, lean, 0), glow=0.3)


@prop
def flower(model, petals=palette.WHITE):
    model.cone((0, 0, 0), 0.02, 0.13, "3c9a30", 3)
    with model.at((0, 0, 0.12), (25, 0, 0), glow=0.5):
        model.lathe((0, 0, 0), [(0, -0.04), (0.075, 0.01)], petals, 5)
        model.cone((0, 0, 0.01), 0.032, 0.03, palette.GOLD, 4)


@prop
def cactus(model):
    skin = gradient("2c8a50", "6fd060")
    model.lathe((0, 0, 0), [(0.12, 0), (0.15, 0.75), (0.1, 0.9), (0, 0.95)], skin, 6, jitter=0.08)
    for side, height in ((1, 0.3), (-1, 0.44)):
        path = [(0, 0, height), (side * 0.27, 0, height + 0.02), (side * 0.32, 0, height + 0.26)]
        model.tube([*path, (side * 0.32, 0, height + 0.34)], [0.08, 0.09, 0.085, 0], skin, 5)
    model.lathe((0.03, 0, 0.92), [(0, 0), (0.07, 0.08)], "ff7aa0", 5, glow=0.4)


@prop
def dead_tree(model, bark=("3c3048", "6e5a68")):
    paint = gradient(*bark)
    model.tube([(0, 0, -0.05), (0.04, 0, 0.25), (-0.06, 0, 0.7), (0.08, 0, 1.25)], [0.17, 0.09, 0.07, 0], paint, 5)
    for angle, height in ((0, 0.42), (170, 0.58), (280, 0.72)):
        path = [(0, 0, height), polar(0.28, angle, height + 0.12), polar(0.38, angle + 15, height + 0.45)]
        model.tube(path, [0.055, 0.04, 0], paint, 4)


@prop
def willow(model, leaves=SWAMP_LEAF):
    model.lathe((0, 0, 0), [(0.2, 0), (0.09, 0.22), (0.08, 0.9)], "5a4438", 5)
    model.dome((0, 0, 0.85), (0.5, 0.5, 0.4), gradient(*leaves), 8, jitter=0.06)
    for strand in range(8):
        length = model.random.uniform(0.45, 0.65)
        profile = [(0, -length), (0.15, -0.12), (0.06, 0.12)]
        model.lathe(polar(0.4, strand * 45, 0.92), profile, gradient(*leaves), 4, turn=strand * 45 + 45)


@prop
def mushroom(model, cap=palette.RED, glow=0.15):
    model.lathe((0, 0, 0), [(0.09, 0), (0.06, 0.24)], palette.BONE, 5)
    model.dome((0, 0, 0.22), (0.22, 0.22, 0.16), cap, 7, 2, glow=glow)
    for angle in (30, 150, 270):
        model.cone(polar(0.1, angle, 0.345), 0.045, 0.02, palette.WHITE, 5, turn=(0, 22, angle), glow=0.5)


@prop
def reeds(model):
    for angle, height in ((0, 0.55), (120, 0.42), (240, 0.48)):
        with model.at(polar(0.06, angle), (0, 9, angle)):
            model.cone((0, 0, 0), 0.025, height + 0.12, "8fb848", 3)
            model.cylinder((0, 0, height - 0.14), 0.038, 0.15, "7a4426", 4, bevel=0)
            model.cone((0.03, 0, 0), 0.04, height * 0.7, "5c9c40", 3, turn=(0, 20, 0))


@prop
def lily_pad(model, flowering=False):
    rim = [polar(0.2, 20 + step * 53, 0.03) for step in range(7)]
    model.mesh([(0, 0, 0.03), *rim], [range(8)], "7fd050")
    if flowering:
        model.lathe((0, 0, 0.03), [(0.03, 0), (0.1, 0.09), (0, 0.05)], "ffa0d0", 5, glow=0.4)


@prop
def coral(model, colours=("e0487c", "ffa8b8")):
    for angle, reach, height in ((0, 0.02, 0.62), (10, 0.27, 0.46), (130, 0.24, 0.4), (230, 0.26, 0.5)):
        path = [(0, 0, 0), polar(reach * 0.8, angle, height * 0.45), polar(reach, angle, height)]
        model.tube(path, [0.07, 0.06, 0.05], gradient(*colours), 5, glow=0.2)
