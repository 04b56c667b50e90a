"""Contact sheets of the models and their clips, posed as they stand in a room."""

from kit import Camera, Placed, contact_sheet, render

ROOM_WALL = "c98458"
HERO_TURN, ACTOR_TURN = 40, -10
FRAMES_A_CLIP = 8


def _shot(model, turn, size, distance, clip=None, time=0.0):
    return render(
        Placed(model, turn=turn, clip=clip, time=time), Camera((0, 0, 0.6), distance), (size, size), samples=3
    )


def _film(model, turn, clip):
    times = [model.clips[clip].length * frame / (FRAMES_A_CLIP - 1) for frame in range(FRAMES_A_CLIP)]
    return {f"{model.name} {clip} {time:.2f}": _shot(model, turn, 130, 4.3, clip, time) for time in times}


def model_sheets(heroes, actors, props):
    views = {f"{hero.name} {turn}": _shot(hero, turn, 300, 3.6) for turn in (HERO_TURN, 0, 160) for hero in heroes}
    contact_sheet("heroes", views, len(heroes), ROOM_WALL)
    contact_sheet("actors", {actor.name: _shot(actor, ACTOR_TURN, 270, 3.4) for actor in actors}, 7, ROOM_WALL)
    contact_sheet("props", {prop.name: render(prop) for prop in props}, background=ROOM_WALL)


def clip_sheets(heroes, actors):
    takes = {
        "hero_clips": [_film(hero, HERO_TURN, clip) for clip in heroes[0].clips for hero in heroes],
        "actor_clips": [_film(actor, ACTOR_TURN, clip) for actor in actors for clip in actor.clips],
    }
    for name, films in takes.items():
        contact_sheet(
            name, {caption: frame for film in films for caption, frame in film.items()}, 2 * FRAMES_A_CLIP, ROOM_WALL
        )
