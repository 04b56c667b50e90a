"""Roofs, with their origin at the top of the highest floor."""

from math import ceil

from kit import Model, geometry, gradient, mix, palette, shade
from mathutils import Vector
from scenery import things
from scenery.buildings import opening
from scenery.plants import SNOW
from scenery.prop import drop_hidden, polar, views

import plan
from masonry import boss, courses, stone_paint

FLAG_FOOT = 2.15
FLAGPOLE = 0.8
EAVES_REACH = 0.62
# (share of the eaves' size, height) up a hipped roof, which sags a little.
SLOPE = [(1, 0.14), (0.8, 0.38), (0.62, 0.66), (0.46, 0.98), (0.31, 1.32), (0.17, 1.68), (0.04, 2.05)]


def _shingle_row(model, lower, upper, paint, breadth, shaggy):
    """`lower` and `upper` are the right ends of the row's edges on a slope that faces -y."""
    count = ceil(2 * lower.x / breadth)
    for index in range(count):
        left, right = (lower.x * (2 * edge / count - 1) for edge in (index, index + 1))
        head = [Vector((max(-upper.x, min(upper.x, x)), upper.y, upper.z)) for x in (right, left)]
        foot = [Vector((x, lower.y, lower.z)) for x in (left, right)]
        lift = Vector((0, -0.06, 0.09)) + (lower - upper) * Vector((0, 1, 1)) * model.random.uniform(0, shaggy)
        lip = [foot[0] + lift + Vector((0.04, 0, 0)), foot[1] + lift - Vector((0.04, 0, 0))]
        colour = model.vary(paint, 0.13)
        points = [*foot, *head, *lip]
        model.mesh(points, [(4, 5, 2, 3)], gradient(shade(colour, 1.08), shade(colour, 0.8), axis="y"))
        model.mesh(points, [(0, 1, 5, 4), (1, 2, 5), (3, 0, 4)], shade(colour, 0.62))


def _dormer(model, theme, at):
    with model.at(at, scale=0.92):
        front = [(-0.42, 0), (0.42, 0), (0.42, 0.62), (0, 0.96), (-0.42, 0.62)]
        model.slab((0, 0.6, 0), front, 1.2, gradient(*theme.stone))
        model.box((0, -0.03, 0.06), (0.95, 0.16, 0.09), theme.timber, 0)
        opening(model, (0, -0.01, 0.1), 0.54, 0.62, shade(theme.timber, 0.5))
        opening(model, (0, -0.02, 0.14), 0.41, 0.52, gradient(theme.wall[1], theme.wall[0]), glow=1)
        for size in ((0.04, 0.02, 0.52), (0.42, 0.02, 0.04)):
            model.box((0, -0.03, 0.4), size, shade(theme.timber, 0.5), 0)
        for _ in model.both_sides():
            for row in range(3):
                paint = SNOW[1] if theme.roof_style == "snowy" else mix(*theme.roof, 0.6 - row * 0.3)
                place = (0.09 + row * 0.19, 0.55, 0.96 - row * 0.16)
                model.box(place, (0.32, 1.4, 0.08), shade(paint, 1 - row * 0.1), 0, turn=(0, 30, 0))


def _hipped(model, theme, width, breadth=0.52, shaggy=0.06, snow_from=len(SLOPE)):
    eaves = [plan.outline(width, outset, height) for outset, height in ((0.3, 0), (0.42, 0.05), (EAVES_REACH, 0.14))]
    model.mesh(*geometry.loft(eaves), shade(theme.timber, 0.7))
    for index, side in enumerate(plan.sides(width)):
        half, reach = plan.half_length(width, side, EAVES_REACH), side.apothem + EAVES_REACH
        hip = [Vector((half * share, -reach * share, height)) for share, height in SLOPE]
        with model.at(turn=side.turn):
            for row, (lower, upper) in enumerate(zip(hip, hip[1:])):
                if row >= snow_from:
                    _shingle_row(model, lower, upper, shade(SNOW[1], 1.15), 0.9, 0.5)
                else:
                    _shingle_row(model, lower, upper, mix(*theme.roof, row / 5), breadth, shaggy)
                ridge = SNOW[1] if row >= snow_from else shade(theme.roof[0], 0.85)
                model.rod(lower + Vector((0, 0, 0.06)), upper + Vector((0, 0, 0.04)), 0.135, ridge, 0.095, sides=5)
            if side.room in (0, 2):
                _dormer(model, theme, (0, -reach * 0.78, 0.42))
    model.lathe((0, 0, 1.92), [(0.27, 0), (0.25, 0.14), (0.14, 0.18), (0.12, 0.3)], palette.GOLD, 8, glow=0.2)


