/*
 * Builds raids from short scripts or from generation settings, starts them through the services of
 * the rules, and turns the hooks they raise into plain strings. `Start` prepares the game once,
 * replaces a running raid and ends with `RecordRaid`, which subscribes to the raid, the hero, and
 * the towers with their floors, rooms and actors. From then on the hooks add their names to
 * `events` in the order they are raised, and `Drop` hands over what has gathered.
 */
#include "rules/RaidTest.h"

#include "framework/math/GameMath.h"
#include "rules/actor/ActorService.h"
#include "rules/room/RoomService.h"
#include "rules/tower/TowerService.h"

namespace tarnwick::vyk {

namespace {

std::string NameOf(const Actor& actor) {
    // The hero is the actor without an `ActorType`. The HP is read at the moment of the call, so
    // names made while subscribing carry the HP at the start.
    return actor.ActorType ? actor.ActorType->Name + std::to_string(actor.HP) : "hero";
}

} // namespace

void RaidTest::Start(IRaidGenerationSettings& raidSettings) {
    camp.settings.RaidGenerationSettings = &raidSettings;
    // Runs for the first start of a test. Later starts keep this context and area, so the seed and
    // the progress carry over from one raid to the next.
    if (!rules) {
        Launch();
        Context().RaidGenerationContext = std::make_shared<RaidGenerationContext>();
        Context().RaidGenerationContext->HeroType = &scout;
        Context().RaidGenerationContext->RaidWorldMapArea = Area(camp).Entity;
    }
    auto& raids = Get<RaidService>();
    raids.StopCurrentRaid();
    // The seed has to be chosen before the random numbers are set up from it, and both before the
    // hero and towers are made. This order lets the same seed bring back the same raid.
    raids.InitNextRaidSeed();
    code::GameMath::InitRandom(Context().RaidGenerationContext->Seed);

    const auto raid = std::make_shared<RaidDataContext>(&camp.type);
    Get<HeroService>().GenerateHero(*raid);
    // Compares addresses: the fixture's own `scripted` is loaded from its records, and other
    // settings go to the generator.
    if (&raidSettings == &scripted) {
        raids.LoadPredefinedRaid(scripted.Raid, *raid);
    } else {
        raids.GenerateRaid(*raid);
    }
    Get<HeroService>().InitHeroHP(*raid);
    raids.StartRaid(raid);
    // Subscribes last, so the events of the start itself are not noted and a test's first list
    // begins with its first move.
    RecordRaid();
}

void RaidTest::Start(const std::vector<TowerScript>& towers) {
    // One count runs through all kinds of records in the order they are made. A tower of one floor
    // with one slime gets tower 100, section 101, room 102 and actor 103.
    code::EntityId nextId = 100;
    // The returned reference holds until the same list grows again. The loops below therefore
    // finish a record with all it contains before adding its next sibling.
    const auto add = [&](auto& records) -> auto& {
        records.emplace_back().id = nextId++;
        return records.back();
    };
    // Drops the records of the last script. `scriptedHero.HeroId` is left as it is, so a test sets
    // it once for several starts.
    scripted.Raid = {};
    scripted.HeroGenerationSettings = &scriptedHero;
    scriptedHero.HPForTowers.clear();
    for (const auto& [heroHP, floors] : towers) {
        scriptedHero.HPForTowers.push_back(heroHP);
        auto& tower = add(scripted.Raid.Towers);
        tower.Strategy = &clearAllRooms;
        for (const auto& floor : floors) {
            auto& section = add(tower.Sections);
            for (const auto& actors : floor) {
                auto& room = add(section.Rooms);
                for (const auto& [type, hp] : actors) {
                    auto& actor = add(room.Actors);
                    actor.ActorType = type;
                    actor.HP = hp;
                }
            }
        }
    }
    Start(scripted);
}

RaidTest::Events RaidTest::Drop(int row) {
    Get<SectionService>().DropHeroInSection(Running().Hero, Floor(row));
    return TakeEvents();
}

void RaidTest::Turn(int direction) {
    // Turns the floor that the hero stands on, so he must have been dropped into one first. The
    // `true` ends up as the last word of the event, where the turns of a reset show `false`.
    Get<SectionService>().RotateSection(Running().HeroSection, direction, true);
}

void RaidTest::RecordRaid() {
    RaidModel& raid = *Running().Raid;
    Record(raid.Completed, "raid Completed");
    Record(raid.TowerCompleted, "raid TowerCompleted");
    Record(raid.TowerReset, "raid TowerReset");
    // The hook passes the tower along with its index, so each move also checks that the two agree.
    raid.HeroMoveToTower.Subscribe(this, [this](auto tower, int index) {
        EXPECT_EQ(tower->Entity->TowerIndex, index);
        events.push_back(fmt::format("raid HeroMoveToTower {}", index));
    });
    raid.ActorDefeated.Subscribe(
        this, [this](auto actor) { events.push_back("raid ActorDefeated " + NameOf(*actor->Entity)); });

    HeroModel& hero = *Running().Hero;
    RecordActor(hero, "hero");
    Record(hero.TowerComplete, "hero TowerComplete");
    Record(hero.Pickup, "hero Pickup");
    Record(hero.EntersRoom, "hero EntersRoom");
    Record(hero.LeavesRoom, "hero LeavesRoom");
    Record(hero.EntersSection, "hero EntersSection");
    Record(hero.LeavesSection, "hero LeavesSection");
    hero.UpdateHP.Subscribe(this, [this](int from, int to, bool inFight) {
        events.push_back(fmt::format("hero UpdateHP {} {} {}", from, to, inFight));
    });
    // The item is left out of the text. Loot that a reset takes back shows as a negative amount,
    // such as -2.
    hero.GetLoot.Subscribe(
        this, [this](const GameItem*, int amount) { events.push_back(fmt::format("hero GetLoot {}", amount)); });

    // Covers every tower now, since moving to the next one does not subscribe again. Floor and
    // room names carry no tower index, so `floor0` reads the same in each tower.
    for (const auto& tower : raid.Entity->Towers) {
        Record(Get<TowerService>().ModelOf(*tower)->Completed, fmt::format("tower{} Completed", tower->TowerIndex));
        for (const auto& section : tower->Sections) {
            RecordSection(*section);
        }
    }
}

void RaidTest::RecordSection(const Section& section) {
    SectionModel& floor = *Get<SectionService>().ModelOf(section);
    const auto name = fmt::format("floor{}", section.Row);
    Record(floor.Collapse, name + " Collapse");
    Record(floor.MoveDown, name + " MoveDown");
    Record(floor.HeroEnters, name + " HeroEnters");
    Record(floor.HeroLeaves, name + " HeroLeaves");
    // Captures the name by value, because the handler runs after this function has returned.
    floor.Turn.Subscribe(this, [this, name](int direction, bool turnCamera) {
        events.push_back(fmt::format("{} Turn {} {}", name, direction, turnCamera));
    });
    floor.ReturnToOrigin.Subscribe(this, [this, name](bool wasCollapsed) {
        events.push_back(fmt::format("{} ReturnToOrigin {}", name, wasCollapsed));
    });

    for (const auto& room : section.Rooms) {
        RoomModel& model = *Get<RoomService>().ModelOf(*room);
        // Fixed while subscribing, so a room keeps this name when its floor turns.
        const auto roomName = fmt::format("room{}.{}", room->Row, room->Column);
        Record(model.HeroEnters, roomName + " HeroEnters");
        Record(model.HeroLeaves, roomName + " HeroLeaves");
        Record(model.ShowBlock, roomName + " ShowBlock");
        for (const auto& actor : room->Actors) {
            RecordActor(*Get<ActorService>().ModelOf(*actor), NameOf(*actor));
        }
    }
}

// Serves the hero and the actors in the rooms alike. Actors of the same type and HP share a name,
// so only different HP tell them apart in a list.
void RaidTest::RecordActor(ActorModel& actor, const std::string& name) {
    Record(actor.Defeat, name + " Defeat");
    Record(actor.Attack, name + " Attack");
    Record(actor.AttackImmediately, name + " AttackImmediately");
    Record(actor.ShowBlock, name + " ShowBlock");
    Record(actor.Reset, name + " Reset");
}

} // namespace tarnwick::vyk
