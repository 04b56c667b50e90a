"""The objects that icons and emblems show, each drawn about the origin within 64 units."""

from lettering import letter
from palette import BRASS, COLOURS, INK, PAPER, SCARLET, TIMBER, WHITE
from svg import (OUTLINE, box, circle, clipped, disc_outline, ellipse, glint, line, merged, path, place, polar,
                 polygon, sparkle, star_outline, stretched, tube, with_mirror_image)


def coin():
    return (circle(0, 0, 26, "gold") + line("M-17 14A22 22 0 0 0 21 7", 4, "#e08a12")
            + circle(0, 0, 17, "#f5a014", 2.2, "#fff0a0") + place(path(star_outline(4, 12, 5), "#d67d0c", 0), y=1.5)
            + path(star_outline(4, 12, 5), "#fff6c0", 0) + line("M-20-8A22 22 0 0 1-10-19", 2.6, WHITE))


def bolt():
    data = "M-4-28H16L7-8H21L-9 29-3 6H-19Z"
    shade = clipped(path("M16-30L2-3H12L-10 30H30V-30Z", "#f08c12", 0, opacity=0.55), path(data, WHITE, 0))
    return path(data, "gold", 0) + shade + path(data, "none") + line("M-1-22L-10-1", 3, "#fffbd8")


def compass():
    needle = path("M-6.5 0L0-16 6.5 0Z", SCARLET, 1.6) + path("M-6.5 0L0 16 6.5 0Z", "#2f86f0", 1.6)
    ticks = "".join(place(line("M0-15V-12.5", 1.8, "#8fa3c4"), turn=angle) for angle in range(0, 360, 90))
    dial = (circle(0, 0, 24.5, "orange") + circle(0, 0, 17.5, "snow", 2.2) + ticks + place(needle, turn=40)
            + circle(0, 0, 2.8, WHITE, 1.6) + line("M-19-9A21 21 0 0 1-11-18", 2.2, "#fff3c0"))
    return circle(0, -24, 5.5, BRASS, 3) + place(dial, y=4)


def sword():
    return (box(-3.2, 14, 6.4, 14, 1, TIMBER, 3) + circle(0, 30, 4, "gold", 3)
            + path("M-7 13V-25L0-35 7-25V13Z", "#f4f9ff", 3) + path("M0-31L5.5-24V11H0Z", "#aebfd8", 0)
            + box(-13, 11, 26, 7, 3.5, "gold", 3))


def crossed_swords():
    return place(sword(), turn=-42) + place(sword(), turn=42)


def war_medal():
    """The crossed swords on a disc, which stays legible in a heap."""
    return circle(0, 0, 27, "gold") + circle(0, 0, 21.5, "red", 2.2) + place(crossed_swords(), scale=0.64)


def book(colour="purple"):
    cover = (path("M-15-25H21V25H-15Q-22 25-22 17V-17Q-22-25-15-25Z", colour)
             + path("M-14 14H21V25H-14Q-24 19.5-14 14Z", "#fff6e0", 3) + line("M-12 19.5H16", 1.4, "#d9ac74")
             + line("M-13-22V11", 2.4, COLOURS[colour].lip) + path("M7 19h8v11l-4-3-4 3Z", SCARLET, 2.2)
             + path("M12-25h9v9Z", "gold", 2.2) + sparkle(3.5, -5, 13, "#ffe45c"))
    return place(cover, y=-1, turn=-8)


def keep(fill="snow"):
    return (path("M-14-8H14L18 25H-18Z", fill) + path("M-13-5H13L13.5 0H-13.5Z", INK, 0, opacity=0.16)
            + path("M-21-25h10v7h6v-7h10v7h6v-7h10V-6H-21Z", fill) + path("M-6 25V12a6 6 0 0 1 12 0V25Z", INK, 0))


def tower_of_width(rooms):
    """A keep that grows wider with its rooms, and says their number on its wall."""
    half = 12 + rooms * 2.6
    merlons = 2 + rooms // 2 + (rooms == 1)
    step = (2 * half + 8) / (merlons * 1.6 - 0.6)
    teeth = f"v6h{step * 0.6}v-6".join([f"h{step}"] * merlons)
    digit, _ = letter(str(rooms), 33)
    return (path(f"M{-half + 1}-10H{half - 1}L{half + 2} 27H{-half - 2}Z", "snow")
            + box(-half + 2.5, -9, 2 * half - 5, 4, 0, INK, 0, opacity=0.16)
            + path(f"M{-half - 4}-27{teeth}V-10H{-half - 4}Z", "snow") + place(path(digit, INK, 0), y=10))


