"""Bakes assets/sounds/ and assets/music/, and measures what was encoded: it fails on a high peak or a bad seam."""

import shutil
import sys
from pathlib import Path

import mastering
from effects import EFFECTS, VARIANT_PITCHES
from score import SOUND_FONT, Score
from synth import RATE

SOURCES = Path(__file__).resolve().parent
ASSETS = SOURCES.parents[1] / "assets"
EFFECT_LOUDNESS = -17
MUSIC_LOUDNESS = -22
HIGHEST_PEAK = -1


def sounds():
    """Yields (name, samples, trim)."""
    for effect in EFFECTS:
        for index, pitch in enumerate(VARIANT_PITCHES[:effect.variants], 1):
            yield f"{effect.name}_{index}" if effect.variants > 1 else effect.name, effect.recipe(pitch), effect.trim
    for path in sorted((SOURCES / "jingles").glob("*.score")):
        yield path.stem, Score(path).perform().mean(axis=1), 0


def write(path, samples, measure, loudness, quality):
    decoded = mastering.encode(mastering.levelled(samples, measure, loudness), path, quality)
    peak = mastering.peak(decoded)
    print(f"{path.stem:20} {len(decoded) / RATE:6.2f} s {measure(decoded):6.1f} LUFS, peak {peak:5.1f} dB")
    if peak > HIGHEST_PEAK:
        sys.exit(f"{path.name} peaks above {HIGHEST_PEAK} dB")
    return decoded


def emptied(folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    return folder


def main():
    folder = emptied(ASSETS / "sounds")
    for name, samples, trim in sounds():
        write(folder / f"{name}.ogg", mastering.tidied(samples), mastering.loudest_moment, EFFECT_LOUDNESS + trim, 4)

    folder = emptied(ASSETS / "music")
    for path in sorted((SOURCES / "music").glob("*.score")):
        loop = write(folder / f"{path.stem}.ogg", Score(path).perform_as_loop(), mastering.average_loudness,
                     MUSIC_LOUDNESS, 3)
        step = mastering.seam_step(loop)
        print(f"{'':20} the seam's step is {step:.2f} of the largest near it")
        if step > 1:
            sys.exit(f"{path.stem}.ogg clicks where it loops")

    licence = Path("/usr/share/doc/fluid-soundfont-gm/copyright").read_text()
    (folder / "LICENSE.txt").write_text(f"The music and jingles are played on {Path(SOUND_FONT).stem}.\n\n{licence}")


if __name__ == "__main__":
    main()
