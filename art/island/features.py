"""Props that only the map has."""

from kit import gradient, palette
from scenery import buildings, landforms
from scenery.buildings import DARK_STONE, turret
from scenery.prop import part, prop

CITADEL_ROOF = "d8306c"
CITADEL_STONE = ("7470a4", "d0cce8")


@prop
def wheat_field(model):
    model.box((0, 0, 0.02), (1.12, 0.98, 0.08), "96592e")
    for column in range(6):
        for row in range(4):
            place = (column * 0.18 - 0.45, row * 0.24 - 0.36, 0.05)
            model.lathe(place, [(0.03, 0), (0.075, 0.17), (0, 0.3)], gradient("c9a02a", "ffe050"), 4, 0, glow=0.2)


@prop
def pumpkin_patch(model):
    model.box((0, 0, 0.02), (0.95, 0.7, 0.08), "96592e")
    for x in (-0.29, 0, 0.29):
        for y in (-0.16, 0.17):
            model.ball((x, y, 0.14), (0.13, 0.13, 0.1), gradient("e0600c", "ffa030"), 7, 4, jitter=0.08)
            model.cone((x, y, 0.22), 0.03, 0.08, "3c9a30", 3)


@part
def pier(model):
    """Runs south from the origin, which is 0.3 above the water."""
    for plank in range(7):
        model.box(
            (0, -plank * 0.21, 0), (0.65, 0.19, 0.06), model.vary("d9994f", 0.12), 0, turn=model.random.uniform(-3, 3)
        )
    for _ in model.both_sides():
        for y in (-0.5, -1.25):
            model.cylinder((0.33, y, -0.4), 0.06, 0.58, palette.DARK_WOOD, 6, bevel=0)


@prop
def boardwalk(model):
    for plank in range(6):
        model.box(
            (plank * 0.17 - 0.42, 0, 0.05),
            (0.15, 0.36, 0.04),
            model.vary("b88a50", 0.15),
            0,
            turn=model.random.uniform(-6, 6),
        )


@prop
def sandcastle(model):
    sand = gradient("d8a058", "fcd890")
    model.box((0, 0, 0.08), (0.4, 0.2, 0.16), sand, 0)
    for x, height in ((-0.2, 0.24), (0, 0.36), (0.2, 0.24)):
        model.lathe((x, 0, 0), [(0.1, 0), (0.08, height), (0, height + 0.1)], sand, 6)


@prop
def logs(model):
    for x, z in ((-0.09, 0.08), (0.09, 0.08), (0, 0.22)):
        model.rod((x, 0.25, z), (x, -0.25, z), 0.09, palette.WOOD, jitter=0.1)
        model.rod((x, -0.24, z), (x, -0.26, z), 0.065, "f0c888")


@prop
def castle(model):
    model.box((0, 0.1, 0.45), (1.3, 0.9, 0.9), gradient(*CITADEL_STONE), 0.04)
    model.include(buildings.rampart(CITADEL_STONE), (0, -0.26, 0.45))
    model.include(turret(CITADEL_ROOF, 3, CITADEL_STONE, True), (0, 0.2, 0.75), scale=1.2)
    buildings.opening(model, (0, -0.39, 0), 0.5, 0.66, DARK_STONE[0])
    buildings.opening(model, (0, -0.4, 0), 0.36, 0.56, gradient("f078f8", "ffd8f8"), glow=1)
    for _ in model.both_sides():
        model.include(turret(CITADEL_ROOF, 2, CITADEL_STONE, True), (0.78, -0.25, 0), scale=0.95)


@prop
def shipwreck(model):
    with model.at(turn=(14, -16, 0)):
        model.lathe(
            (0, 0, -0.1),
            [(0.2, 0), (0.35, 0.4), (0.27, 0.4), (0, 0.25)],
            gradient("4c3428", "96683c"),
            8,
            0,
            scale=(2, 1, 1),
        )
        model.cylinder((0, 0, 0.1), 0.04, 1.3, palette.DARK_WOOD, 4, bevel=0)
        rag = [(-0.35, 0.1), (-0.15, 0.22), (0.05, 0), (0.35, 0.18), (0.3, 0.65), (-0.3, 0.65)]
        model.decal((0, -0.05, 0.65), rag, palette.BONE)


@part
def smoke(model):
    model.include(landforms.cloud(("6c5c78", "d8c8d0"), 0.5), scale=0.4)


@part
def gull(model):
    for _ in model.both_sides():
        wing = [(0, -0.07, 0), (0.13, 0.03, 0.06), (0.28, -0.04, 0.02), (0.12, 0.1, 0.06), (0, 0.07, 0)]
        model.mesh(wing, [(0, 1, 3, 4), (1, 2, 3)], palette.WHITE, glow=0.9)
