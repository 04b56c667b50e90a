"""An area of the map, and the nodes that the game shows, hides and animates."""

from math import sin, tau

from kit import Model, geometry, gradient, mix, palette, rgb, shade
from mathutils import Vector
from scenery import landforms, things
from scenery.prop import drop_hidden, part, polar, views

import chart
import shadows

FROM_THE_SOUTH = views((36, 50, 64), (-22, 0, 22))
TOP_RADIUS = 0.94
SHADOW_TINT = "b4b8d8"
MIST = ("94aae4", palette.WHITE)
IDLE_LENGTH = 4.0


@part
def _fog_cloud(model, size, seed):
    model.include(landforms.cloud(MIST, 0.7, seed), scale=size)
    drop_hidden(model, FROM_THE_SOUTH)


def _draw_compass_stone(model):
    model.lathe(
        (0, 0, 0), [(0.54, 0), (0.51, 0.05), (0.42, 0.05)], gradient("b0a4b4", "fff6e4"), 12, caps=False, jitter=0.07
    )
    model.cone((0, 0, 0.045), 0.43, 0.002, "d8c8b4", 12)
    for turn in range(0, 360, 90):
        for side, paint in ((1, "ffd040"), (-1, "e89418")):
            points = [(0, 0, 0.07), (0.1, -0.1 * side, 0.052), (0.39, 0, 0.052)]
            model.mesh(points[::side], [range(3)], paint, turn=turn, glow=0.3)


