"""The look of the towers of each area. Colour tuples run from dark to light unless they say otherwise."""

from dataclasses import dataclass, replace

from kit import RAID_LIGHT, Light, palette
from scenery import buildings, landforms, plants, things
from scenery.buildings import DARK_STONE, turret
from scenery.landforms import BASALT, LAVA, RED_ROCK, SAND_ROCK, crystals, dune, hill, islet, mesa, peak, pool, rock
from scenery.plants import bush, cactus, dead_tree, flower, mushroom, palm, pine, tree, tuft, willow

from vistas import awash, cloud_bank, cluster, sized, skyline


@dataclass(frozen=True, eq=False)
class Theme:
    """The defaults are the harbour's."""

    name: str
    trees: tuple  # Beside the tower,
    shrubs: tuple  # at its corners,
    litter: tuple  # and strewn over the turf.
    near: tuple  # The backdrop's three rings.
    middle: tuple
    far: tuple
    far_count: int = 34
    stone: tuple = ("c2b2a8", "f5e9d0")
    odd_stone: tuple = ("aaa0b0", "dcd4d2")
    timber: str = palette.WOOD
    metal: str = palette.IRON
    boards: str = "e8ae64"
    wall: tuple = ("ffdf8a", "f0a552", "b0663f", "7a4550")  # From the torch outwards.
    fire: tuple = things.FIRE
    banner: str = palette.RED
    stores: tuple = (things.barrel(), things.crate())
    creeper: tuple = plants.LEAF
    roof: tuple = ("e0452f", "ff7a48")
    roof_style: str = "shingled"
    turf: tuple = ("4aa832", "8fd644")
    cliff: tuple = ("6a6888", "b8947f", "e8bc8a")
    plain: tuple = ("3fd8d6", "1fbfd6", "1a9fdc")  # From the towers outwards.
    plain_glow: float = 0.6
    shore: str = "f0ffff"
    fleck: str = "d8fbff"
    clouds: tuple = ("bfe0fa", "ffffff")
    sky: tuple = (palette.SKY_TOP, palette.SKY_MIDDLE, palette.SKY_HORIZON)
    light: Light = RAID_LIGHT


def _hazed(colour, strength=0.8, **changes):
    return replace(RAID_LIGHT, haze=colour, haze_strength=strength, **changes)


def _pebble(colours=landforms.GREY_ROCK):
    return sized(rock(colours), 0.4)


def harbour():
    land = islet(Theme.turf, Theme.cliff[1:], Theme.shore)
    return Theme(
        "harbour",
        trees=(pine(), tree()),
        shrubs=(bush(), rock(), bush()),
        litter=(tuft(), flower(), tuft(), flower("ff8fb0"), flower(), _pebble()),
        near=(
            awash(rock()),
            sized(things.boat(), 0.6),
            awash(rock()),
            awash(things.barrel()),
            sized(things.boat(palette.BLUE), 0.5),
        ),
        middle=(
            cluster(turret("7a5fd8", 3), pine(), footing=land),
            cluster(buildings.lighthouse(), bush(), footing=land),
            cluster(turret(), pine(), pine(), footing=land),
            things.boat(),
            cluster(buildings.hut(palette.BLUE), tree(), buildings.hut(), footing=land),
        ),
        far=(skyline(hill(Theme.turf), 3.2, 2.4),),
        far_count=16,
    )


def beach():
    sand = ("e8b468", "ffe6a0")
    cay = islet(sand, SAND_ROCK, Theme.shore)
    return Theme(
        "beach",
        trees=(palm(),),
        shrubs=(rock(SAND_ROCK), bush(), plants.coral()),
        litter=(things.starfish(), _pebble(SAND_ROCK), tuft("9cc440"), things.starfish("ffffff")),
        near=(
            awash(rock(SAND_ROCK)),
            sized(cluster(palm(), footing=cay), 0.6),
            awash(plants.coral()),
            sized(things.boat(palette.ORANGE), 0.55),
            awash(rock(SAND_ROCK)),
        ),
        middle=(
            cluster(sized(palm(), 1.4), palm(), things.parasol(), footing=cay),
            cluster(buildings.stilt_hut(), palm(), palm(), footing=cay),
            cluster(turret("19b8b0"), palm(), footing=cay),
        ),
        far=(skyline(hill(("e8c878", "58c050")), 3, 3),),
        far_count=16,
        stone=("d8b898", "fff4dc"),
        odd_stone=("d0a088", "fbdcc0"),
        timber="c08a4a",
        banner="19b8b0",
        roof=("e0a040", "ffe080"),
        roof_style="thatched",
        turf=sand,
        cliff=("8a7488", "d0a078", "f4cc90"),
        plain=("6cf0d8", "2fd8d4", "18b4dc"),
        sky=("2fa8f0", "9ceaf8", "fff8e0"),
        light=_hazed("c8f4f4"),
    )


