"""Bakes the heroes, actors and props with their icons and portraits.

--sheets also draws contact sheets of the models and sprites in build/art/, and --clips draws them of every clip.
"""

import sys

import portraits
import sheets
from cast import CAST
from hero_clips import animate_hero
from heroes import HEROES
from kit import contact_sheet, export_glb, save_sprites
from props import PROPS
from raiders import king
from roster import ACTORS, animated, still


def bake_sprites(actors):
    heroes = [still(draw) for draw in HEROES]
    speakers = {model.name: model for model in heroes + [still(draw) for draw in CAST]}
    speakers["villain"] = still(king)
    groups = {
        "heroes": {hero.name: portraits.bust(hero, portraits.ICON_SIZE) for hero in heroes},
        "actors": {actor.name: portraits.whole_figure(actor) for actor in actors},
        "portraits": {name: portraits.bust(model, portraits.PORTRAIT_SIZE) for name, model in speakers.items()},
    }
    for group, pictures in groups.items():
        save_sprites(group, pictures)
    return groups


def main(options):
    heroes = [animated(draw, animate_hero) for draw in HEROES]
    actors = [animated(draw, animate) for draw, animate in ACTORS.items()]
    props = [still(draw) for draw in PROPS]
    for group, models in (("heroes", heroes), ("actors", actors), ("props", props)):
        for model in models:
            export_glb(model, group)
    sprites = bake_sprites(actors)
    if "--sheets" in options:
        sheets.model_sheets(heroes, actors, props)
        contact_sheet("icons", sprites["heroes"] | sprites["actors"], 8)
        contact_sheet("portraits", sprites["portraits"], 3)
    if "--clips" in options:
        sheets.clip_sheets(heroes, actors)


if __name__ == "__main__":
    main(sys.argv[1:])
