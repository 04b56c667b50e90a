"""Pictures of the map from the game's camera, at some stage of the campaign."""

from kit import MAP_LIGHT, Camera, Model, Placed, render, rgb
from mathutils import Vector

HIDDEN_TINT = "8284c6"
SHOWN = {
    "hidden": {"Fog"},
    "visible": {"Fog"},
    "explored": {"Ground", "Details", "HeroPoint"},
    "selected": {"Ground", "Details", "HeroPoint", "Outline"},
    "conquered": {"Ground", "Details", "HeroPoint", "Conquered"},
}


def _top_name(node):
    return _top_name(node.parent) if node.parent else node.name


def _in_state(model, state):
    parts = Model(model.name)
    parts.nodes = {name: node for name, node in model.nodes.items() if _top_name(node) in SHOWN[state]}
    shown = Model(model.name)
    shown.include(parts)
    if state == "hidden":
        for triangle in shown.nodes["Mesh"].triangles:
            triangle[:] = [(point, (*Vector(colour[:3]) * rgb(HIDDEN_TINT), colour[3])) for point, colour in triangle]
    return shown


def map_picture(sea, areas, states, target, size=(540, 1170)):
    """`states` are those of the first areas; the rest are hidden."""
    states = [*states, *["hidden"] * len(areas)]
    scene = [Placed(sea), *(Placed(_in_state(area.model, state), area.centre) for area, state in zip(areas, states))]
    print(f"  the map shows {sum(placed.model.triangle_count() for placed in scene)} triangles")
    return render(scene, Camera((*target, 0.5), 50, 50, 0, 25), size, MAP_LIGHT, samples=4)
