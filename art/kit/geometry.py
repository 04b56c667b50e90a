"""Transforms, and the bare points and faces of the primitives. Faces wind anticlockwise seen from outside."""

import functools
from math import cos, radians, sin, tau

import bmesh
from mathutils import Euler, Matrix, Vector
from mathutils.geometry import normal, tessellate_polygon


def as_size(size):
    """One number stands for all three axes."""
    return Vector(size) if hasattr(size, "__len__") else Vector((size, size, size))


def as_angles(turn):
    """Degrees about x, y and z; one number is a turn about z."""
    return Vector(turn) if hasattr(turn, "__len__") else Vector((0, 0, turn))


def rotation(turn):
    return Euler([radians(angle) for angle in as_angles(turn)]).to_quaternion()


def transform(at=(0, 0, 0), turn=0, scale=1):
    return Matrix.LocRotScale(Vector(at), rotation(turn), as_size(scale))


def triangulate(face, points):
    """Index triples that cover a face, which may be concave, and keep its winding."""
    if len(face) == 3:
        return [tuple(face)]
    corners = [points[index] for index in face]
    facing = normal(corners)
    triangles = []
    for triangle in tessellate_polygon([corners]):
        flipped = normal([corners[i] for i in triangle]).dot(facing) < 0
        triangles.append(tuple(face[i] for i in (triangle[::-1] if flipped else triangle)))
    return triangles


def _unpack(mesh):
    mesh.verts.index_update()
    points = [vertex.co.copy() for vertex in mesh.verts]
    faces = [[vertex.index for vertex in face.verts] for face in mesh.faces]
    mesh.free()
    return points, faces


@functools.cache
def box(size, bevel, segments):
    mesh = bmesh.new()
    bmesh.ops.create_cube(mesh, size=1, matrix=Matrix.Diagonal((*size, 1)))
    if bevel:
        offset = min(bevel, min(size) * 0.45)
        bmesh.ops.bevel(mesh, geom=mesh.edges[:], offset=offset, segments=segments, profile=0.5, affect="EDGES")
    return _unpack(mesh)


@functools.cache
def icosphere(detail):
    mesh = bmesh.new()
    bmesh.ops.create_icosphere(mesh, subdivisions=detail, radius=1)
    return _unpack(mesh)


def ring(radius, height, sides, phase=0.5):
    """Points round the z axis, or the one point on it when the radius is zero."""
    if radius == 0:
        return [Vector((0, 0, height))]
    angles = (tau * (side + phase) / sides for side in range(sides))
    return [Vector((radius * cos(angle), radius * sin(angle), height)) for angle in angles]


def loft(rings, caps=True):
    """Skins anticlockwise rings of equal length, from bottom to top; a ring of one point is a tip."""
    points, loops = [], []
    sides = max(len(each) for each in rings)
    for each in rings:
        loops.append([len(points) + side % len(each) for side in range(sides)])
        points += each
    faces = [
        [lower[side - 1], lower[side], upper[side], upper[side - 1]]
        for lower, upper in zip(loops, loops[1:])
        for side in range(sides)
    ]
    if caps:
        faces += [loops[0][::-1], loops[-1]]
    faces = [list(dict.fromkeys(face)) for face in faces]
    return points, [face for face in faces if len(face) >= 3]


def anticlockwise(outline):
    outline = list(outline)
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def tube(path, radii, sides):
    path = [Vector(point) for point in path]
    heading, frame, rings = Vector((0, 0, 1)), Matrix.Identity(3), []
    for i, (centre, radius) in enumerate(zip(path, radii)):
        onward = path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]
        frame = heading.rotation_difference(onward).to_matrix() @ frame
        heading = onward
        rings.append([centre + frame @ point for point in ring(radius, 0, sides)])
    return loft(rings)
