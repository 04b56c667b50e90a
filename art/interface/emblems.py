"""The larger pictures: the logo, the loading curtain, the result banners, map markers and the tutorial's hand."""

import things
from effects import glow
from lettering import letter
from palette import COLOURS, INK, TIMBER, WHITE, mix
from surfaces import disc, tail
from svg import (Sprite, box, centred, circle, clipped, element, ellipse, faded, gradient, line, merged, mirrored,
                 path, place, polar, polygon, radial_gradient, sparkle, stops, stretched, tube, with_mirror_image)


def roofed_tower(colour="red", floors=2, ink=INK):
    """Stands on the origin, 44 units wide, with 30 units a floor and 62 of roof and pennant."""
    shades, eaves = COLOURS[colour], -30 * floors
    body = box(-20, eaves, 40, -eaves, 1, "stone", 0) + box(10, eaves, 10, -eaves, 0, "#7a5a78", 0, opacity=0.22)
    for top in range(eaves, 0, 30):
        bricks = "".join(box(x, top + y, 7, 3.6, 1.2, "#c9b396", 0) for x, y in ((-17, 10), (-15, 19), (10, 15)))
        body += bricks + path(f"M-6 {top + 25}v-10a6 6 0 0 1 12 0v10Z", "gold", 2, ink)
    body += box(-20, eaves, 40, 6, 0, INK, 0, opacity=0.2) + box(-20, eaves, 40, -eaves, 1, "none", 2.4, ink)
    body += "".join(box(-23, top - 4, 46, 6, 2, "wood", 2.2, ink) for top in range(eaves + 30, 1, 30))

    cone = "M0-40Q10-16 30-2Q0 7-30-2Q-10-16 0-40Z"
    shingles = "".join(line(f"M{-36 + row % 2 * 4.5} {-27 + row * 8}" + "q4.5 6 9 0" * 8, 1.2, shades.lip, opacity=0.6)
                       for row in range(4))
    shade = path("M0-40Q6-14 14 6H40V-40Z", shades.lip, 0, opacity=0.4)
    pennant = path("M0-57Q6-59 11-56T22-55L17-51 22-46Q16-44 11-47T0-47Z", "blue", 2, ink)
    roof = (pennant + line("M0-58V-38", 2.6, ink) + circle(0, -59, 2.4, "gold", 1.6, ink) + path(cone, colour, 0)
            + clipped(shingles + shade, path(cone, WHITE, 0)) + path(cone, "none", 2.4, ink))
    return body + place(roof, y=eaves)


def cloud(outline=0.0):
    data = things.cloud_outline()
    lit = clipped(place(path(data, WHITE, 0), -1, -3.5), path(data, WHITE, 0))
    return merged(data, "#cfe0f8", outline) + lit


def wordmark():
    """The game's name in thick gold letters along a gentle arch, centred on the origin."""
    letters = [letter(character, 240 if index == 0 else 188) for index, character in enumerate("Quorvale")]
    tracking = 3
    cursor = -sum(advance + tracking for _, advance in letters) / 2
    placed = []
    for index, (data, advance) in enumerate(letters):
        x = cursor + advance / 2
        placed.append((data, x, x * x / 4600 - (12 if index == 0 else 0), x / 48))
        cursor += advance + tracking

    def layer(fill, outline, ink, drop=0):
        return "".join(place(path(data, fill, outline, ink), x, y + drop, turn=turn) for data, x, y, turn in placed)

    def extruded(colour, outline, depth):
        return "".join(layer(colour, outline, colour, drop) for drop in range(0, depth + 1, 2))

    return (gradient("gilt", "#fffbd0", "#ffe04a", "#ffb01e", "#ff8f18") + ellipse(*placed[0][1:3], 50, 60, INK, 0)
            + extruded(INK, 44, 22)
            + extruded("#b8480c", 7, 16) + layer("#fff0a0", 7, "#fff0a0") + layer("gilt", 0, INK))


