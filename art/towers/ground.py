"""What a tower stands on: the islet, the base of each width, and the fireplace. The turf is at height zero."""

from math import sin, tau

from kit import Model, geometry, gradient, mix, palette, ramp, shade
from mathutils import Vector
from scenery import landforms, things
from scenery.prop import drop_hidden, part, polar, views

import plan
from masonry import boss, courses, stone_paint
from plan import BASE_HEIGHT, PLAIN_LEVEL

RADIUS = 4.65
HERO_POINT = (-1.0, -3.7, 0)
FIREPLACE_POINT = (0.45, -3.8, 0)
FROM_ORBIT = views((8, 28), range(0, 360, 30))


def _turf(model, theme):
    dark, light = theme.turf
    profile = [(1.0, -0.27), (1.015, -0.11), (0.955, 0), (0.8, 0), (0.55, 0), (0, 0)]
    rings = landforms.rough_rings(model, [(share * RADIUS, height) for share, height in profile], 32, 0.022)
    for point in rings[0][::2]:
        point.z -= model.random.uniform(0.08, 0.22)

    def paint(point):
        in_the_open = ramp([(2.4, shade(dark, 0.8)), (3.7, light)], point.xy.length)
        return mix(dark, in_the_open, 1 + point.z * 3.5)

    model.mesh(*geometry.loft(rings, caps=False), paint, jitter=0.035)


def _boulders(model, colours, top, height, radius, count):
    uniform = model.random.uniform
    model.lathe((0, 0, top - height), [(radius, 0), (radius, height)], shade(colours[0], 0.5), 14, caps=False)
    phase, breadth = uniform(0, 360), tau * radius / count
    for index in range(count):
        angle = phase + (index + uniform(-0.12, 0.12)) * 360 / count
        size = (1.1, round(breadth * uniform(1, 1.2), 1), round(height * uniform(1.05, 1.3), 1))
        model.box(
            polar(radius + uniform(-0.2, 0.02), angle, top - size[2] / 2),
            size,
            stone_paint(model, colours),
            0.17,
            turn=(uniform(-8, 8), uniform(-9, 3), angle + uniform(-16, 16)),
        )


@part
def _lower_cliff(model, theme):
    _boulders(model, (mix(*theme.cliff[:2], 0.4), theme.cliff[1]), 0.1, 1.1, RADIUS - 0.42, 15)
    model.cone((0, 0, 0.11), RADIUS - 0.2, 0.01, theme.cliff[1], 14)
    drop_hidden(model, FROM_ORBIT, ground=-1.05)


def _shore(model, theme):
    """The foam, or the scree, where the cliff meets the plain."""
    uniform = model.random.uniform
    rings = landforms.rough_rings(model, [(5.85, 0.01), (5.0, 0.02), (4.0, 0.03)], 20, 0.01)
    model.mesh(
        *geometry.loft(rings, caps=False),
        gradient(theme.plain[0], mix(theme.plain[0], theme.shore, 0.3), theme.shore),
        glow=theme.plain_glow,
    )
    for index in range(17):
        place = polar(RADIUS + uniform(-0.1, 0.15), index * 360 / 17 + uniform(-5, 5))
        patch = geometry.ring(uniform(0.6, 0.85), 0.045 + index % 3 * 0.008, 8, uniform(0, 1))
        model.mesh(patch, [range(8)], theme.shore, place, glow=max(theme.plain_glow, 0.3))
        model.include(landforms.rock(theme.cliff[:2]), place, uniform(0, 360), uniform(0.8, 1.6))


