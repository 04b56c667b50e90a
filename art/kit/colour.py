"""Colours and paints. A colour is sRGB hex or a linear RGB vector; every function here takes either."""

from dataclasses import dataclass

from mathutils import Vector


def rgb(colour):
    """The colour as a linear RGB vector."""
    if not isinstance(colour, str):
        return Vector(colour)
    channels = (int(colour[i : i + 2], 16) / 255 for i in (0, 2, 4))
    return Vector([c / 12.92 if c < 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels])


def mix(first, second, amount):
    return rgb(first).lerp(rgb(second), max(0.0, min(1.0, amount)))


def shade(colour, brightness):
    return rgb(colour) * brightness


def ramp(stops, position):
    """The colour at a position along rising (position, colour) stops."""
    for (start, first), (end, second) in zip(stops, stops[1:]):
        if position <= end:
            return mix(first, second, (position - start) / (end - start))
    return rgb(stops[-1][1])


@dataclass(frozen=True)
class Gradient:
    """A paint that runs through evenly spaced colours along one of a shape's own axes."""

    colours: tuple
    axis: int


def gradient(*colours, axis="z"):
    """A paint from the first colour at a shape's bottom to the last at its top."""
    return Gradient(colours, "xyz".index(axis))


def paint_points(paint, points):
    """One colour a point. A paint is a colour, a gradient, or a function from a point to a colour."""
    if isinstance(paint, Gradient):
        low = min(point[paint.axis] for point in points)
        span = max(point[paint.axis] for point in points) - low or 1.0
        stops = [(i / (len(paint.colours) - 1), colour) for i, colour in enumerate(paint.colours)]
        return [ramp(stops, (point[paint.axis] - low) / span) for point in points]
    if callable(paint):
        return [rgb(paint(point)) for point in points]
    return [rgb(paint)] * len(points)