def hills():
    autumn, meadow = tree(plants.AUTUMN_LEAF), ("8fbc3c", "d0e860")
    return Theme(
        "hills",
        trees=(autumn, tree()),
        shrubs=(bush(), things.sheep(), bush(plants.AUTUMN_LEAF)),
        litter=(tuft(), flower(), flower(palette.GOLD), tuft(), flower("ff8fb0")),
        near=(
            things.sheep(),
            sized(hill(meadow), (1.4, 1.4, 0.9)),
            bush(),
            autumn,
            things.fence(),
            things.sheep(),
            tree(),
        ),
        middle=(
            cluster(sized(buildings.windmill(), 1.3), bush(), footing=islet(meadow, meadow)),
            skyline(hill(meadow), 1.4, 1.4),
            cluster(buildings.hut(), autumn, tree()),
            cluster(sized(tree(), 1.3), autumn, tree(plants.BLOSSOM)),
        ),
        far=(skyline(hill(("78b850", "b8dc68")), 4.5, 3),),
        banner=palette.GOLD,
        roof=("2a68d8", "58a8ff"),
        turf=("78b030", "bce04c"),
        plain=("a0cc40", "a8d448", "88c448"),
        plain_glow=0.1,
        shore="74ac38",
        fleck="dcf078",
        light=_hazed("c8ecec", 0.6),
    )


def forest():
    tall = sized(pine(), 1.8)
    return Theme(
        "forest",
        trees=(pine(), tree(), pine()),
        shrubs=(bush(), mushroom(), bush()),
        litter=(tuft("3c9c38"), sized(mushroom(), 0.45), tuft("3c9c38"), flower("b8a0ff")),
        near=(pine(), bush(), pine(), mushroom(), tree(), rock(), pine()),
        middle=(
            cluster(tall, tall, pine(), tall),
            cluster(sized(tree(), 1.7), tall, tall),
            cluster(turret("8a4fe0", 3), tall, tall),
            cluster(tall, tall, tree(), tall),
        ),
        far=(skyline(pine(), 3.2, 3.2),),
        far_count=52,
        stone=("9ca498", "e0e4cc"),
        odd_stone=("78987c", "b8d0a0"),
        timber="8a5228",
        banner=palette.PURPLE,
        wall=("ffe694", "e8ac54", "96683c", "4c4c48"),
        roof=("7038c8", "b070f8"),
        turf=("2c8c3c", "60c44c"),
        cliff=("4c5868", "84887c", "b8b094"),
        plain=("48a848", "40a04c", "2c8858"),
        plain_glow=0.1,
        shore="2c7c44",
        fleck="88d458",
        sky=("3ca4d8", "a0e4dc", "eaf8d8"),
        light=_hazed("b0e4d8", 0.62),
    )


def marsh():
    moss, mud = ("3c7450", "84b058"), ("443c58", "6c6464", "988870")
    bank, glowcap = islet(moss, mud[:2], "8cc8a0"), mushroom("b060f0", 0.6)
    return Theme(
        "marsh",
        trees=(willow(), dead_tree()),
        shrubs=(plants.reeds(), glowcap, bush(plants.SWAMP_LEAF)),
        litter=(tuft("6c9c48"), sized(glowcap, 0.4), sized(plants.reeds(), 0.55)),
        near=(
            sized(plants.lily_pad(True), 2),
            plants.reeds(),
            sized(plants.lily_pad(), 2.4),
            dead_tree(),
            cluster(plants.reeds(), plants.lily_pad(), plants.reeds()),
        ),
        middle=(
            cluster(sized(willow(), 1.5), plants.reeds(), footing=bank),
            cluster(sized(buildings.stilt_hut(), 1.3), dead_tree()),
            cluster(sized(dead_tree(), 1.7), glowcap, willow(), footing=bank),
        ),
        far=(skyline(willow(), 2.8, 2.5),),
        far_count=40,
        stone=("848c90", "c4ccb8"),
        odd_stone=("5c8070", "9cb890"),
        timber="74543c",
        boards="b8a068",
        banner="b060f0",
        wall=("e8ffa0", "98cc68", "4c8060", "384460"),
        fire=("30c060", "90f050", "f8ffd0"),
        roof=("6c8838", "b8c460"),
        roof_style="thatched",
        creeper=plants.SWAMP_LEAF,
        turf=moss,
        cliff=mud,
        plain=("4ca088", "388c80", "2c7078"),
        shore="98d0a0",
        fleck="90d8b0",
        clouds=("90b8b8", "e0f0d8"),
        sky=("4c6c9c", "8cc0b4", "dcecb8"),
        light=_hazed("acd4b4", 0.7),
    )


