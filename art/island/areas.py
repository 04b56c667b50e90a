"""What stands in each area. A spot is a tile's column and row, then optionally an offset east and north."""

from kit import palette
from scenery import buildings, plants, things
from scenery.buildings import DARK_STONE, hut, turret
from scenery.landforms import (
    BASALT,
    LAVA,
    RED_ROCK,
    SAND_ROCK,
    crystals,
    dune,
    hill,
    mesa,
    peak,
    pool,
    rock,
    rock_arch,
    volcano as volcano_cone,
)
from scenery.plants import bush, cactus, dead_tree, flower, mushroom, palm, pine, tree, tuft, willow

import features
from area import Area

EARTH = ("8a6060", "c48a58")
MEADOW = (tuft(), tuft(), flower(), flower("ff8fb0"))


def harbour():
    area = Area("harbour", 0.5, "8fd84c", EARTH, hero=(6, 14), flag=(5, 13, -0.25, 0.25), panel=(7, 13, 0.1, 0.1))
    area.put(hut(), (3, 13, -0.15, 0), 1.1, 15)
    area.put(hut(palette.BLUE), (4, 14, -0.1, 0.05), 1.15, 20)
    area.put(hut("ff8a3c"), (7, 15, 0.2, 0.05), 1.05, -22)
    area.put(buildings.lighthouse(), (5, 15, -0.2, -0.1), 0.9, landmark=True)
    area.put(features.wheat_field(), (7, 13, 0.05, 0.05))
    area.put(features.pier(), (7, 15, -0.35, -0.75))
    area.put(tree(), (3, 13, 0.5, 0.35), 0.7)
    area.put(bush(), (5, 13, 0.35, 0.35), 0.7)
    area.put(things.barrel(), (5, 15, 0.45, -0.2), 0.6)
    area.put(things.crate(), (5, 15, 0.45, 0.15), 0.6, 20)
    area.path("f5e2b8", (3, 13, 0.2, -0.45), (5, 13, 0, -0.4), (6, 14), (7, 15, -0.45, 0.1), (7, 15, -0.35, -0.7))
    area.strew(*MEADOW, count=9)
    return area


def beach():
    area = Area(
        "beach",
        0.3,
        palette.SAND,
        ("a87c68", "e8b878"),
        hero=(8, 12, 0.15, 0.05),
        flag=(10, 12, -0.2, -0.1),
        panel=(9, 13, 0.1, -0.1),
    )
    area.put(turret(), (11, 11, 0.1, 0), 0.95, landmark=True)
    area.put_all(palm(), (9, 11, 0.05, -0.1), (6, 12, -0.5, 0.05), (10, 12, 0.45, -0.35), size=0.9)
    area.put(things.chest(), (9, 13, -0.2, -0.4), 0.7, -15)
    area.put(things.parasol(), (9, 13, 0.3, 0.05), 0.95)
    area.put(features.sandcastle(), (6, 12, 0.35, 0.05), 0.95, 10)
    area.put(rock(), (11, 11, -0.55, -0.3), 0.7)
    area.path("e0ac68", (6, 12, 0.3, -0.45), (8, 12), (9, 11, 0, -0.45), (11, 11, 0, -0.6))
    area.strew(things.starfish(), things.starfish(palette.WHITE), tuft("b8c850"), count=4, size=0.75)
    return area


def _turn_sails(clip, name):
    clip.turn(name, lambda time: (0, 180 * time / clip.length, 0))


