"""Clips: named animations of a model's nodes."""

from mathutils import Vector

from .geometry import as_angles, as_size, rotation


def _eased(keys, time):
    """Passes through the (time, value) keys, slowing into and out of each."""
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if time < end:
            share = max(0.0, (time - start) / (end - start))
            return first.lerp(second, share * share * (3 - 2 * share))
    return keys[-1][1]


class Clip:
    """Moves, turns and scales nodes away from their rest pose.

    A track is {seconds: value} or a function of seconds. Keyed tracks start and end at rest
    unless they have a key at that end.
    """

    def __init__(self, name, length, nodes):
        self.name = name
        self.length = length
        self.tracks = {}
        self._nodes = nodes

    def move(self, node, track):
        return self._add(node, "translation", track, Vector, (0, 0, 0))

    def turn(self, node, track):
        return self._add(node, "rotation", track, as_angles, 0)

    def scale(self, node, track):
        return self._add(node, "scale", track, as_size, 1)

    def pose(self, node, time):
        """The node's translation, rotation and scale within its parent."""

        def value(channel, at_rest):
            track = self.tracks.get((node.name, channel))
            return track(time) if track else Vector(at_rest)

        place, turn, size = node.rest.decompose()
        return (
            place + value("translation", (0, 0, 0)),
            turn @ rotation(value("rotation", (0, 0, 0))),
            size * value("scale", (1, 1, 1)),
        )

    def _add(self, node, channel, track, convert, at_rest):
        if node not in self._nodes:
            raise ValueError(f"clip {self.name} moves the unknown node {node}")
        if callable(track):
            self.tracks[node, channel] = lambda time: convert(track(time))
        else:
            keys = [
                (time, convert(value)) for time, value in sorted({0: at_rest, self.length: at_rest, **track}.items())
            ]
            self.tracks[node, channel] = lambda time: _eased(keys, time)
        return self
