"""Saves rendered pictures: as the game's sprites, and as contact sheets to look over."""

import json
from math import ceil

from PIL import Image, ImageDraw

from . import palette
from .paths import ASSETS, PREVIEWS

CAPTION_HEIGHT = 14


def save_sprites(group, pictures):
    """Writes {name: picture} as the whole of assets/sprites/<group>/, with its manifest."""
    folder = ASSETS / "sprites" / group
    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        picture.save(folder / f"{name}.png", optimize=True)
    manifest = {name: {"width": picture.width, "height": picture.height} for name, picture in pictures.items()}
    folder.with_suffix(".json").write_text(json.dumps(manifest, indent=2, sort_keys=True) + "\n")


def contact_sheet(name, pictures, columns=6, background=palette.SKY_MIDDLE):
    """Lays {caption: picture} out in build/art/<name>.png."""
    width = max(picture.width for picture in pictures.values())
    height = max(picture.height for picture in pictures.values()) + CAPTION_HEIGHT
    columns = min(columns, len(pictures))
    sheet = Image.new("RGBA", (width * columns, height * ceil(len(pictures) / columns)), f"#{background}")
    pen = ImageDraw.Draw(sheet)
    for index, (caption, picture) in enumerate(pictures.items()):
        left, top = index % columns * width, index // columns * height
        sheet.alpha_composite(picture, (left, top + CAPTION_HEIGHT))
        pen.text((left + 4, top + 2), caption, fill=f"#{palette.INK}")
    path = PREVIEWS / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.convert("RGB").save(path)
    print(f"  contact sheet: {path}")
    return path