def hills():
    area = Area("hills", 0.72, palette.HILLS, EARTH, hero=(7, 11), flag=(5, 11, -0.3, 0.1), panel=(8, 10, 0.1, -0.1))
    area.put(buildings.mill(), (10, 10, 0, 0.1), 1.1, landmark=True)
    area.put_moving(
        "Sails", buildings.mill_sails(), (10, 10, 0, 0.1), buildings.MILL_HUB, _turn_sails, 1.1, buildings.MILL_TILT
    )
    area.put(hill(), (6, 10, -0.05, 0.05), (0.85, 0.8, 0.95))
    area.put(hill(), (7, 9, 0.2, -0.15), (0.6, 0.6, 0.65), 40)
    area.put(turret(palette.BLUE, 1), (7, 9, -0.45, 0.1), 0.85)
    area.put(features.pumpkin_patch(), (8, 10, 0.12, 0.05), turn=6)
    area.put(tree(plants.AUTUMN_LEAF), (10, 10, 0.62, -0.3), 0.6)
    area.put_all(things.sheep(), (5, 11, 0.3, -0.1), (10, 10, -0.45, -0.5))
    area.put(things.sheep(), (5, 11, -0.05, -0.5), turn=200)
    area.put(things.fence(), (8, 10, 0.1, -0.5), turn=6)
    area.strew(*MEADOW, flower(palette.GOLD), count=8)
    return area


def forest():
    area = Area(
        "forest", 0.6, palette.FOREST, EARTH, hero=(4, 10, 0, -0.05), flag=(5, 9, -0.1, -0.1), panel=(3, 9, -0.2, 0)
    )
    area.put(turret("8a4fe0"), (4, 8, 0, -0.1), 1.0, landmark=True)
    area.put_all(
        pine(),
        (2, 8, -0.4, 0.25),
        (2, 8, 0.35, 0.35),
        (2, 8, -0.1, -0.4),
        (5, 7, -0.35, 0.1),
        (5, 7, 0.45, 0.2),
        (6, 8, 0.4, 0.2),
        (6, 8, -0.35, 0.3),
        (3, 9, -0.5, 0.05),
        size=0.98,
    )
    area.put_all(tree(), (6, 8, 0, -0.35), (3, 9, 0.25, 0.35), (5, 7, 0.05, -0.35), size=0.9)
    area.put(pine(), (5, 9, 0.5, 0.35), 0.65)
    area.put(features.logs(), (3, 9, 0, -0.42), 0.9, -25)
    area.put_all(mushroom(), (5, 9, 0.4, -0.35), (4, 8, -0.58, -0.3), size=0.75)
    area.strew(tuft("3c9c38"), flower("b8a0ff"), flower(), count=7)
    return area


def marsh():
    area = Area(
        "marsh", 0.36, "74a468", ("4c4460", "80705c"), hero=(4, 6, 0, 0.15), flag=(6, 6, -0.25, 0.3), panel=(2, 6)
    )
    water = pool(("3c7c70", "48b8a8"))
    area.put(buildings.stilt_hut(), (3, 5, -0.1, 0), 1.15, 12, landmark=True)
    for spot, size in (((2, 6), 0.72), ((3, 7, -0.05, 0.2), 0.58), ((5, 5, -0.1, -0.2), 0.55)):
        area.put(water, spot, (size, size, 0.8), spot[0] * 40)
    area.put(features.boardwalk(), (2, 6, 0.3, 0.15), turn=12)
    area.put_all(plants.lily_pad(True), (2, 6, -0.2, -0.3), (3, 7, 0.1, 0.25), (5, 5, -0.2, -0.25), size=0.9)
    area.put(willow(), (5, 5, 0.4, 0.3), 1.0)
    area.put(turret("5c9c40", 1, DARK_STONE, True), (6, 6, 0.3, -0.3), 0.8)
    area.put(dead_tree(), (2, 6, -0.5, 0.4), 0.9)
    area.put_all(
        plants.reeds(), (3, 7, -0.6, 0.2), (3, 7, 0.55, 0.4), (2, 6, -0.65, -0.2), (5, 5, 0.45, -0.35), size=0.85
    )
    area.put_all(mushroom("b060f0", 0.6), (3, 5, 0.55, -0.3), (6, 6, -0.45, -0.25), size=0.8)
    area.strew(tuft("4c8448"), tuft("9cc058"), count=8)
    return area


