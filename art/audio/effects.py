"""The synthesised sound effects. Each recipe takes a pitch factor near 1, from which its variants come."""

from typing import Callable, NamedTuple

from synth import BELL, METAL, WOOD, driven, in_room, mix, noise, ring, run, struck, swelled, tone, voice

VARIANT_PITCHES = (1.0, 0.89, 1.12, 0.94)
HOLLOW = (1, 0, 0.3, 0, 0.12)


class Effect(NamedTuple):
    name: str
    recipe: Callable
    variants: int
    trim: float


EFFECTS = []


def effect(variants=1, trim=0):
    """Lists a recipe; `trim` is in decibels against the common loudness, for sounds that should stay in the back."""
    def register(recipe):
        EFFECTS.append(Effect(recipe.__name__, recipe, variants, trim))
        return recipe
    return register


def thump(pitch, seconds=0.2):
    return driven(struck(tone(seconds, pitch * 2.2, pitch, pitch * 0.7, pitch * 0.6)), 2.5)


def whoosh(seconds, *centres):
    return swelled(noise(seconds, *centres), 0.55)


def bubble(pitch, seconds=0.09):
    return struck(tone(seconds, pitch, pitch * 1.7, pitch * 2.3), 0.004)


def chimes(interval, seconds, pitches):
    return run(interval, [ring(seconds, pitch, BELL) for pitch in pitches])


def clink(pitch):
    return mix((0, 1, ring(0.26, pitch, BELL)), (0, 0.35, ring(0.08, pitch * 1.6, METAL)))


@effect(variants=3)
def attack(pitch):
    return in_room(mix((0, 0.9, whoosh(0.13, 700 * pitch, 3200 * pitch)), (0.09, 0.5, ring(0.3, 1250 * pitch, METAL)),
                       (0.09, 0.6, thump(170 * pitch, 0.12)), (0.09, 0.6, struck(noise(0.07, 4200, 2200)))))


@effect(variants=2)
def attack_magic(pitch):
    zap = struck(tone(0.3, 2100 * pitch, 800 * pitch, 420 * pitch, harmonics=HOLLOW, vibrato=0.08), 0.01)
    return in_room(mix((0, 0.6, whoosh(0.14, 900, 4500)), (0.07, 0.8, zap),
                       (0.1, 0.3, chimes(0.04, 0.25, [1760 * pitch, 2349 * pitch, 2794 * pitch]))), wetness=0.3)


@effect(variants=3)
def attack_creature(pitch):
    growl = voice(0.22, 130 * pitch, 190 * pitch, 110 * pitch, formants=(600, 1400), vibrato=0.12)
    return in_room(mix((0, 0.9, driven(growl)), (0.04, 0.6, whoosh(0.14, 500, 1900 * pitch)),
                       (0.16, 0.8, ring(0.1, 420 * pitch, WOOD))))


@effect(variants=3)
def damage(pitch):
    return in_room(driven(mix((0, 1, thump(140 * pitch)), (0, 1.1, struck(noise(0.12, 1900 * pitch, 600, octaves=1))),
                              (0, 0.6, ring(0.09, 520 * pitch, WOOD)))))


@effect(variants=2)
def damage_hero(pitch):
    return mix((0, 0.8, damage(pitch)), (0.03, 0.9, voice(0.2, 400 * pitch, 440 * pitch, 270 * pitch,
                                                          formants=(520, 1000))))


@effect(variants=3)
def defeat(pitch):
    squeal = voice(0.36, 520 * pitch, 600 * pitch, 360 * pitch, 190 * pitch, formants=(850, 1700), vibrato=0.05)
    return in_room(mix((0, 0.7, thump(150 * pitch)), (0.02, 1, squeal), (0.08, 0.35, whoosh(0.3, 2400, 700))))


@effect()
def defeat_hero(pitch):
    fall = swelled(tone(0.6, 900 * pitch, 640 * pitch, 260 * pitch, harmonics=(1, 0.25, 0.1), vibrato=0.03), 0.1)
    clatter = run(0.09, [gain * ring(0.2, note, METAL) for gain, note in ((1, 760), (0.6, 930), (0.35, 840))])
    return in_room(mix((0, 0.8, damage(0.9)), (0.08, 0.5, fall), (0.62, 0.9, thump(110, 0.28)), (0.64, 0.45, clatter)))


@effect(variants=3, trim=-2)
def vanish(pitch):
    return in_room(mix((0, 0.7, bubble(330 * pitch)), (0.01, 1, struck(noise(0.36, 2400 * pitch, 500), 0.015)),
                       (0.08, 0.14, chimes(0.05, 0.2, [2093 * pitch, 2794 * pitch]))))


@effect(variants=2)
def pickup(pitch):
    return in_room(mix((0, 0.7, bubble(420 * pitch)),
                       (0.04, 0.7, chimes(0.06, 0.3, [880 * pitch, 1175 * pitch, 1760 * pitch]))))


@effect()
def potion(pitch):
    gulps = run(0.085, [bubble(note * pitch, 0.11) for note in (240, 300, 380)])
    return in_room(mix((0, 1, gulps), (0.26, 0.45, chimes(0.06, 0.4, [1175, 1397, 1760]))))