class Area:
    """Is furnished in the chart's tiles, and then builds its model round its own centre, at sea level."""

    def __init__(self, name, height, turf, cliff, hero, flag, panel, floating=False):
        """`hero`, `flag` and `panel` are spots: a tile's column and row, and optionally an offset in x and y."""
        self.name, self.height, self.floating = name, height, floating
        self.tiles = chart.TILES[name]
        self.centre = chart.centre(self.tiles)
        self.model = Model(name)
        self._cliff = cliff
        self._turf = {tile: self.model.vary(turf, 0.07) for tile in self.tiles}
        self._hero, self._flag, self._panel = self._locate(hero), self._locate(flag), self._locate(panel)
        self._scenery, self._landmarks = Model("scenery"), Model("landmarks")
        self._taken = [(self._hero, 0.62), (self._flag, 0.3)]
        self._movers = []

    def _locate(self, spot):
        if spot[:2] not in self.tiles:
            raise ValueError(f"{spot[:2]} is not a tile of {self.name}")
        return chart.place(spot) - self.centre + Vector((*(spot[2:] or (0, 0)), 0))

    def put(self, thing, spot, size=1, turn=0, landmark=False):
        """A landmark also shows through the fog."""
        place = self._locate(spot)
        for model in (self._scenery, self._landmarks)[: 1 + landmark]:
            model.include(thing, place, turn, size)
        low, high = thing.bounds()
        self._taken.append((place, (high - low).x / 2 * geometry.as_size(size).x * 0.85))

    def put_all(self, thing, *spots, size=1):
        """Copies that differ a little in size and turn."""
        uniform = self.model.random.uniform
        for spot in spots:
            self.put(thing, spot, size * uniform(0.88, 1.12), uniform(-35, 35))

    def put_moving(self, name, thing, spot, offset, animate, size=1, turn=0):
        """A node of its own; `animate` is given the Idle clip and the node's name."""
        self._movers.append((name, thing, self._locate(spot) + Vector(offset) * size, turn, size, animate))

    def path(self, colour, *spots):
        uniform = self.model.random.uniform
        places = [self._locate(spot) for spot in spots]
        for start, end in zip(places, places[1:]):
            count = round((end - start).length / 0.27)
            for step in range(count):
                place = start.lerp(end, step / count) + polar(0.03, uniform(0, 360))
                if (place - self._hero).length > 0.68:
                    self._scenery.cone(
                        place + Vector((0, 0, 0.012)), uniform(0.085, 0.115), 0.012, colour, phase=uniform(0, 1)
                    )
                    self._taken.append((place, 0.1))

    def strew(self, *litter, count=5, size=0.85):
        """Scatters small things over what is still free of each tile."""
        random = self.model.random
        for tile in self.tiles:
            for _ in range(count):
                place = self._locate(tile) + polar(random.uniform(0.2, 0.74), random.uniform(0, 360))
                if all((place - other).length > radius + 0.06 for other, radius in self._taken):
                    self._scenery.include(random.choice(litter), place, random.uniform(-30, 30), size)
                    self._taken.append((place, 0.12))

    def build(self):
        model, level = self.model, Vector((0, 0, self.height))
        clip = model.clip("Idle", IDLE_LENGTH)
        with model.node("Ground"):
            for index, tile in enumerate(sorted(self.tiles, key=lambda tile: (-tile[1], tile[0]))):
                with model.node(f"Tile{index}", self._locate(tile) + level):
                    self._draw_tile(model, tile)
        with model.node("Details", level):
            self._add_details(clip)
        with model.node("Fog", level):
            self._add_fog(clip)
        with model.node("Conquered", self._flag + level):
            self._add_conquered_mark(clip)
        with model.node("Outline", level), model.at(-self.centre):
            chart.ribbon(model, self.tiles, [(0.03, -0.02), (-0.02, 0.1), (-0.11, 0.1), (-0.14, 0)], "fffbe0", glow=0.9)
        stone_top = Vector((0, 0, 0.05))
        with model.node("HeroPoint", self._hero + level + stone_top), model.node("HeroMarker", -stone_top):
            _draw_compass_stone(model)
        model.marker("PanelPoint", self._panel + level + Vector((0, 0, 0.5)))
        model.marker("InfoPoint", level + Vector((0, 0.9, 1.0)))
        return model

    def _draw_tile(self, model, tile):
        turf, depth = self._turf[tile], self.height
        foot = [(0, -1.3), (0.7, -0.6)] if self.floating else [(1, -depth - 0.25), (0.95, -depth * 0.55)]
        model.lathe((0, 0, 0), [*foot, (0.98, -0.16)], gradient(*self._cliff), 6, caps=False, jitter=0.08)
        model.lathe((0, 0, 0), [(1, -0.17), (0.995, -0.05), (TOP_RADIUS, 0)], gradient(turf * 0.6, turf), 6, caps=False)
        model.mesh(geometry.ring(TOP_RADIUS, 0, 6), [range(6)], turf)

    def _add_details(self, clip):
        outlines = list(shadows.outlines(self._scenery))
        for tile in self.tiles:
            top = [(self._locate(tile) + corner).xy for corner in geometry.ring(TOP_RADIUS, 0, 6)]
            for outline in outlines:
                patch = shadows.clipped(outline, top)
                if len(patch) >= 3 and shadows.area(patch) > 0.004:
                    points = [(*point, 0.008) for point in patch]
                    self._scenery.mesh(points, [range(len(points))], self._turf[tile] * rgb(SHADOW_TINT))
        self.model.include(drop_hidden(self._scenery, FROM_THE_SOUTH))
        for name, thing, place, turn, size, animate in self._movers:
            self.model.instance(name, thing, place, turn, size)
            animate(clip, name)

    def _add_fog(self, clip):
        """The ground is hidden while there is fog, so the fog brings a pale likeness of it."""
        likeness = Model("likeness")
        for tile in self.tiles:
            with likeness.at(self._locate(tile)):
                self._draw_tile(likeness, tile)
        likeness.include(self._landmarks)
        for triangle in drop_hidden(likeness, FROM_THE_SOUTH).nodes["Mesh"].triangles:
            triangle[:] = [(point, (*mix(colour[:3], "90a4c8", 0.3), 1)) for point, colour in triangle]
        self.model.instance("Likeness", likeness)
        uniform = self.model.random.uniform
        for index, tile in enumerate(self.tiles):
            place = self._locate(tile) + Vector((uniform(-0.2, 0.2), uniform(-0.4, -0.15), uniform(0.3, 0.55)))
            self.model.instance(
                f"Cloud{index}", _fog_cloud((1.12, 0.92, 1.02)[index % 3], index % 3), place, uniform(-12, 12)
            )
            clip.move(f"Cloud{index}", lambda time, lag=uniform(0, tau): _drift(time / IDLE_LENGTH * tau + lag))

    def _add_conquered_mark(self, clip):
        model = self.model
        model.cylinder((0, 0, 0), 0.25, 0.14, gradient("9c94b0", "dcd6e4"))
        with model.at(turn=(-22, 0, 0)):
            things.fly_flag(model, palette.BLUE, 1.2)
        things.flutter(clip, IDLE_LENGTH / 2)
        with model.at(-self.centre - self._flag):
            profile = [(0, -0.04), (-0.025, 0.05), (-0.075, 0.05), (-0.09, 0)]
            chart.ribbon(model, self.tiles, profile, gradient(shade(palette.BLUE, 0.7), palette.BLUE), glow=0.4)


def _drift(phase):
    return 0.07 * sin(phase), 0, 0.04 * sin(phase + 1)
