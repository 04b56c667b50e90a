"""Writes a model as the binary glTF that the engine loads: positions, COLOR_0 and indices, and sampled clips."""

import json
import struct

import numpy

from .paths import ASSETS

SAMPLES_PER_SECOND = 30
CHANNELS = ("translation", "rotation", "scale")
COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


def _y_up(point):
    return [point.x, point.z, -point.y]


def _y_up_pose(place, turn, size):
    return dict(zip(CHANNELS, (_y_up(place), [*_y_up(turn), turn.w], [size.x, size.z, size.y])))


class _Writer:
    """Builds the JSON document and the binary buffer of one file."""

    def __init__(self, model):
        self._buffer = bytearray()
        self._known_arrays = {}
        self._nodes = list(model.nodes.values())
        self._document = {"asset": {"version": "2.0"}, "scene": 0}
        self._append("scenes", {"name": model.name, "nodes": self._children(None)})
        for node in self._nodes:
            self._add_node(node)
        # Each clip sets every channel that any clip moves, so that none inherits a pose from the one before.
        animated = sorted({key for clip in model.clips.values() for key in clip.tracks})
        for clip in model.clips.values():
            self._add_clip(clip, [(model.nodes[name], channel) for name, channel in animated])
        self._append("buffers", {"byteLength": len(self._buffer)})

    def to_bytes(self):
        text = json.dumps(self._document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._buffer), b"BIN") + self._buffer
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _append(self, section, entry):
        self._document.setdefault(section, []).append(entry)
        return len(self._document[section]) - 1

    def _children(self, parent):
        return [index for index, node in enumerate(self._nodes) if node.parent is parent]

    def _accessor(self, rows, kind="float32", target=None):
        array = numpy.array(rows, dtype=kind).reshape(len(rows), -1)
        data = array.tobytes()
        key = (data, array.shape, target)
        if key not in self._known_arrays:
            view = {"buffer": 0, "byteOffset": len(self._buffer), "byteLength": len(data)}
            self._buffer += data + bytes(-len(data) % 4)
            self._known_arrays[key] = self._append("accessors", {
                "bufferView": self._append("bufferViews", {**view, "target": target} if target else view),
                "componentType": COMPONENT_TYPES[kind],
                "type": ELEMENT_TYPES[array.shape[1]],
                "count": len(array),
                "min": array.min(axis=0).tolist(),
                "max": array.max(axis=0).tolist(),
            })
        return self._known_arrays[key]

    def _colour_accessor(self, colours):
        index = self._accessor(numpy.rint(numpy.clip(colours, 0, 1) * 0xFFFF), "uint16", VERTEX_BUFFER)
        self._document["accessors"][index]["normalized"] = True
        return index

    def _add_node(self, node):
        pose = _y_up_pose(*node.rest.decompose())
        entry = {"name": node.name, **{channel: [round(value, 6) for value in pose[channel]] for channel in CHANNELS}}
        if children := self._children(node):
            entry["children"] = children
        if node.triangles:
            entry["mesh"] = self._add_mesh(node)
        self._append("nodes", entry)

    def _add_mesh(self, node):
        vertices, indices = {}, []
        for triangle in node.triangles:
            for point, colour in triangle:
                vertex = tuple(round(value, 4) for value in (*_y_up(point), *colour))
                indices.append(vertices.setdefault(vertex, len(vertices)))
        primitive = {
            "attributes": {
                "POSITION": self._accessor([vertex[:3] for vertex in vertices], target=VERTEX_BUFFER),
                "COLOR_0": self._colour_accessor([vertex[3:] for vertex in vertices]),
            },
            "indices": self._accessor(indices, "uint16" if len(vertices) < 0xFFFF else "uint32", INDEX_BUFFER),
        }
        mesh, known = {"primitives": [primitive]}, self._document.get("meshes", [])
        return known.index(mesh) if mesh in known else self._append("meshes", mesh)

    def _add_clip(self, clip, targets):
        samplers, channels = [], []
        for node, channel in targets:
            steps = round(clip.length * SAMPLES_PER_SECOND) if (node.name, channel) in clip.tracks else 1
            times = numpy.linspace(0, clip.length, max(steps, 1) + 1)
            values = numpy.array([_y_up_pose(*clip.pose(node, time))[channel] for time in times])
            if channel == "rotation":
                _keep_to_short_arcs(values)
            channels.append({"sampler": len(samplers), "target": {"node": self._nodes.index(node), "path": channel}})
            samplers.append({"input": self._accessor(times), "output": self._accessor(values)})
        self._append("animations", {"name": clip.name, "samplers": samplers, "channels": channels})


def _keep_to_short_arcs(quaternions):
    for previous, current in zip(quaternions, quaternions[1:]):
        if previous.dot(current) < 0:
            current *= -1


def export_glb(model, group):
    """Writes assets/models/<group>/<model's name>.glb."""
    path = ASSETS / "models" / group / f"{model.name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    size = path.write_bytes(_Writer(model).to_bytes())
    print(f"  {group}/{model.name}: {model.triangle_count()} triangles, {len(model.nodes)} nodes, {size // 1024} KB")
    return path