def dunes():
    sand = ("e0a458", "ffdc90")
    oasis = cluster(pool(("78c850", "30d0dc")), sized(palm(), 1.4), palm(), buildings.tent())
    return Theme(
        "dunes",
        trees=(palm(), buildings.obelisk()),
        shrubs=(things.pot(), rock(SAND_ROCK), sized(cactus(), 0.55)),
        litter=(_pebble(SAND_ROCK), tuft("c0b048"), _pebble(RED_ROCK)),
        near=(sized(dune(), 1.7), cactus(), sized(dune(), 1.2), things.ribs(), rock(SAND_ROCK)),
        middle=(
            sized(buildings.pyramid(), 1.8),
            oasis,
            skyline(dune(), 1.8, 2),
            cluster(sized(buildings.obelisk(), 1.8), palm()),
        ),
        far=(skyline(dune(), 6, 5), skyline(dune(), 5, 4), sized(buildings.pyramid(), 4.4)),
        stone=("d8a868", "ffecb8"),
        odd_stone=("c08858", "f0c888"),
        timber="a85838",
        metal="1c8ca0",
        banner="14b0c0",
        stores=(things.pot(), things.pot(("1c7c98", "58d0d0"))),
        roof=("109cb4", "60e8dc"),
        roof_style="domed",
        creeper=(),
        turf=sand,
        cliff=("986c68", "cc9060", "f0bc78"),
        plain=("f4c878", "f8d080", "f0b868"),
        plain_glow=0.2,
        shore="d89c58",
        fleck="ffecb0",
        clouds=("fce0c0", "ffffff"),
        sky=("38a0e8", "b0e4ec", "fff0c8"),
        light=_hazed("fcecd0", 0.5),
    )


def canyon():
    return Theme(
        "canyon",
        trees=(cactus(),),
        shrubs=(rock(RED_ROCK), bush(("7c8438", "c8c860")), things.ribs()),
        litter=(_pebble(RED_ROCK), tuft("c0b048"), _pebble(SAND_ROCK)),
        near=(cactus(), sized(rock(RED_ROCK), 1.5), sized(mesa(1.8), 0.55), bush(("7c8438", "c8c860")), rock(RED_ROCK)),
        middle=(cluster(mesa(2.5), cactus()), sized(landforms.rock_arch(), 1.7), skyline(mesa(), 1.2, 1.9)),
        far=(skyline(mesa(), 3, 2.6), skyline(mesa(), 2, 3.8)),
        stone=("c07858", "fcc898"),
        odd_stone=("a05c50", "e09c74"),
        timber="7c4428",
        banner=palette.GOLD,
        wall=("ffe090", "f09c50", "a8543c", "643c50"),
        stores=(things.crate(), things.pot()),
        roof=("24806c", "5cc898"),
        roof_style="spired",
        creeper=(),
        turf=("c06c40", "f4ac68"),
        cliff=("7c4450", "bc6048", "ec9458"),
        plain=("f0c088", "ecb478", "e09c68"),
        plain_glow=0.2,
        shore="c88858",
        fleck="fcdca4",
        clouds=("f8b098", "fff0d8"),
        sky=("3c78d8", "a8c4ec", "ffe0b0"),
        light=_hazed("fcdcb8", 0.5),
    )


def peaks():
    fir = pine(plants.COLD_NEEDLE, True)
    return Theme(
        "peaks",
        trees=(fir,),
        shrubs=(crystals(), sized(hill(plants.SNOW), 0.35), things.snowman()),
        litter=(_pebble(), sized(crystals(), 0.3), _pebble(plants.SNOW)),
        near=(fir, sized(hill(plants.SNOW), (1.3, 1.3, 0.7)), crystals(), fir, pool(("ffffff", "88d4f8")), rock()),
        middle=(
            cluster(sized(peak(), 1.4), fir),
            cluster(sized(fir, 1.6), fir, fir),
            cluster(turret(palette.ORANGE, lit=True), fir, fir),
        ),
        far=(skyline(peak(), 3.6, 2.6),),
        stone=("98a4c8", "e4ecfc"),
        odd_stone=("7c88b4", "bcc8e8"),
        timber="8a5030",
        banner=palette.ORANGE,
        roof=("2858b8", "4890f0"),
        roof_style="snowy",
        creeper=(),
        turf=("b4ccf0", "f8fcff"),
        cliff=("4c5484", "7c88b0", "b0bcd8"),
        plain=("dceafc", "e8f2ff", "d0e4fc"),
        plain_glow=0.45,
        shore="ffffff",
        fleck="b0d4f8",
        sky=("3870d8", "98c8f8", "eaf4ff"),
        light=_hazed("d4e6fc", 0.55, ground="b0b8d8"),
    )


