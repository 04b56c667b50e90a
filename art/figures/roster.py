"""Who there is, and how a drawing function becomes a finished model."""

import actor_clips as moves
import artifacts
import beasts
import keepers
import raiders
from figure import Figure

BADGE_GAP = 0.05
# At this size a hero and three actors stand side by side in a room.
ROOM_SCALE = 0.9

ACTORS = {
    beasts.slime: moves.bouncer,
    raiders.rat: moves.fighter,
    beasts.crab: moves.fighter,
    raiders.goblin: moves.fighter,
    beasts.boar: moves.fighter,
    beasts.mushroom: moves.bouncer,
    beasts.frog: moves.bouncer,
    raiders.mummy: moves.shover,
    beasts.cactus: moves.fighter,
    raiders.skeleton: moves.fighter,
    beasts.yeti: moves.brawler,
    raiders.imp: moves.fighter,
    beasts.dragon: moves.fighter,
    raiders.dark_knight: moves.fighter,
    raiders.king: moves.fighter,
    beasts.bat: moves.swooper,
    raiders.archer: moves.shooter,
    beasts.ghost: moves.floater,
    keepers.guard: moves.fighter,
    keepers.ogre: moves.shover,
    keepers.golem: moves.brawler,
    artifacts.potion: moves.relic,
    artifacts.chest: moves.coffer,
    artifacts.sword: moves.relic,
    artifacts.spikes: moves.trap,
    artifacts.bomb: moves.explosive,
    artifacts.curse: moves.relic,
}


def still(draw):
    """A model without clips, named after the function that draws it."""
    figure = Figure(draw.__name__)
    draw(figure)
    return figure


def animated(draw, animate):
    """A model that hangs from a Body node, with a Badge marker where its number goes."""
    figure = Figure(draw.__name__)
    with figure.at(scale=ROOM_SCALE), figure.joint("Body"):
        draw(figure)
    figure.marker("Badge", (0, 0, figure.bounds()[1].z + BADGE_GAP))
    animate(figure)
    return figure
