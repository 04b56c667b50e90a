"""The group `icons`: items, shop products, tower widths, and the signs on buttons."""

import things
from palette import INK, SCARLET, WHITE
from svg import (box, centred, circle, disc_outline, ellipse, faded, line, merged, mirrored, path, place, sparkle,
                 tube)

ITEMS = {"energy": things.bolt, "coin": things.coin, "exploration": things.compass,
         "conquer": things.crossed_swords, "wisdom": things.book}


def check(colour):
    return tube("M-19 1L-6 15 20-15", 11, colour, 4)


def struck_out(body):
    return faded(body, 0.75) + tube("M-22-22L22 22", 6, SCARLET)


def speaker():
    return path("M-27-9H-16L-1-23V23L-16 9H-27Z", "snow")


def notes():
    return merged("M-13-19L23-27V13H16V-13L-6-8V18H-13Z" + disc_outline(-15, 18, 9) + disc_outline(14, 13, 9), "snow")


def globe():
    return (circle(0, 0, 26, "snow") + ellipse(0, 0, 12, 26, "none", 3)
            + line("M-24-9H24M-24 9H24", 3))


def camera():
    return (path("M-22-15H-13L-9-22H9L13-15H22Q28-15 28-9V17Q28 23 22 23H-22Q-28 23-28 17V-9Q-28-15-22-15Z", "snow")
            + circle(0, 3, 12, "blue") + circle(-3.5, -0.5, 3, WHITE, 0) + circle(20, -7, 2.5, SCARLET, 0))


def restart():
    arc, head = "M18 10A20 20 0 1 1 11-15", "M4-4L26-4 24-26Z"
    return line(arc, 16) + path(head, INK, 8) + line(arc, 9, WHITE) + path(head, WHITE, 1, WHITE)


def chain_link():
    return place(tube("M-5-8H-18a8 8 0 0 0 0 16H-5M5-8H18a8 8 0 0 1 0 16H5", 5) + tube("M-10 0H10", 5, "#ffe45c"),
                 turn=-45)


def gamepad():
    return (path("M-15-17H15C28-17 33 17 24 19Q18 21 12 10H-12Q-18 21-24 19C-33 17-28-17-15-17Z", "snow")
            + line("M-19-3H-7M-13-9V3", 4.4) + circle(10, 0, 3.6, SCARLET, 0) + circle(17, -6, 3.6, "#2478e8", 0))


def photograph():
    picture = (box(-25, -23, 50, 46, 5, "snow") + box(-19, -17, 38, 30, 2, "blue", 0) + circle(9, -8, 4.5, "#ffe45c", 0)
               + path("M-19 13V7L-8-6 3 7 9 2 19 11V13Z", "green", 0))
    return place(picture, turn=-7)


def people():
    def person(fill):
        return path("M-17 23Q-17 2 0 2T17 23Z", fill) + circle(0, -11, 11, fill)

    return place(person("gold"), 13, -3, 0.85) + place(person("snow"), -9, 2)