def dunes():
    area = Area(
        "dunes",
        0.55,
        "f6c468",
        ("a06c58", "e0a060"),
        hero=(8, 8, 0, 0.1),
        flag=(9, 9, -0.2, 0.15),
        panel=(12, 8, 0, -0.1),
    )
    area.put(buildings.pyramid(), (10, 8, 0, 0.1), (0.98, 0.98, 1.2), -12, landmark=True)
    area.put(pool(("78c850", "30d0dc")), (12, 8, 0, -0.15), (0.6, 0.52, 1))
    area.put_all(palm(), (12, 8, -0.35, 0.4), (12, 8, 0.42, 0.3), size=0.8)
    area.put(turret("18b8c0", 2, buildings.SANDSTONE), (11, 7, 0.15, 0.1), 0.85)
    area.put(dune(), (11, 9, 0.05, 0.3), 0.75, 10)
    area.put(buildings.tent(), (11, 9, 0.3, -0.35), 0.85, -15)
    area.put(buildings.obelisk(), (11, 7, -0.5, -0.1), 0.85, 10)
    area.put(cactus(), (9, 9, 0.45, -0.1), 0.55)
    area.strew(tuft("c0b048"), count=4)
    return area


def canyon():
    area = Area(
        "canyon",
        0.85,
        "ea9458",
        ("7c4450", "c86448"),
        hero=(9, 7, 0, 0.25),
        flag=(8, 6, -0.35, 0),
        panel=(12, 6, 0, -0.2),
    )
    area.put(mesa(1.5), (11, 5, 0.05, 0), 0.82, landmark=True)
    area.put(rock_arch(), (9, 5, 0, 0), 0.85, 8, landmark=True)
    area.put(mesa(1.3), (12, 6, 0.15, 0.25), 0.62, 30)
    area.put(buildings.mine(), (12, 6, 0.05, -0.15), 0.85, -12)
    area.put(turret("30a080", 2, ("c07858", "fcd8b0")), (10, 6, 0.15, 0.15), 0.8)
    area.put_all(cactus(), (8, 6, 0.3, 0.45), (12, 6, -0.6, -0.2), size=0.62)
    area.put(things.ribs(), (8, 6, 0, -0.5), 0.7, 20)
    area.put_all(rock(RED_ROCK), (10, 6, -0.5, 0.3), (9, 5, 0.1, -0.55), size=0.6)
    area.strew(tuft("c0b048"), count=5)
    return area


def peaks():
    area = Area("peaks", 1.0, "e4eefc", ("565c8c", "a4acd0"), hero=(4, 4, 0, 0.1), flag=(6, 4, -0.3, 0), panel=(2, 4))
    area.put(peak(), (4, 2, -0.05, -0.15), (0.95, 0.95, 1.25), landmark=True)
    area.put(peak(), (3, 3, -0.05, 0.05), 0.85, 70, landmark=True)
    area.put(peak(), (5, 3, 0.1, 0.15), 0.68, 140)
    area.put(turret(palette.ORANGE, lit=True), (2, 4, -0.15, 0.2), 0.8)
    area.put(pool(("c4e4fc", "78c8f8")), (7, 3, 0, -0.05), (0.62, 0.55, 1))
    area.put_all(pine(plants.COLD_NEEDLE, True), (2, 4, 0.45, -0.25), (5, 3, 0.6, -0.35), (7, 3, 0.55, -0.3), size=0.7)
    area.put(things.snowman(), (6, 4, 0.35, -0.3), 0.8, -10)
    area.put_all(crystals(), (2, 4, -0.4, -0.42), (7, 3, -0.45, 0.3), size=0.6)
    return area


def _puff(clip, name):
    clip.move(name, lambda time: (0.3 * time / clip.length, 0, 0.9 * time / clip.length))
    clip.scale(name, {0: 0.01, clip.length * 0.55: 1.2, clip.length: 0.01})