def volcano():
    ash, embers = ("40364c", "74647c"), crystals(LAVA, 0.9)
    crust = islet(ash, BASALT, LAVA[1])
    return Theme(
        "volcano",
        trees=(dead_tree(), things.brazier()),
        shrubs=(sized(embers, 0.8), rock(BASALT)),
        litter=(_pebble(BASALT), sized(pool(LAVA, 1), (0.14, 0.14, 1)), _pebble(BASALT)),
        near=(
            sized(crust, 1.1),
            awash(rock(BASALT), LAVA[1]),
            cluster(crystals(BASALT, 0), footing=crust),
            sized(crust, 0.6),
        ),
        middle=(
            sized(landforms.volcano(), 1.7),
            cluster(sized(crystals(BASALT, 0), 2.6), embers, footing=crust),
            cluster(turret("c02838", 2, DARK_STONE, True), dead_tree(), footing=crust),
        ),
        far=(skyline(landforms.volcano(), 3.8, 3.4), skyline(peak(BASALT, BASALT), 4, 2.4)),
        stone=("585068", "a094a8"),
        odd_stone=("484058", "80708c"),
        timber="6c3830",
        metal="38344c",
        boards="c08860",
        wall=("ffd070", "f88438", "b04434", "582c48"),
        stores=(things.pot(BASALT), things.crate()),
        roof=("a81c30", "f04838"),
        roof_style="horned",
        creeper=(),
        turf=ash,
        cliff=("c04428", "54405c", "786478"),
        plain=("ff8c20", "f85c1c", "d83820"),
        plain_glow=1,
        shore="ffd848",
        fleck="ffd040",
        clouds=("582c48", "b06868"),
        sky=("301c48", "a03c50", "ff9c50"),
        light=_hazed("e8704c", 0.5, sky="d8c0dc", ground="e09078"),
    )


def citadel():
    mist, lawn, magic = ("7468b8", "d8b8ec"), ("3c4480", "7c84c4"), ("a040f0", "f078f8", "fff0ff")
    crag, cypress, amethyst = islet(lawn, DARK_STONE), pine(plants.NIGHT_NEEDLE), crystals(("9040e0", "f8c0ff"), 0.7)
    keep = turret("c0306a", 3, DARK_STONE, True)
    return Theme(
        "citadel",
        trees=(cypress, things.brazier(magic)),
        shrubs=(sized(amethyst, 0.8), bush(plants.NIGHT_NEEDLE)),
        litter=(tuft("6468b0"), flower("f8a0f0"), sized(amethyst, 0.25)),
        near=(cloud_bank(mist), sized(cluster(amethyst, footing=crag), 0.6), sized(cloud_bank(mist), 1.4)),
        middle=(
            cluster(keep, cypress, footing=crag),
            sized(cloud_bank(mist), 1.8),
            cluster(sized(buildings.rampart(), 1.5), turret("c0306a", 2, DARK_STONE, True), footing=crag),
        ),
        far=(sized(cloud_bank(mist), (6, 4, 4)), sized(cloud_bank(mist), (5, 4, 3)), skyline(keep, 2.4, 2.2)),
        stone=("7470a4", "c8c4e8"),
        odd_stone=("58548c", "9c98cc"),
        timber="54386c",
        metal="e0a020",
        boards="b898b8",
        wall=("ffecd0", "f0a898", "a0609c", "443878"),
        fire=magic,
        banner="e0306c",
        stores=(things.pot(("6c48a8", "c098f0")), things.crate()),
        roof=("b02060", "f8589c"),
        roof_style="spired",
        creeper=plants.NIGHT_NEEDLE,
        turf=lawn,
        cliff=("403c78", "5c5890", "8c88bc"),
        plain=("8878c8", "7868bc", "6858ac"),
        plain_glow=0.8,
        shore="c8b0ec",
        fleck="a898e0",
        clouds=("6458a8", "e8b0dc"),
        sky=("201c58", "7050b0", "f8a8b8"),
        light=_hazed("c890cc", 0.6),
    )


THEMES = {
    make.__name__: make for make in (harbour, beach, hills, forest, marsh, dunes, canyon, peaks, volcano, citadel)
}
