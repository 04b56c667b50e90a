"""The group `effects`: particles. All but the coin and the gold star are white, to be tinted."""

import things
from palette import WHITE
from svg import (blurred, box, centred, circle, disc_outline, ellipse, faded, line, path, place, polar, polygon,
                 radial_gradient, sparkle, star_outline)


def glow(radius, strength=1):
    falloff = ((0, 1), (0.25, 0.72), (0.5, 0.32), (0.75, 0.08), (1, 0))
    return (radial_gradient("glow", *((at, WHITE, alpha * strength) for at, alpha in falloff))
            + circle(0, 0, radius, "glow", 0))


def puff_outline():
    return disc_outline(0, 0, 17) + "".join(disc_outline(*polar(16, index * 60 + 10), 13 - index % 3 * 1.5)
                                            for index in range(6))


def impact():
    reaches = (30, 22, 28, 20, 30, 23, 27, 21, 29)
    return path(polygon(point for index, reach in enumerate(reaches)
                        for point in (polar(reach, index * 40), polar(11, index * 40 + 20))), WHITE, 1, WHITE)


def sprites():
    white = {
        "spark": (96, glow(22, 0.7) + sparkle(0, 0, 31)),
        "star": (96, place(path(star_outline(5, 27, 13), WHITE, 6, WHITE), y=2)),
        "puff": (128, path(puff_outline(), WHITE, 0)),
        "dust": (96, faded(blurred(place(path(puff_outline(), WHITE, 0), scale=0.8), 2.6), 0.85)),
        "ring": (256, blurred(circle(0, 0, 25, "none", 4, WHITE, opacity=0.6), 1.6)
                 + circle(0, 0, 26, "none", 2.6, WHITE)),
        "glow": (192, glow(32)),
        "dot": (48, circle(0, 0, 29, WHITE, 0)),
        "plus": (64, line("M-20 0H20M0-20V20", 17, WHITE)),
        "minus": (64, line("M-20 0H20", 17, WHITE)),
        "confetti": (48, place(box(-24, -13, 48, 26, 4, WHITE, 0), turn=20)),
        "streamer": (64, line("M-22 20C-30-6 4 22-2-2S26 2 22-22", 9, WHITE)),
        "slash": (256, path("M-29 24C-18-14 6-28 30-24C6-19-12-4-29 24Z", WHITE, 0)
                  + path("M-17 24C-6 3 7-9 24-13C9-5-5 7-17 24Z", WHITE, 0, opacity=0.6)),
        "impact": (160, impact()),
        "streak": (96, path("M0-31Q6 14 0 31Q-6 14 0-31Z", WHITE, 0)),
        "shard": (48, path("M-20-8L4-26 24-2 8 25-14 16Z", WHITE, 3, WHITE)),
        "footprint": (64, ellipse(0, -10, 13, 19, WHITE, 0) + path("M-10 13H10V19a10 10 0 0 1-20 0Z", WHITE, 0)),
    }
    for name, (size, body) in white.items():
        yield name, centred(size, body, is_white=True)
    yield "coin", centred(96, things.coin())
    yield "gold_star", centred(96, things.star())
