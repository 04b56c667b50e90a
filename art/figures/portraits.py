"""Icons and portraits: the models photographed, with the interface's ink outline round them."""

from math import radians, tan

from PIL import Image, ImageFilter

from kit import Camera, Light, render
from kit.palette import INK

ICON_SIZE = 256
PORTRAIT_SIZE = 512
FIELD_OF_VIEW = 14
STUDIO = Light(32, -30, "ccd8f5", "b4a4b8", "ffffff", (100, 200), 0)


def _outlined(picture):
    reach = picture.getchannel("A").filter(ImageFilter.GaussianBlur(picture.width / 100))
    ink = Image.new("RGBA", picture.size, f"#{INK}")
    ink.putalpha(reach.point(lambda alpha: max(0, min(255, (alpha - 22) * picture.width // 22))))
    return Image.alpha_composite(ink, picture)


def _filled(model, camera, size, standing):
    """A square picture that the model fills: centred, or standing on the lower edge."""
    large = render(model, camera, (size * 3,) * 2, STUDIO, samples=2)
    left, top, right, bottom = large.getchannel("A").getbbox()
    side = round(max(right - left, bottom - top) * 1.07)
    left, top = (left + right - side) // 2, bottom - side if standing else (top + bottom - side) // 2
    return _outlined(large.crop((left, top, left + side, top + side)).resize((size, size), Image.BOX))


def whole_figure(model):
    return _filled(model, Camera.framing(model, 12, 12, FIELD_OF_VIEW, margin=1.1), ICON_SIZE, standing=False)


def bust(model, size):
    """Head and shoulders, cut off at the belt by the picture's lower edge."""
    belt, span = 0.27, 1.6
    distance = span / 2 / tan(radians(FIELD_OF_VIEW / 2))
    return _filled(model, Camera((0, 0, belt + span / 2), distance, 5, -6, FIELD_OF_VIEW), size, standing=True)
