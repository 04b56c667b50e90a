"""The country round a row of towers, which runs along x through the origin.

The camera circles each tower, so things are taller the farther they are from the row: none gets in its way.
"""

from math import cos, degrees, pi, radians, sin, tan

from kit import Model, geometry, mix, ramp
from mathutils import Vector
from scenery import landforms
from scenery.prop import drop_hidden, part, polar, views

from plan import MOST_TOWERS, PLAIN_LEVEL, TOWERS_PERIOD

HALF_ROW = TOWERS_PERIOD * (MOST_TOWERS - 1) / 2
PLAIN_RINGS = (52, 43, 35, 28, 22, 17, 13, 9.5, 6.2, 0)
PLAIN_SEGMENTS = 24  # Round half of the plain.
# The raid's camera at its farthest and lowest: aimed at the first tower's lowest floor from 44 away, 11 degrees down,
# with a view 24.6 degrees high. Things between it and the tower must keep under the foot of its view.
CAMERA_AIM, CAMERA_DISTANCE, CAMERA_PITCH, CAMERA_VIEW = 1.5, 44, 11, 24.6
# How far a thing may rise into the foot of the view, as a tip of a roof or a tree.
PEEKING = 0.8


def round_the_row(distance, share, height=0.0):
    """The place `share` of the way round the row at a distance from it, and the turn that faces the row."""
    straight, bend = 2 * HALF_ROW, pi * distance
    half, along = divmod(share % 1 * 2 * (straight + bend), straight + bend)
    if along < straight:
        place, turn = Vector((HALF_ROW - along, distance, height)), 0
    else:
        turn = degrees((along - straight) / distance)
        place = polar(distance, 90 + turn, height) - Vector((HALF_ROW, 0, 0))
    return (Vector((-place.x, -place.y, height)), turn + 180) if half else (place, turn)


def _distance_from_row(point):
    return Vector((max(0.0, abs(point.x) - HALF_ROW), point.y)).length


@part
def _half_plain(model, theme):
    uniform = model.random.uniform
    bend_steps = PLAIN_SEGMENTS // 2
    points = []
    for distance in PLAIN_RINGS:
        ring = [Vector((HALF_ROW * (1 - 2 * step / bend_steps), distance, 0)) for step in range(bend_steps)]
        ring += [
            polar(distance, 90 + 180 * step / bend_steps) - Vector((HALF_ROW, 0, 0)) for step in range(bend_steps + 1)
        ]
        if 7 < distance < PLAIN_RINGS[0]:
            for point in ring[1:-1]:
                point += Vector((uniform(-1, 1), uniform(-1, 1), 0))
        points += ring
    row = PLAIN_SEGMENTS + 1
    corners = [ring * row + step for ring in range(len(PLAIN_RINGS) - 1) for step in range(PLAIN_SEGMENTS)]
    faces = [face for i in corners for face in ((i, i + 1, i + row + 1), (i, i + row + 1, i + row))]
    faces = [face for face in faces if len({points[i][:] for i in face}) == 3]
    stops = list(zip((6.2, 11, 24), theme.plain))
    model.mesh(points, faces, lambda point: ramp(stops, _distance_from_row(point)), glow=theme.plain_glow, jitter=0.03)
    for _ in range(230):
        place, _ = round_the_row(uniform(0.5, 34), uniform(0, 0.5), 0.006)
        length = uniform(0.2, 0.5)
        model.mesh(
            geometry.ring(1, 0, 4, 0),
            [range(4)],
            mix(theme.fleck, theme.plain[1], uniform(0, 0.4)),
            place,
            uniform(0, 180),
            (length, length * 0.6, 1),
            glow=max(0.5, theme.plain_glow),
        )


@part
def _cloud(model, theme, seed):
    model.include(landforms.cloud(theme.clouds, 0.85, seed))
    drop_hidden(model, views((0, 12), (-45, -20, 0, 20, 45)))


def clear_of_view(height):
    """How far from the row a thing of that height must stand to stay under the raid's camera whichever way it looks."""
    eye_height = CAMERA_AIM - PLAIN_LEVEL + CAMERA_DISTANCE * sin(radians(CAMERA_PITCH))
    eye_distance = CAMERA_DISTANCE * cos(radians(CAMERA_PITCH))
    fall = tan(radians(CAMERA_PITCH + CAMERA_VIEW / 2))
    return eye_distance - (eye_height - max(0.0, height - PEEKING)) / fall


def _scatter(model, name, choices, count, distances, sizes, heights=(0, 0), clear=False):
    """Spreads nodes evenly round the row, each facing it more or less; if `clear`, none comes into the camera's view."""
    uniform = model.random.uniform
    for index in range(count):
        depth = index * 0.618 % 1
        distance = distances[0] + (distances[1] - distances[0]) * depth
        share, height = (index + uniform(-0.25, 0.25)) / count, uniform(*heights)
        swing, size = uniform(-20, 20), uniform(*sizes)
        choice = choices[index % len(choices)]
        if clear:
            distance = max(distance, clear_of_view(choice.bounds()[1].z * size))
        place, turn = round_the_row(distance, share, height)
        model.instance(f"{name}{index}", choice, place, turn + swing, size)


def backdrop(theme):
    model = Model(f"{theme.name}_backdrop")
    with model.node("Land", (0, 0, PLAIN_LEVEL)):
        for half in range(2):
            model.instance(f"Plain{half}", _half_plain(theme), turn=180 * half)
        _scatter(model, "Near", theme.near, 110, (7.5, 20), (1.0, 1.5))
        _scatter(model, "Middle", theme.middle, 52, (24, 36), (1.55, 1.95), clear=True)
        _scatter(model, "Far", theme.far, theme.far_count, (44, 50), (0.8, 1.25))
    with model.node("Clouds"):
        _scatter(model, "Cloud", [_cloud(theme, seed) for seed in range(2)], 64, (58, 66), (2.2, 3.6), (0, 10))
    model.clip("Idle", 16).move("Clouds", {0: (-0.7, -0.4, 0), 8: (0.7, 0.4, 0), 16: (-0.7, -0.4, 0)})
    return model
