"""Soft shade in corners, painted into the vertices because the game draws no shadows."""

from math import cos, pi, sin, sqrt

from mathutils import Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import normal

from .colour import mix

RAY_COUNT = 24
GOLDEN_ANGLE = pi * (3 - sqrt(5))
RAY_OFFSET = 0.004


def _hemisphere():
    for ray in range(RAY_COUNT):
        spread, angle = sqrt((ray + 0.5) / RAY_COUNT), ray * GOLDEN_ANGLE
        yield Vector((spread * cos(angle), spread * sin(angle), sqrt(1 - spread * spread)))


def bake_occlusion(model, reach=0.4, strength=0.6, tint="5a4a80"):
    """Tints each vertex by how much of its sky the model hides within `reach`; what glows is tinted less.

    Shade is only as fine as the mesh: a large face takes the shade of its corners.
    """
    points = [point for triangle in model.triangles() for point, _ in triangle]
    tree = BVHTree.FromPolygons(points, [range(i, i + 3) for i in range(0, len(points), 3)])
    rays = list(_hemisphere())

    def hidden_share(point, facing):
        towards = facing.to_track_quat("Z", "Y")
        start = point + facing * RAY_OFFSET
        return sum(tree.ray_cast(start, towards @ ray, reach)[0] is not None for ray in rays) / RAY_COUNT

    for node in model.nodes.values():
        matrix = node.matrix()
        facings = {}
        for triangle in node.triangles:
            facing = normal([matrix @ point for point, _ in triangle])
            for point, _ in triangle:
                facings[point[:]] = facings.get(point[:], Vector()) + facing
        hidden = {key: hidden_share(matrix @ Vector(key), facing.normalized()) for key, facing in facings.items()}
        for triangle in node.triangles:
            for corner, (point, (*colour, alpha)) in enumerate(triangle):
                tinted = Vector(colour) * mix("ffffff", tint, hidden[point[:]] * strength * alpha)
                triangle[corner] = (point, (*tinted, alpha))
