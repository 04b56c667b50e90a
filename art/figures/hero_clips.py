"""The clips that all heroes share. A hero stands half turned to the camera, so it twists on to face its foe."""

from math import cos, sin, tau

SQUASH, STRETCH = (1.14, 1.14, 0.82), (0.92, 0.92, 1.14)
SHUT = (1.15, 1, 0.14)
HIT_TIME = 0.2


def _idle(figure):
    length = 2.4

    def breath(time, lag=0.0):
        return sin(tau * (2 * time / length - lag))

    clip = figure.clip("Idle", length)
    clip.scale("Body", lambda time: (1 - 0.012 * breath(time), 1, 1 + 0.028 * breath(time)))
    clip.turn("Head", lambda time: (2 * breath(time, 0.15), 3 * sin(tau * time / length), 0))
    clip.turn("Weapon", lambda time: (6 * breath(time, 0.2), 0, 0))
    clip.turn("OffHand", lambda time: (0, 5 * breath(time, 0.2), 0))
    clip.turn("Cape", lambda time: (7 + 7 * breath(time, 0.3), 0, 0))
    clip.scale("Eyes", {1.6: 1, 1.67: SHUT, 1.77: 1})


def _attack(figure):
    wind, hit, hold = 0.11, HIT_TIME, 0.28
    clip = figure.clip("Attack", 0.45)
    clip.move(
        "Body", {wind: (-0.06, 0.08, 0), 0.16: (0.04, -0.1, 0.14), hit: (0.1, -0.22, 0.02), hold: (0.1, -0.22, 0)}
    )
    clip.turn("Body", {wind: (-14, 0, -12), hit: (10, 0, 20), hold: (7, 0, 16)})
    clip.scale("Body", {wind: SQUASH, 0.17: STRETCH, hold: (1.06, 1.06, 0.94)})
    clip.turn("Weapon", {wind: (-45, 5, 0), hit: (42, 0, -20), hold: (56, 0, -22)})
    clip.move("Weapon", {wind: (0.06, -0.04, 0.2), hit: (0, -0.16, 0.1), hold: (0, -0.14, 0.06)})
    clip.scale("Weapon", {wind: 1.1, hit: 1.3, hold: 1.15})
    clip.turn("OffHand", {wind: (-20, 0, 15), hit: (25, 0, -35)})
    clip.turn("Head", {wind: (6, 0, -8), hit: (-12, 0, 8)})
    clip.turn("Cape", {wind: 0, hold: (50, 0, 0)})
    clip.turn("LeftLeg", {wind: 0, hit: (-45, 0, 0)})
    clip.turn("RightLeg", {wind: 0, hit: (40, 0, 0)})


def _take_damage(figure):
    clip = figure.clip("TakeDamage", 0.4)
    clip.move("Body", {0.07: (-0.11, 0.13, 0.08), 0.2: (-0.13, 0.15, 0)})
    clip.turn("Body", {0.07: (-22, -6, 0), 0.22: (8, 3, 0)})
    clip.scale("Body", {0.07: STRETCH, 0.2: SQUASH})
    clip.turn("Head", {0.1: (-14, 0, -14), 0.2: (8, 0, 12), 0.3: (0, 0, -6)})
    clip.turn("Weapon", {0.1: (-25, 25, 0)})
    clip.turn("OffHand", {0.1: (-30, 35, 0)})
    clip.turn("LeftLeg", {0.08: (-45, 0, 0), 0.22: 0})
    clip.scale("Eyes", {0.04: SHUT, 0.28: SHUT})


def _defeat(figure):
    """Spins dizzily and ends sitting slumped, which keeps the hero inside the room and its face in view."""
    end = 0.9
    clip = figure.clip("Defeat", end)
    seated = (0, 0.06, -0.13)
    clip.move("Body", {0.22: (0, 0.04, 0.3), 0.45: seated, 0.57: (0, 0.06, -0.05), 0.68: seated, end: seated})
    clip.turn("Body", {0.45: (-20, 0, -380), end: (-10, -7, -380)})
    clip.scale("Body", {0.2: STRETCH, 0.4: 1, 0.47: SQUASH, 0.6: 1})
    clip.turn("Head", {0.5: (-15, 10, 0), 0.7: (20, -18, 0), end: (16, -14, 0)})
    clip.turn("Weapon", {0.45: (-20, -10, 0), 0.7: (55, 30, 30), end: (55, 30, 30)})
    clip.turn("OffHand", {0.45: (0, 40, 0), end: (0, -15, -25)})
    clip.turn("Cape", {0.3: (55, 0, 0), end: (35, 0, 0)})
    for leg, splay in (("LeftLeg", 25), ("RightLeg", -25)):
        clip.turn(leg, {0.42: (-72, 0, splay), end: (-78, 0, splay)})
        clip.move(leg, {0.42: (0, -0.1, -0.02), end: (0, -0.1, -0.02)})
    clip.scale("Eyes", {0.08: SHUT, end: SHUT})


