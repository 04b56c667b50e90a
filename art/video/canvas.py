"""A frame of the video, and the easing that moves things across it."""

from functools import cache

from kit.paths import ASSETS
from PIL import Image, ImageDraw, ImageFont

# Theora codes blocks of 16 pixels.
WIDTH, HEIGHT = SIZE = 480, 272
INK = "#2b2140"


def progress(time, start, length):
    return min(max((time - start) / length, 0), 1)


def smooth(share):
    return share * share * (3 - 2 * share)


def overshoot(share):
    return 1 + 2.7 * (share - 1) ** 3 + 1.7 * (share - 1) ** 2


@cache
def sprite(name):
    return Image.open(ASSETS / "sprites" / f"{name}.png").convert("RGBA")


@cache
def badge(text, colour):
    picture = Image.new("RGBA", (112, 94))
    picture.alpha_composite(sprite(f"ui/badge_{colour}").resize((112, 84)))
    picture.alpha_composite(sprite(f"ui/badge_tail_{colour}"), (38, 67))
    font = ImageFont.truetype(str(ASSETS / "fonts/latin.ttf"), 52)
    ImageDraw.Draw(picture).text((56, 35), text, "white", font, anchor="mm", stroke_width=5, stroke_fill=INK)
    return picture


def sky():
    return sprite("ui/curtain").crop((0, 60, 16, 620)).resize(SIZE)


def stamp(frame, picture, x, y, width, turn=0, opacity=1):
    """Draws the picture centred on a point, scaled to a width."""
    if width < 2 or opacity <= 0:
        return
    scaled = picture.resize((round(width), max(round(width * picture.height / picture.width), 1)), Image.LANCZOS)
    scaled = scaled.rotate(turn, Image.BICUBIC, expand=True)
    scaled.putalpha(scaled.getchannel("A").point(lambda alpha: round(alpha * opacity)))
    layer = Image.new("RGBA", frame.size)
    layer.paste(scaled, (round(x - scaled.width / 2), round(y - scaled.height / 2)))
    frame.alpha_composite(layer)
