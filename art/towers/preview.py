"""Pictures of whole towers from the raid's camera, to judge the parts together."""

from copy import copy
from dataclasses import replace

import numpy
from kit import Camera, Placed, ramp, render
from PIL import Image

import plan

SIZE = (360, 780)
SKY_STOPS = (0, 0.4, 0.6)  # Shares of the screen's height, from the top.


def _sky(theme, size):
    rows = [ramp(list(zip(SKY_STOPS, theme.sky)), row / size[1]) for row in range(size[1])]
    column = (numpy.array(rows) ** (1 / 2.2) * 255).astype("uint8").reshape(-1, 1, 3)
    return Image.fromarray(column).resize(size).convert("RGBA")


def _furnished(floor, row):
    unused = "Even" if row % 2 else "Odd"
    shown = copy(floor)
    shown.nodes = {name: node for name, node in floor.nodes.items() if not name.endswith(unused)}
    return shown


def tower_picture(theme, models, width, floors=4, yaw=14, size=SIZE):
    def themed(part):
        return models[f"{theme.name}_{part}"]

    def height(floor):
        return 0, 0, plan.BASE_HEIGHT + floor * plan.FLOOR_HEIGHT

    spread = plan.ISLET_SCALES[width]
    fire = themed("ground").nodes["FireplacePoint"].matrix().translation * spread
    scene = [Placed(_furnished(themed(f"floor{width}"), floor), height(floor + 0.5)) for floor in range(floors)]
    scene += [
        Placed(themed("backdrop")),
        Placed(themed("ground"), scale=(spread, spread, 1)),
        Placed(themed(f"base{width}")),
        Placed(themed(f"roof{width}"), height(floors)),
        Placed(models[f"highlight{width}"], height(1.5)),
        Placed(models["fireplace"], fire),
    ]
    light = replace(theme.light, sun_azimuth=theme.light.sun_azimuth + yaw - 14)
    camera = Camera((0, 0, 5.7), 44 if width == 5 else 41, yaw=yaw)
    return Image.alpha_composite(_sky(theme, size), render(scene, camera, size, light, samples=4))
