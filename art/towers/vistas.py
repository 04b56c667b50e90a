"""Groups of props that the backdrops repeat."""

from scenery import landforms
from scenery.prop import polar, prop


@prop
def sized(model, thing, scale):
    model.include(thing, scale=scale)


@prop
def awash(model, thing, foam="e8ffff"):
    model.include(landforms.pool((foam, foam), 0.8), scale=(0.48, 0.48, 1))
    model.include(thing, (0, 0, -0.04))


@prop
def cluster(model, centrepiece, *companions, footing=None):
    """One thing with smaller ones round it, on the plain or on an islet."""
    level = 0.3 if footing else 0
    if footing:
        model.include(footing, scale=(1.4, 1.4, 1))
    model.include(centrepiece, (0, 0, level))
    for index, companion in enumerate(companions):
        model.include(companion, polar(0.85, 200 + index * 137, level), index * 50, 0.85 - index * 0.08)


@prop
def skyline(model, landform, breadth, height):
    """Three of a landform in a row, for the horizon."""
    for x, y, size in ((0, 0.3, 1), (-0.95, -0.1, 0.68), (0.9, -0.2, 0.55)):
        model.include(landform, (x * breadth, y * breadth, 0), x * 70, (breadth * size, breadth * size, height * size))


@prop
def cloud_bank(model, colours):
    model.include(landforms.cloud(colours, 0.7))
