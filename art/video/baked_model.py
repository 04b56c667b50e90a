"""Reads the game's own model files back, so that the video shows what ships."""

import json
import struct

import numpy
from kit.paths import ASSETS
from mathutils import Matrix, Quaternion, Vector

COMPONENT_TYPES = {5121: "uint8", 5123: "uint16", 5125: "uint32", 5126: "float32"}
ELEMENT_SIZES = {"SCALAR": 1, "VEC3": 3, "VEC4": 4}
TO_Z_UP = Matrix(((1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
REST = {"translation": (0, 0, 0), "rotation": (0, 0, 0, 1), "scale": (1, 1, 1)}


class BakedModel:
    """A .glb under assets/models/ that the kit's `render` can draw, without the nodes whose names end in `hidden`."""

    def __init__(self, name, hidden=()):
        data = (ASSETS / "models" / f"{name}.glb").read_bytes()
        (length,) = struct.unpack_from("<I", data, 12)
        self._document, self._buffer = json.loads(data[20:20 + length]), data[28 + length:]
        self._hidden = hidden

    def _array(self, index):
        accessor = self._document["accessors"][index]
        offset = self._document["bufferViews"][accessor["bufferView"]].get("byteOffset", 0)
        kind, count = COMPONENT_TYPES[accessor["componentType"]], accessor["count"]
        rows = numpy.frombuffer(self._buffer, kind, count * ELEMENT_SIZES[accessor["type"]], offset).reshape(count, -1)
        return rows / numpy.iinfo(kind).max if accessor.get("normalized") else rows

    def _poses(self, clip, time):
        """Each node's translation, rotation and scale; every clip loops."""
        poses = [{key: node.get(key, rest) for key, rest in REST.items()} for node in self._document["nodes"]]
        if clip:
            animation = next(each for each in self._document["animations"] if each["name"] == clip)
            for channel in animation["channels"]:
                sampler, target = animation["samplers"][channel["sampler"]], channel["target"]
                times, values = self._array(sampler["input"]).ravel(), self._array(sampler["output"])
                poses[target["node"]][target["path"]] = [numpy.interp(time % times[-1], times, column)
                                                         for column in values.T]
        return poses

    def _placed_nodes(self, clip=None, time=0.0):
        poses = self._poses(clip, time)
        pending = [(index, TO_Z_UP) for index in self._document["scenes"][0]["nodes"]]
        while pending:
            index, parent = pending.pop()
            node, pose = self._document["nodes"][index], poses[index]
            if node["name"].endswith(self._hidden):
                continue
            x, y, z, w = pose["rotation"]
            matrix = parent @ Matrix.LocRotScale(pose["translation"], Quaternion((w, x, y, z)).normalized(),
                                                 pose["scale"])
            pending += [(child, matrix) for child in node.get("children", [])]
            yield node, matrix

    def marker(self, name):
        return next(matrix.translation for node, matrix in self._placed_nodes() if node["name"] == name)

    def triangles(self, clip=None, time=0.0):
        for node, matrix in self._placed_nodes(clip, time):
            if "mesh" not in node:
                continue
            (primitive,) = self._document["meshes"][node["mesh"]]["primitives"]
            points, colours = (self._array(primitive["attributes"][key]).tolist() for key in ("POSITION", "COLOR_0"))
            corners = [(matrix @ Vector(point), colour) for point, colour in zip(points, colours)]
            for indices in self._array(primitive["indices"]).reshape(-1, 3).tolist():
                yield [corners[index] for index in indices]
