"""Buttons, panels, badges and bars: the raised and sunken surfaces that screens are built from."""

from palette import COLOURS, INK, WHITE, Shades, mix
from svg import (Sprite, box, circle, clipped, faded, glint, gradient, line, merged, mirrored, path, place,
                 radial_gradient, sparkle)

EDGE = 5
SHADOW = 7
TAIL_SIZES = {"badge": (36, 26), "bubble": (72, 46)}


def raised(width, height, radius, shades, lip, sunk=0, shiny=True, flat_ends=0.0):
    """A face over a darker lip, in an ink outline, that fills the given size. `sunk` pushes the face down.

    `flat_ends` keeps that share of the face plain at the top and the bottom, so that a slice
    stretched to many times its height still shows one even gradient.
    """
    inner_width = width - 2 * EDGE
    top, bottom = EDGE + sunk, height - SHADOW - EDGE
    face_height = bottom - top - (lip - sunk)
    body = (gradient("face", (flat_ends, shades.light, 1), (1 - flat_ends, shades.face, 1))
            + gradient("rim", (0, WHITE, 0.6), (0.5, WHITE, 0))
            + box(0, SHADOW + sunk, width, height - SHADOW - sunk, radius + EDGE, INK, 0, opacity=0.22)
            + box(0, sunk, width, height - SHADOW - sunk, radius + EDGE, INK, 0)
            + box(EDGE, top, inner_width, bottom - top, radius, shades.lip, 0)
            + box(EDGE, top, inner_width, face_height, radius, "face", 0)
            + box(EDGE + 3, top + 3, inner_width - 6, face_height - 6, radius - 3, "none", 4, "rim"))
    if shiny:
        body += glint(EDGE + radius * 0.35 + 13, top + radius * 0.3 + 11, min(12, face_height * 0.11))
    return body


def slab(width, height, radius, shades, lip, **options):
    """A raised surface as a nine-slice."""
    corner = radius + EDGE + 3
    border = (corner, corner + lip + SHADOW - 3, corner, corner + options.get("sunk", 0))
    return Sprite(width, height, raised(width, height, radius, shades, lip, **options), border)


def strip(width, height, body, end):
    """A slice that stretches sideways only."""
    return Sprite(width, height, body, (end, 0, end, 0))


def disc(diameter, shades, lip, **options):
    height = diameter + lip + SHADOW
    return Sprite(diameter, height, raised(diameter, height, diameter / 2 - EDGE, shades, lip, **options))