def signs():
    turn_arrow = path("M-26-5L-3-26V-15Q28-14 25 24Q17 4-3 5V17Z", "snow", 4)
    chevron = tube("M-9-20L11 0-9 20", 10)
    arrow = path("M0-27L24 0H11V26H-11V0H-24Z", "green") + line("M-13-5L-1-19", 2.6, WHITE, opacity=0.7)
    sound = speaker() + tube("M8-8Q13 0 8 8M17-17Q29 0 17 17", 4.2, outline=3)
    return {
        "settings": things.gear(),
        "shop": things.market_stall(),
        "menu": "".join(box(-24, y, 48, 13, 6.5, "snow") for y in (-24, -6.5, 11)),
        "info": circle(0, 0, 26, "snow") + circle(0, -13, 4.8, "#2478e8", 0) + box(-4.4, -4, 8.8, 22, 4, "#2478e8", 0),
        "error": path("M0-25L28 24H-28Z", "gold", 4) + line("M0-8V6", 6.5) + circle(0, 16, 3.8, INK, 0),
        "notice": circle(0, 0, 26, "red", 6) + line("M0-13V2", 9, WHITE) + circle(0, 14, 5, WHITE, 0),
        "question": things.character("?", 68),
        "map": things.folded_map(),
        "restart": restart(),
        "close": tube("M-16-16L16 16M16-16L-16 16", 11, outline=4),
        "plus": tube("M-19 0H19M0-19V19", 11, outline=4),
        "check": check("#9bf050"),
        "check_round": circle(0, 0, 27, "green", 6) + line("M-12 0L-4 10 12-10", 8, WHITE),
        "lock": things.padlock(),
        "video": things.clapperboard(),
        "play": path("M-16-24L25 0-16 24Z", "snow", 4),
        "sound_on": sound,
        "sound_off": speaker() + tube("M10-8L25 8M25-8L10 8", 5, SCARLET, 3),
        "music_on": notes(),
        "music_off": struck_out(notes()),
        "language": globe(),
        "camera": camera(),
        "turn_left": turn_arrow,
        "turn_right": mirrored(turn_arrow),
        "next": chevron,
        "back": mirrored(chevron),
        "upgrade": arrow,
        "timer": things.stopwatch(),
        "hourglass": things.hourglass(),
        "star": things.star(),
        "star_empty": things.star("navy"),
        "crown": things.crown(),
        "skull": things.skull(),
        "flag": things.flag(),
        "heart": things.heart(),
        "gift": things.gift(),
        "spyglass": things.spyglass(),
        "sword": place(things.sword(), turn=42),
        "tower": things.keep(),
        "fog": merged(things.cloud_outline(), "storm") + place(things.character("?", 58), 0, 2, 0.5),
        "hero_locked": merged("M-24 26Q-24 4 0 4T24 26Z" + disc_outline(0, -10, 16), "navy")
                       + place(things.padlock(), 0, 11, 0.58),
        "privacy": things.shield(),
        "link": chain_link(),
        "link_games": gamepad(),
        "link_friends": people(),
        "link_photos": photograph(),
        "link_news": path("M-18-22H18Q27-22 27-13V6Q27 15 18 15H0L-15 27V15H-18Q-27 15-27 6V-13Q-27-22-18-22Z", "snow")
                     + "".join(circle(x, -3, 4, "#2478e8", 0) for x in (-13, 0, 13)),
        "console": box(-27, -22, 54, 44, 7, "navy") + line("M-16-9L-6 0-16 9M1 10H15", 5, "#9bf050"),
    }


def arranged(item, *places):
    return "".join(place(item, *where) for where in places)


def packs(name, item):
    """Small, medium and large amounts of an item."""
    small = arranged(item, (-13, -7, 0.58, -14), (13, -7, 0.58, 14), (0, 9, 0.7))
    container = things.flask if name == "energy" else things.sack
    medium = place(container(item), 0, -1, 0.95) + arranged(item, (-21, 19, 0.36, -15), (21, 19, 0.38, 15))
    heap = arranged(item, (-9, -13, 0.4, -12), (9, -14, 0.4, 14), (-17, -2, 0.4, -24), (17, -2, 0.4, 24),
                    (0, -4, 0.48))
    large = things.open_chest(heap) + sparkle(-26, -25, 5.5, "#fff6c0") + sparkle(27, -9, 4.5)
    if name == "coin":
        small = (place(things.coin_stack(6), -11, 9) + place(things.coin_stack(4), 13, 7)
                 + place(things.coin_stack(2), -13, 19) + place(item, 10, 13, 0.56))
    return {"small": small, "medium": medium, "large": large}


def products():
    for name, draw in ITEMS.items():
        for size, body in packs(name, things.war_medal() if name == "conquer" else draw()).items():
            yield f"pack_{name}_{size}", body
    yield "pack_energy_video", place(things.bolt(), -8, -1, 0.98) + place(things.clapperboard(), 14, 14, 0.58, 8)
    assortment = (place(things.war_medal(), 0, -15, 0.42) + place(things.book(), 16, -5, 0.42, 20)
                  + place(things.compass(), -16, -5, 0.42, -16) + place(things.coin(), 0, -1, 0.36))
    yield "pack_bundle", things.open_chest(assortment)
    yield "no_ads", (circle(0, 0, 26, "snow", 0) + place(things.clapperboard(), scale=0.58)
                     + tube(disc_outline(0, 0, 26) + "M-18-18L18 18", 3.6, SCARLET, 2))


def sprites():
    for name, draw in ITEMS.items():
        yield name, centred(160, draw())
    for name, body in products():
        yield name, centred(256, body)
    for rooms in range(1, 6):
        yield f"tower_{rooms}", centred(128, things.tower_of_width(rooms))
    for name, body in signs().items():
        yield name, centred(128, body)
