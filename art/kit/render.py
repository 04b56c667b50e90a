"""Draws models as the game does: flat faces, ambient light and sun, haze, no back faces and no shadows."""

import os
import sys
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass
from math import radians, sin
from typing import Optional

import bpy
import numpy
from mathutils import Vector
from PIL import Image

from . import palette
from .colour import rgb
from .geometry import rotation, transform
from .model import Model

SUN_STRENGTH = 0.8


@dataclass(frozen=True)
class Light:
    """A scene's lighting; angles are degrees, and the haze thickens between two distances from the camera."""

    sun_elevation: float
    sun_azimuth: float
    sky: str
    ground: str
    haze: str
    haze_range: tuple
    haze_strength: float


RAID_LIGHT = Light(30, -22, "c2d2f5", "a596b0", "c4ebf7", (43, 92), 0.8)
MAP_LIGHT = Light(44, -42, "b0c0e8", "b8a4b4", "8fd4f0", (52, 75), 0.5)


@dataclass(frozen=True)
class Camera:
    """Looks at a target, from -y when the yaw is zero. The defaults are the raid's; the map's are 50, 50, 0, 25."""

    target: tuple = (0, 0, 0)
    distance: float = 40
    pitch: float = 11
    yaw: float = 14
    field_of_view: float = 24.6

    @staticmethod
    def framing(model, pitch=11, yaw=14, field_of_view=20, margin=1.0):
        """A camera that has the whole model in a square picture."""
        low, high = model.bounds()
        distance = margin * (high - low).length / 2 / sin(radians(field_of_view / 2))
        return Camera(tuple((low + high) / 2), distance, pitch, yaw, field_of_view)

    def position(self):
        return Vector(self.target) + _towards(self.pitch, self.yaw) * self.distance


@dataclass(frozen=True)
class Placed:
    """A model somewhere in a picture, at rest or at a moment of one of its clips."""

    model: Model
    at: tuple = (0, 0, 0)
    turn: object = 0
    scale: float = 1
    clip: Optional[str] = None
    time: float = 0.0


def _towards(elevation, azimuth):
    return rotation((90 - elevation, 0, azimuth)) @ Vector((0, 0, 1))


def _lit_corners(placements, camera, light):
    """The positions and final colours of the corners of every triangle that faces the camera."""
    rows = []
    for placed in placements:
        matrix = transform(placed.at, placed.turn, placed.scale)
        for triangle in placed.model.triangles(placed.clip, placed.time):
            rows.append([(*(matrix @ point), *colour) for point, colour in triangle])
    corners = numpy.array(rows)
    corners[..., :3] -= camera.position()
    normals = numpy.cross(corners[:, 1, :3] - corners[:, 0, :3], corners[:, 2, :3] - corners[:, 0, :3])
    seen = (normals * corners[:, 0, :3]).sum(axis=1) < 0
    normals = normals[seen] / numpy.linalg.norm(normals[seen], axis=1, keepdims=True)
    points, albedo, lit_share = numpy.split(corners[seen], [3, 6], axis=2)

    skyward = normals[:, 2:] / 2 + 0.5
    sunward = (normals @ numpy.array(_towards(light.sun_elevation, light.sun_azimuth))).clip(0)[:, None]
    sky, ground, sun, haze = (numpy.array(rgb(each)) for each in (light.sky, light.ground, palette.SUN, light.haze))
    lighting = skyward * sky + (1 - skyward) * ground + sunward * sun * SUN_STRENGTH
    colours = albedo * (lit_share * lighting[:, None] + 1 - lit_share)
    hazy = numpy.interp(numpy.linalg.norm(points, axis=2, keepdims=True), light.haze_range, (0, light.haze_strength))
    return points.reshape(-1, 3), (colours * (1 - hazy) + haze * hazy).reshape(-1, 3)


def _unlit_mesh(points, colours):
    mesh = bpy.data.meshes.new("Picture")
    mesh.from_pydata(points.tolist(), [], numpy.arange(len(points)).reshape(-1, 3).tolist())
    opaque = numpy.pad(colours, ((0, 0), (0, 1)), constant_values=1)
    mesh.color_attributes.new("Colour", "FLOAT_COLOR", "POINT").data.foreach_set("color", opaque.ravel())
    material = bpy.data.materials.new("Unlit")
    material.use_nodes = True
    material.cycles.sample_as_light = False
    tree = material.node_tree
    colour = tree.nodes.new("ShaderNodeVertexColor")
    colour.layer_name = "Colour"
    tree.links.new(colour.outputs["Color"], tree.nodes["Material Output"].inputs["Surface"])
    mesh.materials.append(material)
    return mesh


def _stage(mesh, camera, size, samples):
    """Fills the scene with the mesh, which is already placed relative to the camera."""
    scene = bpy.context.scene
    lens = bpy.data.cameras.new("Camera")
    lens.sensor_fit, lens.angle_y, lens.clip_end = "VERTICAL", radians(camera.field_of_view), 1000
    scene.camera = bpy.data.objects.new("Camera", lens)
    scene.camera.rotation_euler = rotation((90 - camera.pitch, 0, camera.yaw)).to_euler()
    scene.collection.objects.link(scene.camera)
    scene.collection.objects.link(bpy.data.objects.new("Picture", mesh))
    scene.render.engine = "CYCLES"
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.film_transparent = True
    scene.render.dither_intensity = 0
    scene.view_settings.view_transform = "Standard"
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.filter_width = samples, 0, 1.2
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    return scene


@contextmanager
def _silenced():
    """Blender reports every sample on the standard output and has no setting against it."""
    sys.stdout.flush()
    original = os.dup(1)
    with open(os.devnull, "w") as nowhere:
        os.dup2(nowhere.fileno(), 1)
    try:
        yield
    finally:
        os.dup2(original, 1)
        os.close(original)


def render(subjects, camera=None, size=(256, 256), light=RAID_LIGHT, background=None, samples=6):
    """A Pillow RGBA picture of a Model, a Placed or a list of them; by default the first is framed."""
    subjects = subjects if isinstance(subjects, list) else [subjects]
    placements = [each if isinstance(each, Placed) else Placed(each) for each in subjects]
    camera = camera or Camera.framing(placements[0].model)
    bpy.data.batch_remove([*bpy.data.objects, *bpy.data.meshes, *bpy.data.materials, *bpy.data.cameras])
    scene = _stage(_unlit_mesh(*_lit_corners(placements, camera, light)), camera, size, samples)
    with tempfile.TemporaryDirectory() as folder, _silenced():
        scene.render.filepath = os.path.join(folder, "picture.png")
        bpy.ops.render.render(write_still=True)
        picture = Image.open(scene.render.filepath).convert("RGBA")
    return Image.alpha_composite(Image.new("RGBA", size, f"#{background}"), picture) if background else picture
