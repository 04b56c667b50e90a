"""The first shot: the hero wins three rooms of a turning floor, and his number grows."""

from dataclasses import dataclass
from functools import cache
from math import cos, radians, sin, tan, tau

from kit import Camera, Placed, render
from kit.geometry import rotation
from mathutils import Vector

from baked_model import BakedModel
from canvas import HEIGHT, SIZE, WIDTH, badge, overshoot, progress, sky, smooth, sprite, stamp


@dataclass(frozen=True)
class Bout:
    """One room: who waits there, and the hero's number before and after."""

    actor: str
    label: str
    colour: str
    hero_clip: str
    before: int
    after: int


BOUTS = (Bout("slime", "3", "red", "Attack", 5, 8), Bout("sword", "×2", "gold", "Pickup", 8, 16),
         Bout("dragon", "15", "red", "Attack", 16, 31))
BOUT_SECONDS = 1.9
# Moments within a bout.
STRIKE, HIT, RECOVERED, TURN = 0.6, 0.8, 1.05, 1.5
SECONDS = len(BOUTS) * BOUT_SECONDS + 0.4

CAMERA = Camera((0, -2, 0.1), 14, pitch=9, yaw=8, field_of_view=13)
FLOOR_HEIGHT = 2.4
FIGURE_SCALE = 1.1

model = cache(BakedModel)


def floor():
    return model("towers/beach_floor4", hidden=("Odd",))


def on_screen(point):
    towards_camera = rotation((90 - CAMERA.pitch, 0, CAMERA.yaw)).inverted()
    seen = towards_camera @ (point - CAMERA.position())
    pixels = HEIGHT / 2 / tan(radians(CAMERA.field_of_view / 2)) / -seen.z
    return WIDTH / 2 + seen.x * pixels, HEIGHT / 2 - seen.y * pixels


def tower(turn):
    return [Placed(floor(), turn=turn), Placed(floor(), (0, 0, FLOOR_HEIGHT)), Placed(floor(), (0, 0, -FLOOR_HEIGHT))]


@cache
def empty_room(index):
    return render(tower(-90 * index), CAMERA, SIZE)


def hero_pose(bout, moment):
    if STRIKE <= moment < RECOVERED:
        return bout.hero_clip, moment - STRIKE
    return ("Victory", moment - RECOVERED) if bout is BOUTS[-1] and moment >= RECOVERED else ("Idle", moment)


def burst(frame, x, y, age):
    if not 0 < age < 1:
        return
    reach = 1 - (1 - age) ** 3
    stamp(frame, sprite("effects/impact"), x, y, 70 + 90 * reach, opacity=1 - progress(age, 0.1, 0.2))
    for index in range(8):
        angle = tau * index / 8 + 0.3
        stamp(frame, sprite("effects/coin" if index % 2 else "effects/gold_star"), x + 75 * reach * cos(angle),
              y - 70 * reach * sin(angle) + 40 * age * age, 26 * (1 - age ** 4), 200 * age)


def draw(time):
    index = min(int(time / BOUT_SECONDS), len(BOUTS) - 1)
    bout, moment = BOUTS[index], time - index * BOUT_SECONDS
    turned = 0 if bout is BOUTS[-1] else smooth(progress(moment, TURN, BOUT_SECONDS - TURN))
    leaving = 0 if bout is BOUTS[-1] else progress(moment, TURN - 0.12, 0.12)
    hero_size = overshoot(progress(moment, 0, 0.25)) * (1 - leaving)
    beaten = progress(moment, HIT, 0.3)

    actor_spot = floor().marker("Room0Actor1")
    hero_spot = floor().marker("Room0Hero").lerp(actor_spot, 0.12 + 0.2 * smooth(progress(moment, STRIKE - 0.1, 0.25)))
    figures = []
    if hero_size > 0.01:
        clip, clip_time = hero_pose(bout, moment)
        figures.append(Placed(model("heroes/scout"), hero_spot, 25, FIGURE_SCALE * hero_size, clip, clip_time))
    if beaten < 1:
        figures.append(Placed(model(f"actors/{bout.actor}"), actor_spot + Vector((beaten, 0, beaten)),
                              (0, 120 * beaten, -15), FIGURE_SCALE * (1 - beaten), "Idle", moment))

    frame = sky()
    stamp(frame, sprite("ui/cloud"), 20 + 5 * time, 80, 150)
    stamp(frame, sprite("ui/cloud"), 440 + 5 * time, 190, 130)
    if turned:
        to_come = 90 * (1 - turned)
        waiting = Placed(model(f"actors/{BOUTS[index + 1].actor}"), rotation((0, 0, to_come)) @ actor_spot,
                         to_come - 15, FIGURE_SCALE)
        frame.alpha_composite(render([*tower(-90 * (index + turned)), waiting], CAMERA, SIZE))
    else:
        frame.alpha_composite(empty_room(index))
        if figures:
            frame.alpha_composite(render(figures, CAMERA, SIZE))

    overhead = Vector((0, 0, 1.68))
    swell = 1 + 0.4 * sin(tau / 2 * progress(moment, HIT + 0.1, 0.3))
    stamp(frame, badge(bout.label, bout.colour), *on_screen(actor_spot + overhead),
          56 * overshoot(progress(moment, 0, 0.25)) * (1 - beaten))
    stamp(frame, badge(str(bout.after if moment > HIT + 0.2 else bout.before), "blue"),
          *on_screen(hero_spot + overhead), 60 * hero_size * swell)
    burst(frame, *on_screen(actor_spot + Vector((0, 0, 0.6))), progress(moment, HIT, 0.65))
    return frame
