"""The last shot: the logo between the four heroes."""

from canvas import HEIGHT, WIDTH, overshoot, progress, sky, sprite, stamp

SECONDS = 2.9
# Each hero's place across the frame, and the size of its bust.
HEROES = (("thief", 52, 112), ("mage", 428, 112), ("scout", 150, 96), ("warrior", 330, 96))


def draw(time):
    frame = sky()
    stamp(frame, sprite("ui/sunburst"), WIDTH / 2, 120, 620, turn=-8 * time, opacity=0.6)
    stamp(frame, sprite("ui/logo"), WIDTH / 2, 102, 320 * overshoot(progress(time, 0.2, 0.45)))
    for index, (name, x, size) in enumerate(HEROES):
        risen = overshoot(progress(time, 0.6 + 0.12 * index, 0.35))
        stamp(frame, sprite(f"heroes/{name}"), x, HEIGHT + size * (0.5 - 0.88 * risen), size)
    return frame