def logo():
    blade = place(things.sword(), -150, -108, 4.6, -52)
    clouds = place(cloud(1.5), -270, -50, 4.2) + place(cloud(1.5), -120, -64, 3.6)
    body = (with_mirror_image(blade) + with_mirror_image(clouds) + place(roofed_tower(), 0, -22, 3.3) + wordmark()
            + sparkle(-418, -72, 30) + sparkle(338, -22, 20) + sparkle(150, -270, 18, "#fff6c0")
            + sparkle(-130, -310, 13, "#fff6c0"))
    return Sprite(1024, 640, place(body, 512, 448))


def rays(count, radius, opacity):
    wedges = "".join(polygon([(0, 0), polar(radius, angle - 90 / count), polar(radius, angle + 90 / count)])
                     for angle in range(0, 360, 360 // count))
    fade = element("radialGradient", stops([(0, WHITE, opacity), (0.45, WHITE, opacity * 0.6), (1, WHITE, 0)]),
                   id="rays", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius * 0.98)
    return fade + path(wedges, "rays", 0)


def fir(ink):
    tiers = "".join(place(path("M0-22L15 2Q0 7-15 2Z", "#2f9c58", 1.6, ink) + path("M0-20L-13 1-2 3Z", "#55c466", 0),
                          0, -10 - tier * 11, 1 - tier * 0.2) for tier in range(3))
    return box(-3, -8, 6, 9, 1, TIMBER, 1.6, ink) + tiers


def island():
    """The foot of the loading curtain: a towered island in a sea that runs to the sprite's edges."""
    ink = "#3d3a66"
    waves = "".join(line(f"M{x} {y}h{length}", 6, WHITE, opacity=0.55) for x, y, length in (
        (40, 560, 70), (90, 578, 46), (900, 590, 80), (70, 730, 90), (820, 745, 110), (400, 775, 120), (880, 765, 50)))
    far = faded(place(ellipse(0, 2, 44, 11, "#58c49a", 0) + roofed_tower("purple", 2, ink), 925, 500, 1.1)
                + place(ellipse(0, 2, 52, 12, "#58c49a", 0) + roofed_tower("orange", 1, ink), 90, 500, 1.1), 0.6)
    rocks = "".join(box(160 + index * 78, 590 + 36 - abs(index - 4) ** 2 * 2.6, 84, 74, 22,
                        ("#d2a37c", "#b98f78", "#e0b484")[index % 3], 5, ink) for index in (0, 8, 1, 7, 2, 6, 3, 5, 4))
    land = (ellipse(512, 668, 410, 62, WHITE, 0, opacity=0.85) + rocks
            + path("M250 560Q340 420 470 500Q640 390 780 560Z", "#6cc444", 5, ink)
            + ellipse(512, 588, 368, 66, "#5cae34", 5, ink) + ellipse(512, 578, 360, 55, "#8fd644", 0)
            + path("M492 575Q470 605 440 631H570Q540 605 532 575Z", "#fbd98c", 0))
    trees = "".join(place(fir(ink), x, y, size) for x, y, size in (
        (390, 560, 2.4), (215, 590, 2.2), (640, 565, 2.1), (815, 590, 2.3), (765, 610, 1.7), (350, 612, 1.6)))
    towers = (place(roofed_tower("blue", 2, ink), 295, 578, 2.1) + place(roofed_tower("purple", 2, ink), 715, 572, 2.4)
              + place(roofed_tower("red", 4, ink), 512, 580, 3.0))
    return Sprite(1024, 820, gradient("sea", "#7fe6e4", "#2cc0dc", "#139fd0") + place(cloud(), 170, 450, 5)
                  + place(cloud(), 850, 455, 4.4) + box(0, 495, 1024, 325, 0, "sea", 0) + waves + far + land + towers
                  + trees)


def curtain():
    yield "curtain", Sprite(16, 1024, gradient("sky", "#2f80e4", "#5cb4f4", "#b6e8fa", "#e6f6f2")
                            + box(0, 0, 16, 1024, 0, "sky", 0))
    yield "curtain_island", island()
    yield "cloud", Sprite(384, 240, place(cloud(), 192, 122, 6.4))
    beads = "".join(circle(*polar(22, index * 45), 3.2 + index * 0.55, WHITE, 2.4) for index in range(8))
    yield "spinner", centred(128, beads)


def banner(colour, crest):
    """An arched ribbon under a crest, 960 by 500; its title is centred 372 pixels from the top."""
    shades = COLOURS[colour]
    end = (gradient("end", shades.face, shades.lip) + path("M-466 356L-330 330V470L-452 492-424 420Z", "end", 7)
           + path("M-384 452L-330 470V440Z", mix(shades.lip, INK, 0.5), 7))
    band = "M-396 322Q0 270 396 322L384 454Q0 424-384 454Z"
    trim = line("M-400 340Q0 288 400 340M-390 430Q0 400 390 430", 4, WHITE, opacity=0.4)
    lip = line("M-390 454Q0 424 390 454", 26, shades.lip)
    cloth = path(band, colour, 0) + clipped(trim + lip, path(band, WHITE, 0)) + path(band, "none", 7)
    return Sprite(960, 500, place(crest + with_mirror_image(end) + cloth, 480))


def banners():
    leaf = path("M0 0Q-22-26 0-58Q22-26 0 0Z", "green", 6) + line("M0-8V-36", 3, "#27801f")
    laurel = "".join(place(leaf, -238 - index * 17, 318 - index * 38, 1.25 - index * 0.1, turn)
                     for index in (3, 2, 1, 0) for turn in (-72 + index * 10, -2 + index * 4))
    side_star = place(things.star(outline=2.7), -180, 226, 2.7, -18)
    win = (with_mirror_image(laurel + side_star) + place(things.star(outline=1.9), 0, 192, 4.2)
           + place(things.crown(), 0, 58, 1.9) + sparkle(-130, 90, 24, "#fff6c0") + sparkle(142, 76, 18, "#fff6c0"))
    yield "banner_win", banner("red", win)
    storm = place(merged(things.cloud_outline(), "storm", 1.6), -225, 262, 4.2)
    fail = (with_mirror_image(storm + place(things.sword(), -70, 160, 4.6, -48)) + place(things.skull(), 0, 196, 3.9))
    yield "banner_fail", banner("purple", fail)


def hand():
    """The fingertip is at (62, 30) from the top left."""
    glove = ("M-13 8V-24a5.5 5.5 0 0 1 11 0V-8a4.6 4.6 0 0 1 9 1a4.4 4.4 0 0 1 8.5 2a4.2 4.2 0 0 1 8 2V9Q23 17 17 22"
             "H-6Q-12 19-23 5C-27-1-20-6-16 0Z")
    shade = clipped(line("M25-6V9Q24 17 17 22H-8", 8, "#c4d2ee"), path(glove, WHITE, 0))
    body = (path(glove, WHITE, 0) + shade + path(glove, "none", 2.4) + line("M-2-8V0M7-7V1M15.5-5V2", 1.8)
            + box(-9, 20, 29, 9, 3.5, "blue", 2.4) + circle(14, 24.5, 1.8, "#ffe45c", 0))
    shadow = place(path(glove, INK, 2.4, opacity=0.22), 1, 2.5)
    return Sprite(240, 256, place(shadow + body, 122, 120, 3.5, -20))


def marker(colour, emblem):
    """A round pin that points at the middle of its lower edge."""
    point = tail("badge", COLOURS[colour].lip)
    return Sprite(104, 128, disc(104, COLOURS[colour], 7, shiny=False).body + place(point.body, 34, 100)
                  + place(emblem, 52, 52, 1.15))


def window_icon():
    tile = box(-30, -30, 60, 60, 13, "blue", 0)
    scene = (rays(12, 46, 0.55) + place(cloud(), -20, 17, 0.6) + place(cloud(), 21, 15, 0.6)
             + place(roofed_tower(), 0, 38, 0.54) + ellipse(0, 37, 36, 11, "green", 1.4))
    return centred(256, tile + clipped(scene, tile) + box(-30, -30, 60, 60, 13, "none", 2.4))


def sprites():
    yield from curtain()
    yield from banners()
    yield "logo", logo()
    yield "hand", hand()
    yield "sunburst", centred(640, rays(12, 32, 0.9) + glow(20, 0.8), is_white=True)
    yield "marker_visible", marker("cream", things.compass())
    yield "marker_explored", marker("red", things.crossed_swords())
    yield "marker_conquered", marker("gold", things.flag())
    yield "marker_empty", marker("cream", "")
