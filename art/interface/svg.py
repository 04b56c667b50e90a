"""A small vocabulary for drawing in SVG. Every function returns markup, and markup is joined with +."""

import math
import zlib
from dataclasses import dataclass
from typing import Optional

from palette import COLOURS, INK, MATERIALS, WHITE

OUTLINE = 3.5


@dataclass
class Sprite:
    """A picture to bake. `border` is (left, bottom, right, top) for a nine-slice."""

    width: int
    height: int
    body: str
    border: Optional[tuple] = None
    is_white: bool = False

    def document(self):
        gradients = "".join(gradient(name, shades.light, shades.face)
                            for name, shades in {**COLOURS, **MATERIALS}.items())
        return element("svg", gradients + self.body, xmlns="http://www.w3.org/2000/svg", width=self.width,
                       height=self.height, stroke_linejoin="round", stroke_linecap="round")


def centred(size, body, grid=64, **options):
    """A square sprite of a drawing that spans `grid` units about the origin."""
    return Sprite(size, size, place(body, size / 2, size / 2, size / grid), **options)


def element(tag, content="", **attributes):
    written = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{tag} {written}>{content}</{tag}>"


def unique_id(markup):
    return f"id{zlib.crc32(markup.encode()):x}"


def stops(colours):
    """Evenly spaced colours, or (offset, colour, opacity) triples."""
    triples = [(index / (len(colours) - 1), colour, 1) if isinstance(colour, str) else colour
               for index, colour in enumerate(colours)]
    return "".join(element("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in triples)


def gradient(name, *colours):
    return element("linearGradient", stops(colours), id=name, x2=0, y2=1)


def radial_gradient(name, *colours):
    return element("radialGradient", stops(colours), id=name)


def paint(fill):
    """A fill is a plain colour, "none", or the name of a gradient; every palette colour and material has one."""
    return fill if fill.startswith("#") or fill == "none" else f"url(#{fill})"


def shape(tag, fill, outline, ink, **attributes):
    return element(tag, fill=paint(fill), stroke=paint(ink), stroke_width=outline, **attributes)


def path(data, fill, outline=OUTLINE, ink=INK, **attributes):
    return shape("path", fill, outline, ink, d=data, **attributes)


def line(data, width, colour=INK, **attributes):
    return path(data, "none", width, colour, **attributes)


def circle(x, y, radius, fill, outline=OUTLINE, ink=INK, **attributes):
    return shape("circle", fill, outline, ink, cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, outline=OUTLINE, ink=INK, **attributes):
    return shape("ellipse", fill, outline, ink, cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def box(left, top, width, height, radius, fill, outline=OUTLINE, ink=INK, **attributes):
    radius = min(radius, width / 2, height / 2)
    return shape("rect", fill, outline, ink, x=left, y=top, width=width, height=height, rx=radius, **attributes)


def tube(data, width, colour=WHITE, outline=OUTLINE):
    """A thick line with an ink outline."""
    return line(data, width + 2 * outline) + line(data, width, colour)


def merged(data, fill, outline=OUTLINE, ink=INK):
    """Overlapping subpaths of one winding, outlined as a single silhouette."""
    return path(data, ink, 2 * outline, ink) + path(data, fill, 0)


def place(body, x=0, y=0, scale=1, turn=0):
    return element("g", body, transform=f"translate({x} {y}) scale({scale}) rotate({turn})")


def stretched(body, across, down):
    return element("g", body, transform=f"scale({across} {down})")


def mirrored(body):
    return stretched(body, -1, 1)


def with_mirror_image(body):
    return body + mirrored(body)


def faded(body, opacity):
    return element("g", body, opacity=opacity)


def clipped(body, window):
    name = unique_id(window)
    return element("clipPath", window, id=name) + element("g", body, clip_path=f"url(#{name})")


def blurred(body, radius):
    name = unique_id(str(radius))
    blur = element("feGaussianBlur", stdDeviation=radius)
    return (element("filter", blur, id=name, x=-1, y=-1, width=3, height=3)
            + element("g", body, filter=f"url(#{name})"))


def polar(radius, degrees):
    """The point at that angle, clockwise from straight up."""
    return round(radius * math.sin(math.radians(degrees)), 2), round(-radius * math.cos(math.radians(degrees)), 2)


def polygon(points):
    return "M" + "L".join(f"{x} {y}" for x, y in points) + "Z"


def star_outline(points, outer, inner):
    return polygon(polar(inner if index % 2 else outer, index * 180 / points) for index in range(2 * points))


def disc_outline(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 1 {2 * radius} 0a{radius} {radius} 0 1 1 {-2 * radius} 0Z"


def sparkle(x, y, size, fill=WHITE):
    return place(path("M0-10Q1.6-1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6-10 0Q-1.6-1.6 0-10Z", fill, 0), x, y, size / 10)


def glint(x, y, size):
    return place(ellipse(0, 0, size, size / 2, WHITE, 0, opacity=0.75), x, y, turn=-38)
