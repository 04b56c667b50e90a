"""A model: a tree of named nodes with vertex-coloured triangles, and the clips that move them."""

import random
from contextlib import contextmanager
from dataclasses import dataclass, field
from typing import Optional

from mathutils import Matrix, Vector

from . import geometry
from .clip import Clip
from .colour import paint_points, shade
from .shapes import Shapes


@dataclass(eq=False)
class Node:
    """One object in the game. A triangle is three (position, linear RGBA) corners; a marker has no triangles."""

    name: str
    parent: Optional["Node"]
    rest: Matrix
    triangles: list = field(default_factory=list)

    def matrix(self, clip=None, time=0.0):
        """From this node's space to the model's, at rest or at a moment of a clip."""
        local = Matrix.LocRotScale(*clip.pose(self, time)) if clip else self.rest
        return self.parent.matrix(clip, time) @ local if self.parent else local


class Model(Shapes):
    """Collects shapes into nodes. Those drawn outside any `node` or `joint` are joined in a node called Mesh."""

    def __init__(self, name, glow=0.0):
        self.name = name
        self.nodes = {}
        self.clips = {}
        self.random = random.Random(name)  # Seeded, so that baking again changes no file.
        self._node = None
        self._frame = Matrix.Identity(4)
        self._glow = glow

    @contextmanager
    def _drawing(self, node, frame, glow=None):
        outer = self._node, self._frame, self._glow
        self._node, self._frame, self._glow = node, frame, self._glow if glow is None else glow
        try:
            yield
        finally:
            self._node, self._frame, self._glow = outer

    def _add_node(self, name, rest):
        if name in self.nodes:
            raise ValueError(f"{self.name} already has a node called {name}")
        self.nodes[name] = Node(name, self._node, rest)
        return self.nodes[name]

    def _current_node(self):
        return self._node or self.nodes.get("Mesh") or self._add_node("Mesh", Matrix.Identity(4))

    def at(self, at=(0, 0, 0), turn=0, scale=1, glow=None):
        """`with` block whose shapes are moved, turned (degrees), scaled (negative mirrors) and self-lit."""
        return self._drawing(self._node, self._frame @ geometry.transform(at, turn, scale), glow)

    def both_sides(self):
        """`for` loop whose shapes are drawn as given (yields 1) and then mirrored in x (yields -1)."""
        for side in (1, -1):
            with self.at(scale=(side, 1, 1)):
                yield side

    def node(self, name, at=(0, 0, 0), turn=0):
        """`with` block that fills a new child node, in that node's own coordinates."""
        node = self._add_node(name, self._frame @ geometry.transform(at, turn))
        return self._drawing(node, Matrix.Identity(4))

    def joint(self, name, pivot=(0, 0, 0)):
        """`with` block that fills a new child node which turns about `pivot`; coordinates stay as they are."""
        node = self._add_node(name, Matrix.Translation(self._frame @ Vector(pivot)))
        return self._drawing(node, node.rest.inverted() @ self._frame)

    def marker(self, name, at=(0, 0, 0), turn=0):
        """An empty node, by which the game finds a place."""
        self._add_node(name, self._frame @ geometry.transform(at, turn))

    def instance(self, name, other, at=(0, 0, 0), turn=0, scale=1):
        """A new node that shows another model at rest; the file holds its mesh once, however many nodes show it.

        As a `with` block it takes child nodes.
        """
        node = self._add_node(name, self._frame @ geometry.transform(at, turn, scale))
        node.triangles = list(other.triangles())
        return self._drawing(node, Matrix.Identity(4))

    def clip(self, name, length):
        self.clips[name] = Clip(name, length, self.nodes)
        return self.clips[name]

    def vary(self, colour, amount=0.08):
        """The colour made a little lighter or darker at random."""
        return shade(colour, self.random.uniform(1 - amount, 1 + amount))

    def mesh(self, points, faces, paint, at=(0, 0, 0), turn=0, scale=1, glow=None, jitter=0.0, two_sided=False):
        """Adds faces. `glow` is self-light from 0 to 1; `jitter` varies the brightness of each face."""
        points = [Vector(point) for point in points]
        colours = paint_points(paint, points)
        matrix = self._frame @ geometry.transform(at, turn, scale)
        placed = [matrix @ point for point in points]
        alpha = 1 - (self._glow if glow is None else glow)
        windings = (1, -1) if two_sided else (-1,) if matrix.is_negative else (1,)
        triangles = self._current_node().triangles
        for face in faces:
            brightness = self.random.uniform(1 - jitter, 1 + jitter) if jitter else 1
            for triangle in geometry.triangulate(face, points):
                corners = [(placed[i], (*(min(1.0, c * brightness) for c in colours[i]), alpha)) for i in triangle]
                triangles += [corners[::winding] for winding in windings]

    def include(self, other, at=(0, 0, 0), turn=0, scale=1):
        """Joins another model, at rest, into the current node."""
        matrix = self._frame @ geometry.transform(at, turn, scale)
        winding = -1 if matrix.is_negative else 1
        self._current_node().triangles += [
            [(matrix @ point, colour) for point, colour in triangle[::winding]] for triangle in other.triangles()
        ]

    def triangles(self, clip=None, time=0.0):
        """Every triangle in the model's space, at rest or at a moment of the named clip."""
        for node in self.nodes.values():
            matrix = node.matrix(self.clips[clip] if clip else None, time)
            for triangle in node.triangles:
                yield [(matrix @ point, colour) for point, colour in triangle]

    def triangle_count(self):
        return sum(len(node.triangles) for node in self.nodes.values())

    def bounds(self):
        """The lowest and the highest corner of the box round the model at rest."""
        axes = list(zip(*(point for triangle in self.triangles() for point, _ in triangle)))
        return Vector([min(axis) for axis in axes]), Vector([max(axis) for axis in axes])