def buttons():
    for name, shades in COLOURS.items():
        for suffix, look, sunk in (("", shades, 0), ("_pressed", shades.pressed(), 7),
                                   ("_unaffordable", shades.drained(), 0)):
            yield f"button_{name}{suffix}", slab(132, 132, 32, look, 12, sunk=sunk)
            yield f"round_{name}{suffix}", disc(126, look, 10, sunk=sunk)
            if name in ("orange", "green"):
                yield f"button_large_{name}{suffix}", slab(200, 250, 48, look, 18, sunk=sunk * 3 // 2)


def tail(kind, colour):
    """Points down. Its upper 10 pixels cover the outline and the lip of the surface it hangs from."""
    width, height = TAIL_SIZES[kind]
    middle = width / 2
    point = path(f"M4 7L{middle} {height - 4}L{width - 4} 7Z", colour, EDGE)
    return Sprite(width, height, clipped(point, box(0, 5, width, height, 0, WHITE, 0))
                  + path(f"M4 0H{width - 4}V4L{width - 11} 11H11L4 4Z", colour, 0))


def badges():
    for name, shades in COLOURS.items():
        yield f"badge_{name}", slab(92, 84, 22, shades, 7, shiny=False)
        yield f"badge_tail_{name}", tail("badge", shades.lip)
        yield f"title_{name}", slab(160, 106, 27, shades, 9)


def sunken(size, radius, floor, wall):
    window = box(0, 0, size, size, radius, wall, 0)
    return Sprite(size, size, window + clipped(box(0, 6, size, size, radius, floor, 0), window), (radius + 8,) * 4)


def panels():
    for name in ("cream", "navy", "blue"):
        yield f"panel_{name}", slab(200, 240, 42, COLOURS[name], 14, shiny=False, flat_ends=0.22)
    yield "inset_cream", sunken(96, 28, "#f1d6a4", "#dcb57e")
    yield "inset_navy", sunken(96, 28, "#272c58", "#1b1d40")
    cards = {"white": Shades(WHITE, "#fff6e0", "#e6c494"), "gold": Shades("#fff6b8", "#ffd45c", "#dd9422"),
             "blue": Shades("#dcf2ff", "#9dd2ff", "#5596e0"), "green": Shades("#eafcc8", "#b4ea78", "#68ae3c"),
             "purple": Shades("#f0e2ff", "#cfaaff", "#9564d8")}
    for name, shades in cards.items():
        yield f"card_{name}", slab(140, 170, 28, shades, 9, shiny=False, flat_ends=0.2)

    cream = COLOURS["cream"]
    yield "bubble", slab(160, 170, 38, cream, 10, shiny=False, flat_ends=0.28)
    yield "bubble_tail", tail("bubble", cream.lip)
    upward = tail("bubble", cream.light)
    yield "bubble_tail_up", Sprite(upward.width, upward.height,
                                   place(upward.body, upward.width, upward.height, turn=180))
    yield "hint_arrow", Sprite(64, 48, path("M32 6L58 42H6Z", "cream", EDGE))
    yield "divider", strip(48, 8, box(0, 0, 48, 8, 4, cream.lip, 0, opacity=0.6), 8)


def pills():
    counter = box(0, 0, 120, 68, 31, INK, 0) + box(4, 2, 112, 56, 26, "navy", 0)
    yield "pill_counter", Sprite(120, 68, counter, (32, 34, 32, 30))
    yield "pill_shade", Sprite(80, 60, box(0, 0, 80, 60, 26, "#4a0c00", 0, opacity=0.32), (27,) * 4)
    yield "pill_dark", Sprite(80, 60, box(0, 0, 80, 60, 28, INK, 0, opacity=0.72), (29,) * 4)
    for name in ("cream", "red", "green", "gold"):
        yield f"pill_{name}", slab(120, 80, 23, COLOURS[name], 7, shiny=False)


def ribbon(shades):
    """A band with swallow tails, 300 by 150; its text is centred 58 pixels from the top."""
    tail_end = (gradient("tail", shades.face, shades.lip)
                + path("M-144 42H-70V140H-144L-122 91Z", "tail", 6)
                + path("M-104 112L-70 140V112Z", mix(shades.lip, INK, 0.5), 6))
    band = (gradient("band", shades.light, shades.face)
            + box(-107, 4, 214, 112, 14, shades.lip, 6) + box(-104, 7, 208, 96, 11, "band", 0)
            + line("M-92 16H92", 4, WHITE, opacity=0.45))
    return strip(300, 150, place(tail_end + mirrored(tail_end) + band, 150), 100)


def bar_fill(width, fill):
    return box(0, 0, width, 28, 14, fill, 0) + line(f"M14 7H{width - 14}", 4, WHITE, opacity=0.45)


def toggle(is_on):
    knob = disc(76, COLOURS["cream"], 5, shiny=False).body
    track = box(3, 14, 154, 60, 30, COLOURS["green"].face if is_on else COLOURS["steel"].lip, 6)
    mark = line("M36 45L46 55L63 35", 8, WHITE) if is_on else circle(113, 45, 11, "none", 7, COLOURS["steel"].light)
    return Sprite(160, 90, track + line("M32 22H128", 8, opacity=0.2) + mark + place(knob, 84 if is_on else 0, 2))


def bars():
    yield "bar_track", Sprite(80, 40, box(0, 0, 80, 40, 20, INK, 0) + box(6, 6, 68, 28, 14, "#3a3f72", 0), (19,) * 4)
    for name in ("green", "gold", "blue", "red"):
        yield f"bar_fill_{name}", Sprite(64, 28, bar_fill(64, name), (14, 13, 14, 13))
        yield f"bar_long_{name}", Sprite(600, 28, bar_fill(600, name))
    yield "slider_knob", disc(64, COLOURS["gold"], 5)
    yield "toggle_on", toggle(True)
    yield "toggle_off", toggle(False)


def frames():
    """A portrait is three layers: a backdrop, the picture, and a frame with an open middle."""
    for name in ("gold", "cream", "navy"):
        shades = COLOURS[name]
        body = (box(9, 9, 116, 148, 26, "none", 18) + box(9, 15, 116, 142, 26, "none", 8, shades.lip)
                + box(9, 9, 116, 140, 26, "none", 8, name))
        yield f"frame_{name}", Sprite(134, 166, body, (40, 48, 40, 40))
    for name, shades in COLOURS.items():
        body = (radial_gradient("halo", (0, WHITE, 0.5), (1, WHITE, 0)) + box(6, 6, 122, 150, 28, name, 0)
                + circle(67, 72, 60, "halo", 0) + faded(sparkle(30, 34, 9) + sparkle(106, 52, 6), 0.7))
        yield f"backdrop_{name}", Sprite(134, 166, body, (40, 48, 40, 40))


def awning():
    """The striped canopy over the shop."""
    stripes, width = 9, 108
    outlines = [f"M{44 + index * 99.5} 8h99.5L{6 + (index + 1) * width} 96v14a54 44 0 0 1-{width} 0v-14Z"
                for index in range(stripes)]
    silhouette = "".join(outlines)
    cloth = "".join(path(data, "snow" if index % 2 else "red", 0) for index, data in enumerate(outlines))
    valance = clipped(box(0, 96, 984, 70, 0, INK, 0, opacity=0.16), path(silhouette, WHITE, 0))
    return Sprite(984, 176, place(path(silhouette, INK, 0, opacity=0.22), y=18) + merged(silhouette, INK, EDGE)
                  + cloth + valance + line("M52 20H932", 6, WHITE, opacity=0.4))


def white_shapes():
    def white(size, body, corner=0):
        return Sprite(size, size, body, (corner,) * 4 if corner else None, is_white=True)

    yield "white", white(8, box(0, 0, 8, 8, 0, WHITE, 0))
    yield "white_rounded", white(80, box(0, 0, 80, 80, 32, WHITE, 0), 34)
    yield "white_rounded_small", white(40, box(0, 0, 40, 40, 14, WHITE, 0), 16)
    yield "white_outline", white(80, box(4, 4, 72, 72, 28, "none", 8, WHITE), 34)
    yield "white_circle", white(256, circle(128, 128, 127, WHITE, 0))
    yield "white_ring", white(256, circle(128, 128, 114, "none", 26, WHITE))
    yield "white_fade", white(128, gradient("fade", (0, WHITE, 1), (1, WHITE, 0)) + box(0, 0, 128, 128, 0, "fade", 0))


def sprites():
    for family in (buttons, badges, panels, pills, bars, frames, white_shapes):
        yield from family()
    for name in ("blue", "red", "green", "gold", "purple", "steel"):
        yield f"ribbon_{name}", ribbon(COLOURS[name])
    yield "awning", awning()
