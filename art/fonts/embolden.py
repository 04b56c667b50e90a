"""Thickens TrueType outlines, for a source font that has no weight as heavy as the others."""

# Keeps a sharp corner from growing a spike: no point moves more than twice the distance.
LEAST_MITRE_DIVISOR = 0.5


def heading_away(contour, index, step):
    """The unit vector from a point to the nearest different one, going forwards (1) or backwards (-1)."""
    for count in range(1, len(contour)):
        difference = contour[(index + step * count) % len(contour)] - contour[index]
        if difference:
            return difference / abs(difference)
    return 0j


def moved_outwards(contour, distance):
    """Moves every edge to its left, which is away from the ink. Points are complex numbers."""
    for index, point in enumerate(contour):
        incoming, outgoing = -heading_away(contour, index, -1), heading_away(contour, index, 1)
        cosine = (incoming * outgoing.conjugate()).real
        yield point + 1j * (incoming + outgoing) * distance / max(1 + cosine, LEAST_MITRE_DIVISOR)


def embolden(glyph, distance):
    """Adds the distance to each side of every stroke of a simple glyph."""
    start = 0
    for end in glyph.endPtsOfContours:
        contour = [complex(*glyph.coordinates[index]) for index in range(start, end + 1)]
        for index, point in enumerate(moved_outwards(contour, distance), start):
            glyph.coordinates[index] = (round(point.real), round(point.imag))
        start = end + 1
