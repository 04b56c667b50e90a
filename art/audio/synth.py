"""Building blocks for sound effects. A sound is a mono array of samples; times are seconds and pitches hertz."""

import numpy
from scipy import signal

RATE = 44100

# Overtones as (multiple of the pitch, strength, share of the decay time).
WOOD = ((1, 1, 1), (2.57, 0.5, 0.5), (4.2, 0.25, 0.3))
METAL = ((1, 1, 1), (1.48, 0.7, 0.8), (2.14, 0.6, 0.6), (2.93, 0.4, 0.5), (4.07, 0.25, 0.3))
BELL = ((1, 1, 1), (2, 0.3, 0.6), (3.01, 0.12, 0.35), (4.2, 0.08, 0.2))


def times(seconds):
    return numpy.arange(round(seconds * RATE)) / RATE


def glide(seconds, pitches):
    """A pitch for every sample, passing evenly through the given ones."""
    knots = numpy.linspace(0, seconds, len(pitches))
    return numpy.exp(numpy.interp(times(seconds), knots, numpy.log(pitches)))


def struck(sound, attack=0.002):
    """Starts at once and dies away by its end."""
    position = numpy.linspace(0, 1, len(sound))
    onset = numpy.minimum(numpy.arange(len(sound)) / (attack * RATE), 1)
    return sound * onset * numpy.exp(-4 * position) * (1 - position)


def swelled(sound, crest=0.4):
    position = numpy.linspace(0, 1, len(sound))
    return sound * numpy.sin(numpy.interp(position, (0, crest, 1), (0, numpy.pi / 2, numpy.pi))) ** 2


def tone(seconds, *pitches, harmonics=(1,), vibrato=0.0):
    pitch = glide(seconds, pitches) * (1 + vibrato * numpy.sin(2 * numpy.pi * 13 * times(seconds)))
    phase = 2 * numpy.pi * numpy.cumsum(pitch) / RATE
    return sum(strength * numpy.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def to_unit_peak(sound):
    return sound / numpy.abs(sound).max()


def noise(seconds, *centres, octaves=0.6):
    """A band of noise whose centre passes through the given pitches."""
    white = numpy.random.default_rng(round(sum(centres))).standard_normal(len(times(seconds)) + 512)
    pitches, moments, spectrum = signal.stft(white, RATE, nperseg=512)
    centre = numpy.interp(moments, times(seconds), glide(seconds, centres))
    distance = numpy.log2(numpy.maximum(pitches, 1)[:, None] / centre) / octaves
    _, band = signal.istft(spectrum * numpy.exp(-distance ** 2 / 2), RATE, nperseg=512)
    return to_unit_peak(band[:len(times(seconds))])


def ring(seconds, pitch, material):
    return to_unit_peak(mix(*((0, strength, struck(tone(seconds * share, pitch * multiple), 0.001))
                              for multiple, strength, share in material)))


def voice(seconds, *pitches, formants=(750, 1250), vibrato=0.02):
    """A cartoon vowel."""
    buzz = tone(seconds, *pitches, harmonics=[1 / number for number in range(1, 20)], vibrato=vibrato)
    vowel = sum(signal.lfilter(*signal.iirpeak(formant, 4, RATE), buzz) for formant in formants)
    return swelled(to_unit_peak(vowel), 0.15)


def mix(*layers):
    """Sums layers of (start time, gain, sound)."""
    starts = [round(start * RATE) for start, _, _ in layers]
    total = numpy.zeros(max(start + len(sound) for start, (_, _, sound) in zip(starts, layers)))
    for start, (_, gain, sound) in zip(starts, layers):
        total[start:start + len(sound)] += gain * sound
    return total


def run(interval, sounds):
    """The sounds one after another."""
    return mix(*((index * interval, 1, sound) for index, sound in enumerate(sounds)))


def driven(sound, amount=2.0):
    """Soft saturation, which adds the overtones that let a phone's speaker suggest a low thump."""
    return numpy.tanh(amount * to_unit_peak(sound))


def in_room(sound, seconds=0.35, wetness=0.18):
    echoes = struck(noise(seconds, 2200, 900, octaves=1.6), 0.012)
    return mix((0, 1, sound), (0.012, wetness, signal.fftconvolve(sound, echoes / numpy.linalg.norm(echoes))))