@effect()
def power_up(pitch):
    unsheathe = swelled(noise(0.22, 2500, 6500, octaves=0.25), 0.8)
    return in_room(mix((0, 0.6, unsheathe), (0.17, 0.4, ring(0.6, 1760 * pitch, METAL)),
                       (0.1, 0.6, chimes(0.055, 0.45, [587, 880, 1175, 1760]))), wetness=0.3)


@effect()
def trap(pitch):
    snap = mix((0, 1, ring(0.22, 640 * pitch, METAL)), (0, 1, struck(noise(0.06, 3400, 2000))), (0, 0.8, thump(150)))
    return in_room(mix((0, 0.4, ring(0.04, 1500, WOOD)), (0.06, 1, driven(snap))))


@effect()
def curse(pitch):
    moans = [swelled(tone(0.65, note * pitch, note * 0.6, harmonics=HOLLOW, vibrato=0.04), 0.2) for note in (440, 622)]
    return in_room(mix((0, 0.5, run(0.05, moans)), (0, 0.5, whoosh(0.6, 2600, 500))), 0.6, 0.4)


@effect()
def unlock(pitch):
    chain = run(0.05, [ring(0.09, note * pitch, METAL) for note in (900, 1040, 960, 1150, 1080)])
    return in_room(mix((0, 0.9, ring(0.08, 600, WOOD)), (0.07, 0.45, chain), (0.33, 0.8, thump(160)),
                       (0.33, 0.6, ring(0.4, 520, METAL))))


@effect()
def reset(pitch):
    rewind = swelled(tone(0.5, 260 * pitch, 420 * pitch, 1170 * pitch, harmonics=(1, 0.3), vibrato=0.07), 0.8)
    return in_room(mix((0, 0.45, rewind), (0, 0.5, whoosh(0.5, 500, 4000)),
                       (0.42, 0.6, chimes(0.05, 0.5, [1175, 1480, 1760]))), wetness=0.3)


@effect(variants=3, trim=-4)
def move_out(pitch):
    hop = swelled(tone(0.17, 280 * pitch, 460 * pitch, 820 * pitch, harmonics=(1, 0.2)), 0.25)
    return mix((0, 0.55, hop), (0, 0.7, whoosh(0.2, 700, 2800 * pitch)))


@effect(variants=3, trim=-4)
def move_in(pitch):
    return in_room(mix((0, 0.5, whoosh(0.09, 2200 * pitch, 800)), (0.06, 0.8, thump(130 * pitch, 0.14)),
                       (0.06, 0.8, ring(0.13, 330 * pitch, WOOD))), 0.2)


@effect(variants=3, trim=-3)
def turn(pitch):
    ratchet = run(0.045, [ring(0.05, (620 + 45 * tooth) * pitch, WOOD) for tooth in range(5)])
    return in_room(mix((0, 0.8, swelled(noise(0.3, 260 * pitch, 520 * pitch, 300, octaves=0.9))), (0.01, 0.45, ratchet),
                       (0.25, 0.7, ring(0.14, 300 * pitch, WOOD)), (0.25, 0.45, thump(120, 0.12))))


@effect(trim=-2)
def wrong_side(pitch):
    return in_room(run(0.14, [mix((0, 1, struck(tone(0.24, note * pitch, note * 0.94, harmonics=HOLLOW), 0.006)),
                                  (0, 0.5, ring(0.07, note * 1.5, WOOD))) for note in (392, 294)]))


@effect(variants=2, trim=-5)
def button(pitch):
    return mix((0, 1, bubble(480 * pitch, 0.11)), (0, 0.5, ring(0.04, 1300 * pitch, WOOD)))


@effect(trim=-3)
def button_refused(pitch):
    return run(0.11, [driven(struck(tone(0.13, note * pitch, note * 0.9, harmonics=(1, 0.6, 0.5, 0.2)), 0.005))
                      for note in (233, 196)])


@effect(trim=-6)
def popup(pitch):
    return mix((0, 0.6, whoosh(0.14, 600, 2400)), (0.08, 0.8, bubble(392 * pitch, 0.14)))


@effect(variants=3, trim=-2)
def loot(pitch):
    return in_room(mix((0, 0.7, clink(1568 * pitch)), (0.065, 1, clink(2093 * pitch))))


@effect()
def coins(pitch):
    falls = ((0, 1568), (0.06, 2093), (0.1, 1760), (0.17, 2349), (0.21, 1976), (0.29, 2637), (0.36, 2093),
             (0.46, 3136))
    return in_room(mix(*((start, 1 - start, clink(note * pitch)) for start, note in falls)))


@effect(variants=4, trim=-9)
def step(pitch):
    return mix((0, 0.8, struck(noise(0.11, 1300 * pitch, 500 * pitch, octaves=1), 0.005)),
               (0, 0.5, thump(150 * pitch, 0.08)))


@effect(trim=-5)
def curtain(pitch):
    return whoosh(0.45, 350 * pitch, 1500 * pitch, 600 * pitch)
