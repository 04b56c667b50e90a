"""A model with a face: flat features are stuck onto whatever has been built so far."""

from math import cos, sin, tau

from mathutils import Vector
from mathutils.bvhtree import BVHTree

from kit import Model
from kit.geometry import anticlockwise
from kit.palette import INK, WHITE

# Figures light themselves a little, to stand out from the shaded rooms.
FIGURE_GLOW = 0.2
STICKER_GAP = 0.004
BLUSH = "ff9585"
MOUTH = "7a2438"


def oval(x, z, half_width, half_height=None, sides=10):
    angles = (tau * side / sides for side in range(sides))
    return [(x + half_width * sin(angle), z + (half_height or half_width) * cos(angle)) for angle in angles]


def star(x, z, radius, tips=5, waist=0.5):
    """An outline with one tip up."""
    reaches = enumerate([radius, radius * waist] * tips)
    return [(x + reach * sin(i * tau / tips / 2), z + reach * cos(i * tau / tips / 2)) for i, reach in reaches]


def rectangle(x, z, half_width, half_height):
    return [(x + across * half_width, z + up * half_height) for across, up in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


class Figure(Model):
    """Stickers are thrown along +y, so stick a face on before adding anything that stands in front of it."""

    def __init__(self, name):
        super().__init__(name, glow=FIGURE_GLOW)

    def _surface(self):
        """A function from (x, z) to the y of the foremost surface there, in the current frame."""
        to_frame = (self._current_node().matrix() @ self._frame).inverted()
        points = [to_frame @ point for triangle in self.triangles() for point, _ in triangle]
        tree = BVHTree.FromPolygons(points, [range(i, i + 3) for i in range(0, len(points), 3)])

        def depth(x, z):
            hit = tree.ray_cast(Vector((x, -5, z)), Vector((0, 1, 0)))[0]
            if hit is None:
                raise ValueError(f"a sticker of {self.name} misses it at x={x:.2f}, z={z:.2f}")
            return hit.y

        return depth

    def _stick_faces(self, spots, faces, paint, glow):
        depth = self._surface()
        points = [Vector((x, depth(x, z), z)) for x, z in spots]
        # Ridges of the surface would poke through between the corners: lift the sticker clear of them.
        shares = (0.2, 0.4, 0.6, 0.8, 1)
        between = [
            points[face[0]].lerp(points[face[1]], along).lerp(points[face[-1]], across)
            for face in faces
            for along in shares
            for across in (0, *shares)
        ]
        lift = max(0, *(point.y - depth(point.x, point.z) for point in between)) + STICKER_GAP
        self.mesh(points, faces, paint, at=(0, -lift, 0), glow=glow)

    def behind(self):
        """`with` block whose stickers go on the back. It is the figure turned half round, so x runs the other way."""
        return self.at(turn=180)

    def beside(self, side=1):
        """`with` block whose stickers go on the side at +x (at -x for -1); there x runs towards the back for +1."""
        return self.at(turn=90 * side)

    def stick(self, outline, paint, glow=0.5):
        """A patch with an outline of (x, z) pairs that can all be seen from its middle."""
        outline = anticlockwise(outline)
        count = len(outline)
        middle = [sum(axis) / count for axis in zip(*outline)]
        self._stick_faces([*outline, middle], [(i, (i + 1) % count, count) for i in range(count)], paint, glow)

    def stroke(self, path, width, paint=INK, glow=0.5):
        """A drawn line through (x, z) pairs."""
        path = [Vector(spot) for spot in path]
        spots = []
        for i, spot in enumerate(path):
            onward = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
            left = Vector((-onward.y, onward.x)) * width / 2
            spots += [spot + left, spot - left]
        self._stick_faces(spots, [(i, i + 1, i + 3, i + 2) for i in range(0, len(spots) - 2, 2)], paint, glow)

    def glaring_eyes(self, x, z, size, white=WHITE, brow=INK, slant=0.45):
        """A monster's eyes, cut off by frowning brows and looking towards the hero."""

        def under_brow(outline):
            return [(across, min(up, z + size * 0.62 + (across - x) * slant)) for across, up in outline]

        for side in self.both_sides():
            pupil = x - size * (0.12 + 0.14 * side)
            self.stick(under_brow(oval(x, z, size, size * 1.1)), white, glow=0.8)
            self.stick(under_brow(oval(pupil, z - size * 0.08, size * 0.52, size * 0.7, 8)), INK)
            self.stick(oval(pupil - side * size * 0.17, z + size * 0.12, size * 0.19, sides=5), WHITE, glow=1)
            if brow:
                self.stroke(
                    [(x + step * size, z + size * (0.72 + step * slant)) for step in (-1.05, 0, 1.05)],
                    size * 0.42,
                    brow,
                )

    def burning_eyes(self, x, z, size, paint):
        """Slanted lights in the dark of a helmet or a hood."""
        shape = ((-1, -0.35), (-0.3, -0.7), (0.6, -0.55), (1, 0.1), (1, 0.75), (-1, 0.05))
        for _ in self.both_sides():
            self.stick([(x + across * size, z + up * size) for across, up in shape], paint, glow=1)

    def smile(self, z, width, depth, paint=MOUTH):
        """An open mouth that hangs from the height z."""
        self.stick([(width * cos(step * tau / 12), z - depth * sin(step * tau / 12)) for step in range(7)], paint)

    def fangs(self, x, z, length):
        """A pair of teeth that hang from the height z, or rise from it if the length is negative."""
        half = abs(length) * 0.38
        for _ in self.both_sides():
            self.stick([(x - half, z), (x + half, z), (x, z - length)], WHITE, glow=0.9)

    def blush(self, x, z, size=0.04, paint=BLUSH):
        for _ in self.both_sides():
            self.stick(oval(x, z, size, size * 0.6, 8), paint, glow=0.3)
