"""Cast shadows as flat shapes on the tiles: the map's sun never moves, and the game draws none itself."""

from kit import MAP_LIGHT
from mathutils import Vector
from mathutils.geometry import area_tri, convex_hull_2d
from scenery.prop import views

SUN = views([MAP_LIGHT.sun_elevation], [MAP_LIGHT.sun_azimuth])[0]
MOST_CORNERS = 7
LEAST_AREA = 0.012
LEAST_HEIGHT = 0.1


def _solids(model):
    """The points of each group of joined triangles."""
    solid_of = {}
    for triangle in model.triangles():
        corners = [point.to_tuple(4) for point, _ in triangle]
        joined = max((solid_of.get(corner, set()) for corner in corners), key=len)
        for corner in corners:
            if corner not in joined:
                others = solid_of.get(corner, {corner})
                joined |= others
                solid_of.update(dict.fromkeys(others, joined))
    return [sorted(solid) for solid in {id(solid): solid for solid in solid_of.values()}.values()]


def area(polygon):
    return sum(area_tri(polygon[0], first, second) for first, second in zip(polygon[1:], polygon[2:]))


def outlines(model):
    """Convex anticlockwise polygons that together make the model's shadow on the plane z = 0."""
    for solid in _solids(model):
        if max(z for _, _, z in solid) < LEAST_HEIGHT:
            continue
        points = [(Vector(point) - SUN * (max(0.0, point[2]) / SUN.z)).xy for point in solid]
        hull = [points[index] for index in convex_hull_2d(points)]
        while len(hull) > MOST_CORNERS:
            del hull[min(range(len(hull)), key=lambda i: area_tri(hull[i - 2], hull[i - 1], hull[i])) - 1]
        if len(hull) >= 3 and area(hull) > LEAST_AREA:
            yield hull if (hull[1] - hull[0]).cross(hull[2] - hull[1]) > 0 else hull[::-1]


def clipped(polygon, window):
    """The part of a polygon inside a convex anticlockwise window."""
    for start, end in zip(window, window[1:] + window[:1]):
        depths = [(end - start).cross(point - start) for point in polygon]
        kept = []
        for i, point in enumerate(polygon):
            if depths[i - 1] * depths[i] < 0:
                kept.append(polygon[i - 1].lerp(point, depths[i - 1] / (depths[i - 1] - depths[i])))
            if depths[i] >= 0:
                kept.append(point)
        polygon = kept
    return polygon
