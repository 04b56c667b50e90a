"""Measures and sets loudness (in LUFS, K-weighted as in ITU-R BS.1770), and encodes to Ogg Vorbis."""

import subprocess

import numpy
from scipy import signal

from synth import RATE

# A head-related shelf and a high-pass, for 44.1 kHz.
K_WEIGHTING = [[1.53084123, -2.65097999, 1.16907908, 1, -1.66365511, 0.71259543],
               [1, -2, 1, 1, -1.98916967, 0.98919904]]
# Shorter than the standard's 400 ms, which would make clicks far too loud.
EFFECT_WINDOW = round(0.2 * RATE)


def decibels(amplitude):
    return 20 * numpy.log10(amplitude)


def peak(samples):
    return decibels(numpy.abs(samples).max())


def weighted_power(samples):
    weighted = signal.sosfilt(K_WEIGHTING, samples, axis=0) ** 2
    return weighted.reshape(len(samples), -1).sum(axis=1)


def average_loudness(samples):
    return 10 * numpy.log10(weighted_power(samples).mean()) - 0.691


def loudest_moment(samples):
    energy = signal.fftconvolve(weighted_power(samples), numpy.ones(EFFECT_WINDOW))
    return 10 * numpy.log10(energy.max() / EFFECT_WINDOW) - 0.691


def levelled(samples, measure, target):
    return samples * 10 ** ((target - measure(samples)) / 20)


def tidied(sound):
    """Without rumble, without the inaudible lead-in and tail, and faded at both ends."""
    sound = signal.sosfilt(signal.butter(2, 60, "highpass", fs=RATE, output="sos"), sound)
    audible = numpy.flatnonzero(numpy.abs(sound) > numpy.abs(sound).max() / 250)
    sound = sound[audible[0]:audible[-1]]
    return sound * numpy.interp(numpy.arange(len(sound)), (0, 24, len(sound) * 0.9, len(sound) - 1), (0, 1, 1, 0))


def seam_step(loop):
    """The jump from the last sample to the first, against the largest ordinary step within 10 ms of it."""
    reach = RATE // 100
    steps = numpy.abs(numpy.diff(numpy.concatenate((loop[-reach:], loop[:reach])), axis=0)).max(axis=1)
    return steps[reach - 1] / numpy.delete(steps, reach - 1).max()


def encode(samples, path, quality):
    """Writes the Ogg file, and returns the samples that a player will get from it."""
    channels = samples.size // len(samples)
    pcm = numpy.round(numpy.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={quality}", f"--output={path}", "-"], input=pcm, check=True)
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], stdout=subprocess.PIPE, check=True)
    return numpy.frombuffer(decoded.stdout, "<i2").reshape(samples.shape) / 32768
