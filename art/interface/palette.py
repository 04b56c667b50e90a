"""The interface's colours."""

from typing import NamedTuple

INK = "#2b2140"
WHITE = "#ffffff"
PAPER = "#fff0c8"
TIMBER = "#a9642f"
BRASS = "#ffc531"
SCARLET = "#ee4b3c"


def mix(first, second, amount):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


class Shades(NamedTuple):
    """One colour as a raised surface shows it: the top and bottom of its face, and its lower lip."""

    light: str
    face: str
    lip: str

    def pressed(self):
        return Shades(mix(self.light, self.face, 0.6), mix(self.face, self.lip, 0.25), mix(self.lip, INK, 0.15))

    def drained(self):
        """Nearly grey, with a trace of the hue left."""
        return Shades(*(mix(own, grey, 0.86) for own, grey in zip(self, ("#bcc0d2", "#8b8fa8", "#5b5d7c"))))


COLOURS = {
    "blue": Shades("#5db8ff", "#2478e8", "#1650b0"),
    "red": Shades("#ff7560", "#e5362f", "#a31f2a"),
    "green": Shades("#8fe348", "#43b526", "#27801f"),
    "gold": Shades("#ffe45c", "#ffb01e", "#c4740e"),
    "purple": Shades("#bd85ff", "#8642dc", "#57259e"),
    "steel": Shades("#c3cfe2", "#7d8cab", "#4f5a7a"),
    "orange": Shades("#ffc23c", "#ff7f14", "#c44c0c"),
    "cream": Shades("#fffaea", "#fdeac2", "#d9ac74"),
    "navy": Shades("#4a5590", "#363d70", "#242850"),
}

# What the pictures are made of, beside the colours above.
MATERIALS = {
    "snow": Shades("#ffffff", "#e2ecfb", "#b4c8ee"),
    "wood": Shades("#d38c48", "#a9642f", "#74401f"),
    "stone": Shades("#fff8e6", "#e3d2b4", "#b39c8c"),
    "sack": Shades("#f0c888", "#c98f4e", "#96612f"),
    "storm": Shades("#8389c4", "#54569a", "#2c2c68"),
}