def padlock():
    return (tube("M-12-2V-12a12 12 0 0 1 24 0V-2", 6, "#d3deea") + box(-21, -5, 42, 33, 8, "gold")
            + line("M-14 23H14", 3, "#e08a12") + circle(0, 8, 4.6, INK, 0) + line("M0 9V17", 4) + glint(-13, 2, 4))


def folded_map():
    return (path("M-27-17L-9-23 9-17 27-23V17L9 23-9 17-27 23Z", PAPER) + path("M-9-21L9-15V21L-9 15Z", "#ebc98a", 0)
            + line("M-20 12Q-12-6-2 4T11-2", 3, TIMBER, stroke_dasharray="2.5 5.5")
            + line("M12-12l9 9m0-9l-9 9", 4.5, SCARLET))


def gear():
    tooth = ((-15, 20), (-10, 27), (10, 27), (15, 20))
    rim = polygon(polar(radius, index * 45 + angle) for index in range(8) for angle, radius in tooth)
    return path(rim + disc_outline(0, 0, 9), "snow", fill_rule="evenodd")


def market_stall():
    canopy = "".join(path(f"M{-22 + index * 11}-24h11L{-14 + index * 14}-6a7 7 0 0 1-14 0Z",
                          WHITE if index % 2 else SCARLET, 3) for index in range(4))
    return (box(-22, -4, 44, 29, 1, PAPER) + box(-15, 8, 12, 17, 1, TIMBER, 2.5)
            + box(4, 8, 11, 9, 1, "#7fd0ff", 2.5) + canopy)


def star(fill="gold", outline=OUTLINE):
    shade = COLOURS[fill].lip
    facets = "".join(place(path(polygon([(0, 0), polar(26, 0), polar(13, 36)]), shade, 0, opacity=0.4), turn=angle)
                     for angle in range(0, 360, 72))
    return place(path(star_outline(5, 29, 15), fill, outline) + facets + glint(-6, -7, 4), y=2)


def crown():
    tips = "".join(circle(x, y, 4.2, "gold", 3) for x, y in ((-25, -13), (0, -22), (25, -13)))
    return (path("M-21 17L-25-12-11 0 0-21 11 0 25-12 21 17Z", "gold") + tips + box(-23, 15, 46, 10, 4, "orange")
            + path("M0-3L5.5 4 0 11-5.5 4Z", SCARLET, 2) + circle(-13, 8, 2.4, "#2f86f0", 0)
            + circle(13, 8, 2.4, "#2f86f0", 0))


def skull():
    eye = ellipse(-10, 0, 6.5, 7.2, INK, 0) + line("M-5 19V26", 2.6)
    return (path("M-15 16Q-26 11-26-3C-26-34 26-34 26-3Q26 11 15 16V22Q15 27 10 27H-10Q-15 27-15 22Z", "snow")
            + with_mirror_image(eye) + path("M0 8L3.4 14H-3.4Z", INK, 1.4) + line("M6-24L3-18 8-14", 2))


def flag(colour="blue"):
    return (tube("M-18-22V26", 4, TIMBER, 3) + path("M-15-20Q-4-25 6-20T28-19L20-7 28 6Q16 10 6 5T-15 5Z", colour)
            + path("M1-16L7-8 1 0-5-8Z", "#ffe45c", 0) + circle(-18, -25, 4.6, "gold", 3))


def stopwatch():
    face = (circle(0, 0, 23, "blue") + circle(0, 0, 16.5, "snow", 2.2)
            + path("M0 0V-14A14 14 0 0 1 12 7Z", "#ffd45c", 0) + line("M0-10V0L7 4", 3.4))
    return box(-3, -25, 6, 8, 0, BRASS, 3) + box(-8, -29, 16, 7, 3, "gold", 3) + place(face, y=5)


def hourglass():
    return (path("M-15-22H15Q15-6 4 0Q15 6 15 22H-15Q-15 6-4 0Q-15-6-15-22Z", "#d8f2ff")
            + path("M-9-11H9Q6-5 0-2Q-6-5-9-11ZM-12 20Q-9 11 0 8Q9 11 12 20Z", "#ffb01e", 0)
            + line("M0-3V10", 1.6, "#ffb01e") + box(-20, -28, 40, 8, 4, "wood") + box(-20, 20, 40, 8, 4, "wood"))