def ground(theme):
    model = Model(f"{theme.name}_ground")
    uniform = model.random.uniform
    with model.node("Islet"):
        _turf(model, theme)
        _boulders(model, theme.cliff[1:], -0.2, 0.65, RADIUS - 0.52, 19)
        _boulders(model, theme.cliff[:2], -0.78, 0.75, RADIUS - 0.42, 17)
        drop_hidden(model, FROM_ORBIT, ground=PLAIN_LEVEL - 0.1)
        for index in range(34):
            place = polar(uniform(3.75, 4.3), index * 360 / 34 + uniform(-4, 4))
            if min((place - Vector(point)).length for point in (HERO_POINT, FIREPLACE_POINT)) > 0.55:
                model.include(theme.litter[index % len(theme.litter)], place, uniform(-40, 40), uniform(1.1, 1.5))
        model.marker("HeroPoint", HERO_POINT)
        model.marker("FireplacePoint", FIREPLACE_POINT)
        for depth in range(1, plan.MOST_TOWERS):
            model.instance(f"Cliff{depth}", _lower_cliff(theme), (0, 0, PLAIN_LEVEL + 1 - depth), depth * 83)
        with model.node("Shore", (0, 0, PLAIN_LEVEL)):
            _shore(model, theme)
    model.marker("SectionPoint", (0, 0, BASE_HEIGHT))
    model.marker("LowestPoint", (0, 0, PLAIN_LEVEL))
    return model


def _footing(model, theme, width):
    reach = 0.26
    top = plan.outline(width, reach, BASE_HEIGHT)
    model.mesh(top, [range(len(top))], shade(theme.odd_stone[0], 0.7))
    for side in plan.sides(width):
        with model.at(turn=side.turn), model.at((0, -side.apothem - reach, 0)):
            for bounds in courses(2 * plan.half_length(width, side, reach), BASE_HEIGHT, 1, 0.75):
                boss(model, bounds, 0.09, stone_paint(model, [shade(each, 0.72) for each in theme.odd_stone]), 0.06)
            if side.room == 0 and width < 5:
                for step in range(3):
                    height = 0.3 - step * 0.1
                    model.box(
                        (-0.8, -0.1 - step * 0.17, height / 2),
                        (1.2, 0.3, height),
                        stone_paint(model, theme.stone),
                        0.03,
                    )


def _planting_spots(width):
    """(place, is tall) pairs. Tall things keep to corners and blank walls, where they hide no room."""
    edge = RADIUS * plan.ISLET_SCALES[width]
    spots = []
    for corner in plan.outline(width):
        angle = plan.bearing(corner)
        if width != 3:
            spots.append((polar(edge - 0.4, angle), width == 4 and (corner.y > 0 or corner.x < 0)))
        if width >= 4:
            spots.append((polar(edge - 0.45, angle + 13), False))
    for side in plan.sides(width):
        if side.room is None:
            offsets = (-14, 12) if side.length > 2 else (0,)
            spots += [(polar(edge - 0.55, side.turn - 90 + offset), True) for offset in offsets]
    return spots


def base(theme, width):
    model = Model(f"{theme.name}_base{width}")
    _footing(model, theme, width)
    for index, (place, is_tall) in enumerate(_planting_spots(width)):
        choices, size = (
            (theme.trees, (1.8, 1.3, 1.55)[index % 3]) if is_tall else (theme.shrubs, 1.3 - index % 2 * 0.35)
        )
        size = min(size, 1.25) if width == 3 else size
        model.instance(f"Plant{index}", choices[index % len(choices)], place, model.random.uniform(0, 360), size)
    return model


def fireplace():
    model = Model("fireplace")
    model.cone((0, 0, 0.01), 0.3, 0.05, gradient("5a3028", "ff9a30"), 8, glow=0.7)
    for angle in range(0, 360, 45):
        model.include(landforms.rock(), polar(0.34, angle), angle * 3, 0.42)
    for angle in range(20, 360, 72):
        model.rod(polar(0.27, angle, 0.04), polar(0.03, angle, 0.26), 0.05, gradient(palette.WOOD, "4a2820"), sides=5)
    tongues = [((0, 0, 0.1), 2.1), *((polar(0.13, angle, 0.08), 1.25) for angle in (30, 150, 270))]
    clip = model.clip("Idle", 0.8)
    for index, (place, size) in enumerate(tongues):
        model.instance(f"Flame{index}", things.flame(), place, index * 40, size)
        clip.scale(f"Flame{index}", lambda time, lag=index * 1.7: _flicker(time / clip.length * tau + lag))
    model.marker("SmokePoint", (0, 0, 0.8))
    return model


def _flicker(phase):
    stretch = 0.16 * sin(phase) + 0.08 * sin(3 * phase)
    return 1 - stretch / 2, 1 - stretch / 2, 1 + stretch