def _cheer(clip, start, end):
    """Holds the weapon high between two moments."""
    clip.move("Weapon", {start: (0.08, -0.06, 0.17), end: (0.08, -0.06, 0.17)})
    clip.turn("Weapon", {start: (-8, -10, 0), end: (-8, -10, 0)})
    clip.turn("OffHand", {start: (-20, 55, 0), end: (-20, 55, 0)})
    clip.turn("Head", {start: (-10, -6, 0), end: (-10, -6, 0)})


def _victory(figure):
    clip = figure.clip("Victory", 1.2)
    _cheer(clip, 0, 1.2)
    clip.move(
        "Body", {0.1: (0, 0, 0), 0.32: (0, 0, 0.32), 0.54: (0, 0, 0), 0.7: (0, 0, 0), 0.9: (0, 0, 0.22), 1.1: (0, 0, 0)}
    )
    clip.scale("Body", {0: SQUASH, 0.2: STRETCH, 0.48: 1, 0.6: SQUASH, 0.8: STRETCH, 1.05: 1, 1.2: SQUASH})
    clip.turn("Body", {0: -25, 0.32: (0, -8, -40), 0.6: -25, 0.9: (0, 8, -10), 1.2: -25})
    clip.turn("Cape", {0.2: 0, 0.5: (50, 0, 0), 0.75: 0, 1.05: (40, 0, 0)})
    clip.turn("LeftLeg", {0.32: (0, -30, 0), 0.6: 0, 0.9: (-40, 0, 0)})
    clip.turn("RightLeg", {0.32: (0, 30, 0), 0.6: 0, 0.9: (40, 0, 0)})


def _pickup(figure):
    clip = figure.clip("Pickup", 0.5)
    clip.move("Body", {0.14: (0.12, -0.14, 0), 0.32: (0.05, -0.06, 0.18)})
    clip.turn("Body", {0.14: (16, 0, 22), 0.32: (-8, 0, -10)})
    clip.scale("Body", {0.14: SQUASH, 0.3: STRETCH})
    clip.turn("OffHand", {0.14: (-25, 0, 55), 0.32: (-30, 55, 0)})
    clip.move("Weapon", {0.14: (0, 0, 0), 0.32: (0.06, -0.04, 0.12)})
    clip.scale("Eyes", {0.18: 1, 0.3: 1.25})


def _tower_complete(figure):
    clip = figure.clip("TowerComplete", 0.9)
    _cheer(clip, 0.25, 0.74)
    clip.move("Body", {0.12: (0, 0, 0), 0.35: (0, 0, 0.38), 0.58: (0, 0, 0)})
    clip.turn("Body", {0.12: 20, 0.58: -385, 0.76: -385, 0.9: -360})
    clip.scale("Body", {0.12: SQUASH, 0.25: STRETCH, 0.52: 1, 0.62: SQUASH, 0.74: 1})
    clip.turn("Cape", {0.4: (65, 0, 0)})


def _reset(figure):
    clip = figure.clip("Reset", 0.4)
    clip.move("Body", {0: (0, 0, -0.12), 0.16: (0, 0, 0.2), 0.29: (0, 0, 0)})
    clip.scale("Body", {0: SQUASH, 0.13: STRETCH, 0.31: (1.08, 1.08, 0.9)})
    clip.turn("Head", {0: (16, -14, 0), 0.14: 22, 0.26: -18})
    clip.scale("Eyes", {0: SHUT, 0.14: 1.2})


def _walk(figure):
    """Two strides, to go with two of the map hero's hops."""
    length = 0.5

    def swing(degrees):
        return lambda time: (degrees * sin(tau * time / length), 0, 0)

    clip = figure.clip("Walk", length)
    for node, degrees in (("LeftLeg", 55), ("RightLeg", -55), ("Weapon", -22), ("OffHand", 30)):
        clip.turn(node, swing(degrees))
    clip.turn("Body", lambda time: (5, 5 * sin(tau * time / length), 0))
    clip.scale("Body", lambda time: (1, 1, 1 - 0.07 * cos(2 * tau * time / length)))
    clip.turn("Cape", lambda time: (35 + 14 * sin(2 * tau * time / length), 0, 0))


def animate_hero(figure):
    for add_clip in (_idle, _attack, _take_damage, _defeat, _victory, _pickup, _tower_complete, _reset, _walk):
        add_clip(figure)
