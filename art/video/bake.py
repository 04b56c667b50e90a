"""Bakes assets/video/promo.ogv from the baked models and sprites. It has no words, so it suits every language."""

import subprocess

from kit.paths import ASSETS

import raid_shot
import title_shot
from canvas import HEIGHT, WIDTH, progress, smooth

FRAME_RATE = 24
WIPE_SECONDS = 0.3


def frames():
    wipe_start = raid_shot.SECONDS - WIPE_SECONDS
    for number in range(round((wipe_start + title_shot.SECONDS) * FRAME_RATE)):
        time = number / FRAME_RATE
        covered = smooth(progress(time, wipe_start, WIPE_SECONDS))
        frame = raid_shot.draw(time) if covered < 1 else title_shot.draw(time - wipe_start)
        if 0 < covered < 1:
            frame.paste(title_shot.draw(time - wipe_start), (0, round(HEIGHT * (covered - 1))))
        yield frame.convert("RGB")


def main():
    path = ASSETS / "video" / "promo.ogv"
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["ffmpeg", "-y", "-loglevel", "error", "-f", "rawvideo", "-pixel_format", "rgb24",
                    "-video_size", f"{WIDTH}x{HEIGHT}", "-framerate", str(FRAME_RATE), "-i", "-",
                    "-c:v", "libtheora", "-q:v", "5.5", "-g", "64", "-pix_fmt", "yuv420p", "-threads", "2",
                    "-fflags", "+bitexact", path],
                   input=b"".join(frame.tobytes() for frame in frames()), check=True)


if __name__ == "__main__":
    main()