def clapperboard():
    stripes = "".join(path(f"M{x} -5h7l-5 10h-7Z", WHITE, 0) for x in (-16, -1, 14))
    clapper = box(-25, -5, 50, 10, 2, "navy", 0) + stripes + box(-25, -5, 50, 10, 2, "none")
    return (box(-25, -8, 50, 34, 5, "purple") + place(clapper, -1, -18, turn=-11)
            + path("M-6-1L11 9-6 19Z", WHITE, 2.6))


def heart():
    return path("M0 26C-40 0-26-24-12-24Q-4-24 0-15Q4-24 12-24C26-24 40 0 0 26Z", "red") + glint(-14, -14, 6)


def shield():
    data = "M0-28Q11-21 24-21Q26 16 0 28Q-26 16-24-21Q-11-21 0-28Z"
    return path(data, "snow") + place(path(data, "blue", 0), scale=0.76) + line("M-9 0L-2 7 10-8", 5.5, WHITE)


def gift():
    bow = with_mirror_image(path("M0-14C-4-32-24-28-17-17Q-14-13 0-14Z", "gold", 3))
    return (box(-21, -4, 42, 31, 4, "red") + bow + box(-25, -14, 50, 13, 4, "red") + box(-5, -14, 10, 41, 1, "gold", 3))


def cloud_outline():
    puffs = ((-17, 6, 11), (-5, -4, 14), (10, -1, 11), (19, 8, 9), (3, 7, 10), (-7, 8, 9), (11, 8, 9))
    return "".join(disc_outline(*puff) for puff in puffs)


def character(text, size, fill="snow"):
    return merged(letter(text, size)[0], fill)


def spyglass():
    body = (box(-30, -5, 16, 10, 2, "gold", 3) + box(-17, -8, 20, 16, 2, "wood", 3) + box(0, -10, 22, 20, 2, "red", 3)
            + box(20, -13, 9, 26, 3, "gold", 3) + line("M5-5H16", 2.4, WHITE, opacity=0.7))
    return place(body, turn=-35)


def sack(emblem):
    return (path("M-9-15L-15-27Q-7-24-3-28Q2-23 7-28Q10-25 15-26L9-15Z", "sack", 3)
            + path("M-9-15C-33 0-33 28-14 28H14C33 28 33 0 9-15Z", "sack", 3)
            + line("M-19 21Q0 27 20 20", 4, "#96612f", opacity=0.45) + line("M-19 5Q-17-2-12-6", 2.6, "#ffe9b8")
            + box(-12, -18, 24, 6, 3, "red", 2.6) + place(emblem, y=7, scale=0.48))


def open_chest(contents):
    """The contents stand between the raised lid and the front."""
    band = box(-27, 5, 8, 23, 2, "gold", 2.2) + circle(-23, 21, 1.1, INK, 0)
    lid = (path("M-24 4L-26-16Q-26-25-17-25H17Q26-25 26-16L24 4Z", "red", 2.4)
           + box(-21, -20.5, 42, 25, 5, "#6a2034", 0))
    return (lid + contents + box(-26, 5, 52, 22, 3, "red", 2.4) + line("M-19 19H19", 1.2, "#a31f2a")
            + with_mirror_image(band) + box(-28, 4, 56, 6, 2.5, "gold", 2.2) + box(-5.5, 6, 11, 13, 3.5, "gold", 2.2)
            + circle(0, 11.5, 1.8, INK, 0) + line("M0 12V15", 1.6))


def coin_stack(count):
    side = (path("M-13 0V5.4A13 5.5 0 0 0 13 5.4V0A13 5.5 0 0 0-13 0Z", "#ffa818", 1.7)
            + ellipse(0, 0, 12.1, 4.7, "#ffe45c", 0) + line("M-8 5.6V8M-4 6.6V8.8", 1.4, "#fff0a0"))
    return ("".join(place(side, (index % 2) * 1.4, -index * 5.4) for index in range(count))
            + place(stretched(sparkle(0, 0, 7, "#f5a014"), 1, 0.45), (count - 1) % 2 * 1.4, -(count - 1) * 5.4))


def flask(emblem):
    glass = "M-6-21H6V-12A20 20 0 1 1-6-12Z"
    liquid = clipped(path("M-22-2Q-10-7 0-3T22-3V30H-22Z", "blue", 0), path(glass, WHITE, 0))
    return (box(-5, -30, 10, 9, 2, "wood", 2.6) + path(glass, "#d8f2ff", 0) + liquid + path(glass, "none", 3)
            + box(-9, -24, 18, 5.5, 2.7, "snow", 2.6) + line("M-15 4Q-14-3-9-6", 2.4, WHITE)
            + place(emblem, y=8, scale=0.5))
