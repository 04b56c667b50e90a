"""The modelling kit that every 3D group builds on. It runs inside Blender; art/README.md shows how to use it."""

from . import palette
from .colour import gradient, mix, ramp, rgb, shade
from .gltf import export_glb
from .model import Model
from .occlusion import bake_occlusion
from .paths import ASSETS, PREVIEWS
from .pictures import contact_sheet, save_sprites
from .render import MAP_LIGHT, RAID_LIGHT, Camera, Light, Placed, render

__all__ = [
    "ASSETS", "MAP_LIGHT", "PREVIEWS", "RAID_LIGHT", "Camera", "Light", "Model", "Placed", "bake_occlusion",
    "contact_sheet", "export_glb", "gradient", "mix", "palette", "ramp", "render", "rgb", "save_sprites", "shade",
]
