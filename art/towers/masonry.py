"""Stonework with no faces on its hidden side."""

from kit import gradient, shade
from mathutils import Vector


def courses(length, height, rows, stone_length):
    """(left, right, bottom, top) of each stone in a running bond that is centred on x = 0."""
    count = max(1, round(length / stone_length))
    for row in range(rows):
        joints = [(joint - 0.5 * (row % 2)) / count for joint in range(1, count + row % 2)]
        edges = [(share - 0.5) * length for share in (0, *joints, 1)]
        for left, right in zip(edges, edges[1:]):
            yield left, right, height * row / rows, height * (row + 1) / rows


def boss(model, bounds, depth, paint, bevel=0.05, **options):
    """A bevelled block that stands out from the plane y = 0 towards -y."""
    left, right, bottom, top = bounds
    points = [
        (x, y, z)
        for inset, y in ((0, 0), (bevel, -depth))
        for x, z in (
            (left + inset, bottom + inset),
            (right - inset, bottom + inset),
            (right - inset, top - inset),
            (left + inset, top - inset),
        )
    ]
    faces = [(4, 5, 6, 7)] + [(i, (i + 1) % 4, 4 + (i + 1) % 4, 4 + i) for i in range(4)]
    model.mesh(points, faces, paint, **options)


def stone_paint(model, stone):
    """One stone's own version of a (dark, light) pair."""
    brightness = model.random.uniform(0.88, 1.06)
    return gradient(*(shade(colour, brightness) for colour in stone))


def painted_bricks(model, length, height, light):
    """A flat wall with drawn joints, coloured by `light`, a function of the point."""
    joint = 0.022
    for left, right, bottom, top in courses(length, height, 6, 0.56):
        brightness = model.random.uniform(0.88, 1.07)
        points = [
            Vector((x, 0, z))
            for x, z in (
                (left, bottom + joint),
                (right - joint, bottom + joint),
                (right - joint, top),
                (left, top),
                (left, bottom),
                (right, bottom),
                (right, top),
            )
        ]
        model.mesh(points, [(0, 1, 2, 3)], lambda point: light(point) * brightness)
        model.mesh(points, [(4, 5, 1, 0), (5, 6, 2, 1)], lambda point: light(point) * 0.66)
