"""The ways in which actors move. Each gives a figure its Idle and Attack, moving whichever known nodes it has."""

from math import sin, tau

from hero_clips import HIT_TIME, SQUASH, STRETCH

ATTACK_LENGTH = 0.45
QUICK_HIT_TIME = 0.1


def _wave(clip, cycles=1, lag=0.0):
    return lambda time: sin(tau * (cycles * time / clip.length - lag))


def _flap(figure, clip, cycles):
    beat = _wave(clip, cycles)
    if "LeftWing" in figure.nodes:
        clip.turn("LeftWing", lambda time: (0, 26 * beat(time), -10 * beat(time)))
        clip.turn("RightWing", lambda time: (0, -26 * beat(time), 10 * beat(time)))


def _idle(figure, squash, hover=0.0, flaps=1):
    # Lengths differ, so that a room of monsters does not breathe in step.
    clip = figure.clip("Idle", figure.random.choice((1.1, 1.2, 1.3, 1.4, 1.5)))
    breath, late = _wave(clip), _wave(clip, lag=0.2)
    clip.scale(
        "Body", lambda time: (1 - squash / 2 * breath(time), 1 - squash / 2 * breath(time), 1 + squash * breath(time))
    )
    if hover:
        clip.move("Body", lambda time: (0, 0, hover * late(time)))
    if "Head" in figure.nodes:
        clip.turn("Head", lambda time: (2 * breath(time), 4 * late(time), 0))
    if "Weapon" in figure.nodes:
        clip.turn("Weapon", lambda time: (6 * late(time), 0, 0))
    _flap(figure, clip, flaps)


def _lunge(figure, hit=HIT_TIME, swing=50, leap=0.12, bow=16):
    """The actor stands half turned to the camera, so it twists on towards the hero as it strikes."""
    wind, hold = hit * 0.55, hit + 0.08
    clip = figure.clip("Attack", ATTACK_LENGTH)
    landing = (-0.24, -0.12, 0)
    clip.move("Body", {wind: (0.07, 0.05, 0), hit * 0.82: (-0.1, -0.06, leap), hit: landing, hold: landing})
    clip.turn("Body", {wind: (-12, 0, -35), hit: (bow, 0, -35), hold: (bow * 0.7, 0, -30)})
    clip.scale("Body", {wind: SQUASH, hit * 0.85: STRETCH, hold: (1.07, 1.07, 0.93)})
    if "Head" in figure.nodes:
        clip.turn("Head", {wind: (-10, 0, 0), hold: (8, 0, 0)})
    if "Weapon" in figure.nodes:
        clip.turn("Weapon", {wind: (-0.7 * swing, 0, 0), hit: (swing, 0, 15), hold: (swing, 0, 15)})
        clip.scale("Weapon", {hit: 1.2})
    if "Tongue" in figure.nodes:
        clip.scale("Tongue", {wind: 1, hit: (1.3, 5, 1), hold: (1.3, 4, 1)})
    _flap(figure, clip, 2)


def fighter(figure):
    _idle(figure, squash=0.035)
    _lunge(figure)


def brawler(figure):
    """Its arms hang down, so its blow is an uppercut."""
    _idle(figure, squash=0.03)
    _lunge(figure, swing=-95, bow=4)


def shover(figure):
    _idle(figure, squash=0.025)
    _lunge(figure, swing=12, leap=0.03, bow=10)


def bouncer(figure):
    _idle(figure, squash=0.08)
    _lunge(figure, leap=0.3, bow=10)


def floater(figure):
    _idle(figure, squash=0.02, hover=0.05)
    _lunge(figure, swing=25)


def swooper(figure):
    _idle(figure, squash=0.02, hover=0.06, flaps=3)
    _lunge(figure, QUICK_HIT_TIME, bow=25)


def shooter(figure):
    _idle(figure, squash=0.035)
    _lunge(figure, QUICK_HIT_TIME, swing=10, leap=0.04, bow=-8)


def _twinkle(figure, idle, attack):
    pulse, sway = _wave(idle, 2), _wave(idle)
    if "Sparkles" in figure.nodes:
        idle.scale("Sparkles", lambda time: 1 + 0.14 * pulse(time))
        idle.turn("Sparkles", lambda time: (0, 14 * sway(time), 0))
        attack.scale("Sparkles", {HIT_TIME: 1.7})


def relic(figure):
    """Hovers over its stand, and leaps with a spin when it is taken."""
    idle, attack = figure.clip("Idle", 1.8), figure.clip("Attack", ATTACK_LENGTH)
    bob, sway = _wave(idle), _wave(idle, lag=0.25)
    idle.move("Item", lambda time: (0, 0, 0.03 + 0.035 * bob(time)))
    idle.turn("Item", lambda time: (0, 3 * sway(time), 14 * sway(time)))
    attack.move("Item", {HIT_TIME: (-0.12, -0.06, 0.28), 0.32: (-0.12, -0.06, 0.26)})
    attack.turn("Item", {0.36: 360, ATTACK_LENGTH: 360})
    attack.scale("Item", {0.07: SQUASH, HIT_TIME: 1.2})
    _twinkle(figure, idle, attack)


def coffer(figure):
    idle, attack = figure.clip("Idle", 1.8), figure.clip("Attack", ATTACK_LENGTH)
    idle.turn("Lid", {0.9: (14, 0, 0)})
    attack.turn("Lid", {0.08: (30, 0, 0), HIT_TIME: (-45, 0, 0), 0.34: (-35, 0, 0)})
    attack.scale("Body", {0.08: SQUASH, HIT_TIME: STRETCH})
    attack.move("Body", {0.08: (0, 0, 0), 0.22: (0, 0, 0.18), 0.38: (0, 0, 0)})
    _twinkle(figure, idle, attack)


def trap(figure):
    figure.clip("Idle", 1.6).scale("Item", {0.9: (1, 1, 0.72), 1.0: (1, 1, 1.08), 1.15: 1})
    attack = figure.clip("Attack", ATTACK_LENGTH)
    attack.scale("Item", {0.12: (1, 1, 0.2), HIT_TIME: (1.15, 1.15, 1.6), 0.32: (1.1, 1.1, 1.45)})
    attack.turn("Body", {0.12: 0, HIT_TIME: (0, -20, 0), 0.32: (0, -16, 0)})
    attack.move("Body", {0.12: (0, 0, 0), HIT_TIME: (-0.1, 0, 0.14), 0.32: (-0.1, 0, 0.11)})


def explosive(figure):
    idle, attack = figure.clip("Idle", 0.8), figure.clip("Attack", ATTACK_LENGTH)
    rock, shiver = _wave(idle), _wave(attack, 4)
    idle.turn("Item", lambda time: (0, 4 * rock(time), 0))
    idle.scale("Item", {0.15: 1.05, 0.35: 1})
    attack.turn("Item", lambda time: (0, 9 * shiver(time), 0))
    attack.scale("Item", {0.08: SQUASH, HIT_TIME: 1.45, 0.32: 1.35})
    _twinkle(figure, idle, attack)