def volcano():
    area = Area(
        "volcano",
        0.95,
        "6c5c74",
        ("b04030", "54405c"),
        hero=(8, 4, 0.1, 0.15),
        flag=(12, 4, -0.15, 0.05),
        panel=(10, 4, 0, -0.1),
    )
    summit = (11, 3, -0.5, 0.2)
    area.put(volcano_cone(), summit, (1.3, 1.2, 1.5), 20, landmark=True)
    area.put_moving("Smoke", features.smoke(), summit, (0, 0, 1.9), _puff)
    for spot, size in (((10, 4, 0, 0.1), 0.62), ((9, 3, -0.05, -0.15), 0.42), ((12, 4, 0.3, -0.35), 0.3)):
        area.put(pool(LAVA, 1), spot, (size, size, 1), spot[0] * 50)
    area.put(turret("d02838", 2, DARK_STONE, True), (10, 2, 0.1, 0.35), 0.8)
    area.put_all(dead_tree(), (9, 3, -0.2, 0.45), (12, 4, 0.5, 0.35), size=0.7)
    area.put_all(crystals(LAVA, 0.9), (10, 4, -0.6, -0.35), (12, 4, -0.45, -0.35), size=0.55)
    area.put_all(rock(BASALT), (10, 4, 0.55, -0.4), (11, 3, 0.62, -0.35), size=0.7)
    return area


def citadel():
    area = Area(
        "citadel", 1.3, "8c88cc", DARK_STONE, hero=(6, 2, 0.05, 0), flag=(8, 2, -0.15, -0.1), panel=(9, 1, 0, -0.3)
    )
    magic = ("a040f0", "f078f8", "fff0ff")
    area.put(features.castle(), (7, 1, 0, 0.45), 1.1, landmark=True)
    for column, side in ((5, -1), (9, 1)):
        area.put(turret(features.CITADEL_ROOF, 2, DARK_STONE, True), (column, 1, side * 0.3, 0.05), 0.9)
        area.put(buildings.rampart(), (column, 1, side * -0.25, 0.25), 0.9, side * -15)
        area.put(things.brazier(magic), (7, 1, side * 0.5, -0.45), 0.6)
        area.put(pine(plants.NIGHT_NEEDLE), (7 + side, 0, side * 0.4, 0.2), 1.1)
        area.put(crystals(("9040e0", "f8c0ff"), 0.7), (column, 1, side * -0.2, -0.5), 0.65)
    area.path("d8d4f0", (7, 1, 0, -0.1), (7, 1, 0, -0.85), (6, 2))
    area.strew(tuft("6468b0"), flower("f8a0f0"), count=6)
    return area


def reef():
    area = Area("reef", 0.2, "ffd8c0", ("c88888", "f0b8a0"), hero=(13, 15), flag=(12, 14), panel=(14, 14))
    area.put(features.shipwreck(), (13, 13), 1.2, 15, landmark=True)
    area.put(pool(("80f0e0", "30c8dc")), (14, 14), (0.6, 0.6, 1))
    area.put_all(plants.coral(), (14, 14, 0.4, 0.4), (12, 14, -0.45, 0.3))
    area.put_all(plants.coral(("e88020", "ffd870")), (14, 14, -0.45, -0.3), (12, 14, 0.3, -0.45), size=0.8)
    area.put(rock(SAND_ROCK), (13, 13, 0.4, -0.5), 0.7)
    area.strew(things.starfish(), things.starfish("b070f8"))
    return area


def skyisle():
    area = Area(
        "skyisle",
        2.2,
        "a8ec98",
        ("8088c0", "e0dcf0"),
        hero=(1, 1),
        flag=(-1, 1, 0.2, -0.3),
        panel=(-1, 1),
        floating=True,
    )
    area.put(turret(palette.GOLD, 2, ("c8d0f0", palette.WHITE)), (0, 0), landmark=True)
    area.put(tree(plants.BLOSSOM), (-1, 1, -0.3, 0.25), 0.9)
    area.put(crystals(), (0, 0, 0.55, -0.3), 0.6)
    area.strew(*MEADOW)
    return area


AREAS = (harbour, beach, hills, forest, marsh, dunes, canyon, peaks, volcano, citadel, reef, skyisle)
