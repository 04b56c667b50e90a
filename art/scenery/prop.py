"""Props: small models that are built once, stripped of the faces that nobody can see, and then copied about."""

import functools
from math import cos, radians, sin

from kit import Model
from kit.geometry import rotation
from mathutils import Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import normal

RAY_OFFSET = 0.002
GROUND_REACH = 100


def views(pitches, yaws):
    """Directions towards a camera at each pitch and yaw."""
    return [rotation((90 - pitch, 0, yaw)) @ Vector((0, 0, 1)) for pitch in pitches for yaw in yaws]


ALL_ROUND = views((3, 25, 60), range(0, 360, 30))


def polar(radius, degrees, height=0.0):
    return Vector((radius * cos(radians(degrees)), radius * sin(radians(degrees)), height))


def _samples(corners):
    centre = sum(corners, Vector()) / 3
    middles = [(corners[i] + corners[i - 1]) / 2 for i in range(3)]
    return [centre, *(centre.lerp(point, 0.94) for point in corners + middles)]


def drop_hidden(model, directions=ALL_ROUND, ground=None):
    """Removes the triangles that are covered from every direction, by the model or by ground at a height."""
    points = [point for triangle in model.triangles() for point, _ in triangle]
    if ground is not None:
        points += [polar(GROUND_REACH, angle, ground) for angle in (0, 120, 240)]
    tree = BVHTree.FromPolygons(points, [range(i, i + 3) for i in range(0, len(points), 3)])

    def is_seen(corners):
        facing = normal(corners)
        return any(
            tree.ray_cast(point + facing * RAY_OFFSET, direction)[0] is None
            for point in _samples(corners)
            for direction in directions
            if direction.dot(facing) > 0.01
        )

    for node in model.nodes.values():
        matrix = node.matrix()
        node.triangles[:] = [each for each in node.triangles if is_seen([matrix @ point for point, _ in each])]
    return model


def part(draw):
    """Turns `draw(model, ...)` into a function of the other arguments that returns the model, built once."""

    @functools.cache
    @functools.wraps(draw)
    def build(*arguments, **options):
        model = Model(draw.__name__)
        draw(model, *arguments, **options)
        return model

    return build


def prop(draw):
    """A `part` that stands on the ground at the origin and is seen only from above it."""

    @part
    @functools.wraps(draw)
    def pruned(model, *arguments, **options):
        draw(model, *arguments, **options)
        drop_hidden(model, ground=-0.001)

    return pruned
