"""Bakes the sprite groups ui, icons and effects, their manifests and the window icon.

With --sheets DIR it also writes a contact sheet of each group there.
"""

import argparse
import io
import json
import subprocess
from itertools import chain
from pathlib import Path

import numpy
from PIL import Image, ImageDraw

import effects
import emblems
import icons
import surfaces

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def bleed(pixels):
    """Spreads colour into the clear pixels beside it, so that filtering straight alpha leaves no dark fringe."""
    coloured = pixels[..., 3] > 0
    for shift, axis in [(1, 0), (-1, 0), (1, 1), (-1, 1)] * 3:
        reached = numpy.roll(coloured, shift, axis) & ~coloured
        pixels[reached, :3] = numpy.roll(pixels, shift, axis)[reached, :3]
        coloured |= reached


def render(sprite):
    png = subprocess.run(["rsvg-convert"], input=sprite.document().encode(), stdout=subprocess.PIPE, check=True).stdout
    pixels = numpy.array(Image.open(io.BytesIO(png)).convert("RGBA"))
    if sprite.is_white:
        pixels[..., :3] = 255
    else:
        bleed(pixels)
    return Image.fromarray(pixels)


def bake_group(group, sprites):
    folder = ASSETS / "sprites" / group
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.png"):
        stale.unlink()
    images, entries = {}, []
    for name, sprite in sorted(sprites, key=lambda named: named[0]):
        images[name] = render(sprite)
        images[name].save(folder / f"{name}.png", optimize=True)
        entry = {"width": sprite.width, "height": sprite.height}
        if sprite.border:
            entry["border"] = sprite.border
        entries.append(f'  "{name}": {json.dumps(entry)}')
    folder.with_suffix(".json").write_text("{\n" + ",\n".join(entries) + "\n}\n")
    return images


def contact_sheet(images, width=2000, gap=14):
    places, x, y, row_height = [], gap, gap, 0
    for name, image in sorted(images.items(), key=lambda named: named[1].height):
        cell_width = max(image.width, 6 * len(name))
        if x + cell_width > width:
            x, y = gap, y + row_height + 2 * gap
        places.append((name, image, x, y))
        x, row_height = x + cell_width + gap, image.height
    sheet = Image.new("RGBA", (width, y + row_height + 2 * gap), "#4fa4e8")
    for name, image, x, y in places:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 2), name, fill="black")
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sheets", type=Path, metavar="DIR")
    sheets = parser.parse_args().sheets
    groups = {"ui": chain(surfaces.sprites(), emblems.sprites()), "icons": icons.sprites(),
              "effects": effects.sprites()}
    for group, sprites in groups.items():
        images = bake_group(group, sprites)
        if sheets:
            sheets.mkdir(parents=True, exist_ok=True)
            contact_sheet(images).save(sheets / f"{group}.png")
    render(emblems.window_icon()).save(ASSETS / "icon.png", optimize=True)


if __name__ == "__main__":
    main()