def _battlements(model, theme, width):
    reach = 0.4
    rings = [plan.outline(width, outset, height) for outset, height in ((0.25, 0), (reach, 0.1), (reach, 0.42))]
    model.mesh(*geometry.loft(rings), shade(theme.stone[0], 0.8))
    for side in plan.sides(width):
        half = plan.half_length(width, side, reach)
        with model.at(turn=side.turn), model.at((0, -side.apothem - reach, 0.08)):
            for bounds in courses(2 * half, 0.36, 1, 0.7):
                boss(model, bounds, 0.07, stone_paint(model, theme.odd_stone))
            count = round(2 * half / 0.95)
            for merlon in range(1, count):
                place = (half * (2 * merlon / count - 1), 0.1, 0.52)
                model.box(place, (0.54, 0.32, 0.44), stone_paint(model, theme.stone), 0.05)
    return plan.outline(width, reach - 0.2, 0.4)


def _keep_radius(width):
    return min(1.75, min(side.apothem for side in plan.sides(width)) - 0.25)


def _drum(model, theme, radius, height):
    model.cylinder((0, 0, 0.4), radius, height, gradient(*theme.stone), 12, bevel=0, jitter=0.06)
    for turn in range(0, 360, 60):
        with model.at(turn=turn):
            opening(model, (0, -radius * 0.975, 0.62), 0.26, height - 0.3, theme.wall[0], glow=1)


def _onion(model, theme, at, radius, height, sides):
    profile = [(0.86, 0), (1, 0.2), (0.94, 0.42), (0.68, 0.65), (0.3, 0.83), (0.06, 1)]
    points, faces = geometry.loft([geometry.ring(r * radius, z * height, sides) for r, z in profile])
    for gore in range(2):
        paint = gradient(*(shade(colour, 1 - 0.22 * gore) for colour in theme.roof))
        model.mesh(points, faces[gore::2], paint, at)
    model.cylinder(at, radius * 0.93, 0.09, palette.GOLD, sides, bevel=0, glow=0.2)


def _domed(model, theme, width):
    for corner in _battlements(model, theme, width):
        model.cylinder(corner, 0.3, 0.55, gradient(*theme.stone), 6, bevel=0)
        _onion(model, theme, corner + Vector((0, 0, 0.55)), 0.38, 0.6, 8)
    radius = _keep_radius(width)
    _drum(model, theme, radius * 0.86, 0.6)
    _onion(model, theme, (0, 0, 1), radius, 1.3, 16)


def _spire(model, theme, at, radius, height, tiers, sides):
    for tier in range(tiers):
        lower, upper = (radius * (1 - step / tiers) ** 1.25 for step in (tier, tier + 1))
        colour = mix(*theme.roof, tier / max(1, tiers - 1))
        profile = [(lower + 0.05, 0), (lower + 0.06, 0.05), (upper, height / tiers + 0.03)]
        model.lathe(
            Vector(at) + Vector((0, 0, height * tier / tiers)),
            profile,
            gradient(colour, shade(colour, 0.85)),
            sides,
            tier / 2,
            jitter=0.1,
        )


def _spired(model, theme, width, horned=False):
    for corner in _battlements(model, theme, width):
        model.lathe(corner, [(0.2, -0.35), (0.38, -0.1), (0.38, 0.5)], gradient(*theme.stone), 8, jitter=0.06)
        if horned:
            path = [
                corner + polar(out, plan.bearing(corner), up)
                for out, up in ((0, 0.45), (0.2, 0.8), (0.24, 1.15), (0.08, 1.5))
            ]
            model.tube(path, [0.28, 0.21, 0.12, 0], gradient("c0a088", palette.BONE), 6)
        else:
            _spire(model, theme, corner + Vector((0, 0, 0.5)), 0.42, 0.85, 2, 8)
    radius = _keep_radius(width)
    _drum(model, theme, radius * 0.86, 0.65)
    _spire(model, theme, (0, 0, 1), radius, 1.4, 4, 14)


STYLES = {
    "shingled": _hipped,
    "thatched": lambda *roof: _hipped(*roof, breadth=0.33, shaggy=0.45),
    "snowy": lambda *roof: _hipped(*roof, snow_from=2),
    "domed": _domed,
    "spired": _spired,
    "horned": lambda *roof: _spired(*roof, horned=True),
}


def roof(theme, width):
    model = Model(f"{theme.name}_roof{width}")
    STYLES[theme.roof_style](model, theme, width)
    drop_hidden(model, views((-12, 5, 22), range(0, 360, 30)))
    with model.at((0, 0, FLAG_FOOT)):
        things.fly_flag(model, theme.banner, FLAGPOLE)
    things.flutter(model.clip("Idle", 2), period=2)
    return model
