"""The primitives that models are made of."""

from math import cos, pi, sin, tau

from mathutils import Vector

from . import geometry


class Shapes:
    """Model's vocabulary: every shape takes its place, its measures, its paint, then the options of `mesh`."""

    def box(self, at, size, paint, bevel=0.035, segments=1, **options):
        """Centred on `at`. 12 triangles with no bevel, 44 with one segment, 108 with two."""
        self.mesh(*geometry.box(tuple(size), bevel, segments), paint, at, **options)

    def ico(self, at, radius, paint, detail=2, rough=0.0, **options):
        """A faceted ball of 20 triangles at detail 1 and 80 at 2; `rough` dents it, for rocks and leaves."""
        points, faces = geometry.icosphere(detail)
        points = [point * self.random.uniform(1 - rough, 1 + rough) for point in points]
        self.mesh(points, faces, paint, at, scale=radius, **options)

    def lathe(self, at, profile, paint, sides=10, phase=0.5, caps=True, **options):
        """Spins (radius, z) pairs, listed from bottom to top, about z. A radius of zero makes a tip."""
        rings = [geometry.ring(radius, height, sides, phase) for radius, height in profile]
        self.mesh(*geometry.loft(rings, caps), paint, at, **options)

    def ball(self, at, radius, paint, sides=10, bands=6, **options):
        """2 x sides x (bands - 1) triangles; the radius may differ along each axis."""
        waist = [(sin(pi * band / bands), -cos(pi * band / bands)) for band in range(1, bands)]
        self.lathe(at, [(0, -1), *waist, (0, 1)], paint, sides, scale=radius, **options)

    def dome(self, at, radius, paint, sides=10, bands=3, **options):
        """The upper half of a ball, standing on `at`."""
        flank = [(cos(pi / 2 * band / bands), sin(pi / 2 * band / bands)) for band in range(bands)]
        self.lathe(at, [*flank, (0, 1)], paint, sides, scale=radius, **options)

    def cylinder(self, at, radius, height, paint, sides=8, bevel=0.2, **options):
        """Stands on `at`. The bevel is a share of the smaller measure."""
        edge = min(radius, height) * bevel
        profile = [(radius, edge), (radius, height - edge)]
        if bevel:
            profile = [(radius - edge, 0), *profile, (radius - edge, height)]
        self.lathe(at, profile, paint, sides, **options)

    def cone(self, at, radius, height, paint, sides=6, **options):
        self.lathe(at, [(radius, 0), (0, height)], paint, sides, **options)

    def torus(self, at, radius, thickness, paint, sides=10, section=4, **options):
        """A ring that lies flat round `at`."""
        angles = [tau * (step % section) / section for step in range(section + 1)]
        profile = [(radius + thickness * cos(angle), thickness * sin(angle)) for angle in angles]
        self.lathe(at, profile, paint, sides, caps=False, **options)

    def tube(self, path, radii, paint, sides=6, **options):
        """Follows a path of points with one radius, or one a point: horns, tails, branches, ropes."""
        radii = radii if hasattr(radii, "__len__") else [radii] * len(path)
        self.mesh(*geometry.tube(path, radii, sides), paint, **options)

    def rod(self, start, end, radius, paint, end_radius=None, sides=6, **options):
        self.tube([start, end], [radius, radius if end_radius is None else end_radius], paint, sides, **options)

    def prism(self, at, outline, height, paint, **options):
        """Raises an outline of (x, y) pairs from `at`."""
        rings = [[Vector((x, y, z)) for x, y in geometry.anticlockwise(outline)] for z in (0, height)]
        self.mesh(*geometry.loft(rings), paint, at, **options)

    def slab(self, at, outline, thickness, paint, **options):
        """An upright plate with an outline of (x, z) pairs."""
        depths = (thickness / 2, -thickness / 2)
        rings = [[Vector((x, y, z)) for x, z in geometry.anticlockwise(outline)] for y in depths]
        self.mesh(*geometry.loft(rings), paint, at, **options)

    def decal(self, at, outline, paint, **options):
        """One face with an outline of (x, z) pairs, seen only from -y."""
        points = [(x, 0, z) for x, z in geometry.anticlockwise(outline)]
        self.mesh(points, [range(len(points))], paint, at, **options)

    def arch(self, at, width, height, paint, thickness=0.06, **options):
        """A round-topped slab that stands on `at`: doors and windows."""
        half = width / 2
        top = [(half * cos(step * pi / 6), height - half + half * sin(step * pi / 6)) for step in range(7)]
        self.slab(at, [(-half, 0), (half, 0), *top], thickness, paint, **options)

    def star(self, at, radius, paint, tips=4, waist=0.3, thickness=0.01, **options):
        """An upright star with one tip up: sparkles and emblems."""
        reaches = [radius, radius * waist] * tips
        outline = [(reach * sin(i * pi / tips), reach * cos(i * pi / tips)) for i, reach in enumerate(reaches)]
        self.slab(at, outline, thickness, paint, **options)
