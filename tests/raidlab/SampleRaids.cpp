/*
 * Builds ready-made actor types, a small tower rule and a varied set of three rules for tests of
 * raid generation. The rules and types refer to each other by plain pointers: a SampleRule points
 * at its own members, and VariedRaids at its own rules and bestiary. Such an object must therefore
 * stay where it was built for as long as a raid is generated from it.
 */
#include "raidlab/SampleRaids.h"

namespace tarnwick::vyk {

namespace {

// The statics exist once for each pair of template arguments, so Slime, Archer and Ogre share
// theirs. They last until the program ends, which lets an ActorType be copied freely with its
// pointers intact.
template <class Operation, class HPStrategy> ActorType MakeType(const char* name, ActorArchetype archetype) {
    static const Operation operation;
    static const HPStrategy hpStrategy;
    ActorType type;
    type.Name = name;
    type.Archetype = archetype;
    type.Operation = &operation;
    type.HPGenerationStrategy = &hpStrategy;
    return type;
}

} // namespace

Bestiary::Bestiary() {
    using enum ActorArchetype;
    Slime = MakeType<AddIfLessOperation, AddIfLessActorHPGenerationStrategy>("Slime", COMMON);
    Archer = MakeType<AddIfLessOperation, AddIfLessActorHPGenerationStrategy>("Archer", COMMON);
    Archer.IsAttackingImmediately = true;
    Ghost = MakeType<AddIfEqualOperation, AddIfEqualActorHPGenerationStrategy>("Ghost", COMMON);
    Ogre = MakeType<AddIfLessOperation, AddIfLessActorHPGenerationStrategy>("Ogre", BLOCKING);
    Guard = MakeType<PassIfEqualOperation, AddIfEqualActorHPGenerationStrategy>("Guard", ROOM_GUARD);
    Potion = MakeType<SimpleAddOperation, RandomActorHPGenerationStrategy>("Potion", ARTIFACT);
    Spikes = MakeType<SimpleSubtractOperation, SubtractActorHPGenerationStrategy>("Spikes", ARTIFACT);
    // DivideActorHPGenerationStrategy gives the rate itself as HP, a rate of 2 making a Sword of
    // 2, and throws if the two rates differ. Types that use it need MinHPRate equal to MaxHPRate.
    Sword = MakeType<SimpleMultiplyOperation, DivideActorHPGenerationStrategy>("Sword", ARTIFACT);
    Curse = MakeType<SimpleDivideOperation, DivideActorHPGenerationStrategy>("Curse", ARTIFACT);
}

SampleRule::SampleRule() {
    SetSize(3, 3, 2, 2);
    // With -1 for both, the path may start on any floor; for two floors the first room is drawn
    // from (0,0) and (1,0).
    Shape.MinStartingSection = Shape.MaxStartingSection = -1;
    Hero.MinHP = Hero.MaxHP = 10;

    Name = "Sample";
    // These pointers lead into this very object, so a member-wise copy would still use the parts
    // of its source.
    TowerGenerationStrategy = &ClearAllRooms;
    TowerGenerationSettings = &Shape;
    ActorGenerationStrategy = &RandomActors;
    ActorGenerationSettings = &Actors;
    RoomGenerationStrategy = &FillRooms;
    RoomGenerationSettings = &Rooms;
    HeroHPStrategy = &ResetHP;
    HeroGenerationSettings = &Hero;
}

// The order of the bounds is not checked; tests pass a minimum above its maximum on purpose.
void SampleRule::SetSize(int minHeight, int maxHeight, int minWidth, int maxWidth) {
    Shape.MinHeight = minHeight;
    Shape.MaxHeight = maxHeight;
    Shape.MinWidth = minWidth;
    Shape.MaxWidth = maxWidth;
}

VariedRaids::VariedRaids() {
    MinTowersPerRaid = 1;
    MaxTowersPerRaid = 4;
    TowerGenerationRules = {&Plain, &Crowded, &Guarded};

    Plain.SetSize(2, 4, 1, 3);
    // MaxHP stays at the 10 that SampleRule sets.
    Plain.Hero.MinHP = 2;
    Plain.HeroHPStrategy = &Plain.KeepHP;
    Plain.Actors.Settings = {
        {&Types.Slime, {.MinHPRate = 5, .MaxHPRate = 70}},
        {&Types.Potion, {.MinHPRate = 10, .MaxHPRate = 40, .MaxActorsPerTower = 2}},
    };

    Crowded.SetSize(3, 6, 2, 4);
    Crowded.Shape.MinStartingSection = 1;
    Crowded.Shape.MaxStartingSection = 4;
    // This replaces the whole struct, whereas Guarded below changes only the maximum and keeps a
    // minimum of 1.
    Crowded.Rooms = {.MinActorsPerRoom = 0, .MaxActorsPerRoom = 3};
    Crowded.Hero.MaxHP = 900;
    Crowded.HeroHPStrategy = &Crowded.RandomHP;
    Crowded.ActorHPRoundingStrategy = &Crowded.Rounding;
    Crowded.Actors.Settings = {
        {&Types.Archer,
         {.MinHPRate = 10, .MaxHPRate = 90, .MinActorsPerRoom = 1, .MaxActorsPerRoom = 2, .MaxHeroHP = 50'000}},
        {&Types.Sword,
         {.MinHPRate = 2,
          .MaxHPRate = 2,
          .MinActorsPerTower = 1,
          .MaxActorsPerTower = 2,
          .MinPrecedingActorsPerTower = 3}},
        {&Types.Curse,
         {.MinHPRate = 3,
          .MaxHPRate = 3,
          .MinActorsPerTower = 2,
          .MinHeroHP = 300,
          .MinPrecedingActorsPerRoom = 1,
          .MaxPrecedingActorsPerRoom = 1}},
        {&Types.Ogre, {.MinHPRate = 30, .MaxHPRate = 60, .MaxActorsPerTower = 1}},
    };
    // Default actors are the fallback for a room in which none of the listed types can stand.
    Crowded.Actors.DefaultActors = {{&Types.Spikes, {.MinHPRate = 20, .MaxHPRate = 100}}};

    Guarded.SetSize(4, 5, 1, 5);
    // MinStartingSection stays at -1, and a maximum of 0 makes the path start on row 0.
    Guarded.Shape.MaxStartingSection = 0;
    Guarded.Rooms.MaxActorsPerRoom = 2;
    Guarded.Hero.MaxHP = 30;
    Guarded.Actors.Settings = {
        {&Types.Slime, {.MinHPRate = 1, .MaxHPRate = 60, .MaxPrecedingActorsPerTower = 20}},
        {&Types.Ghost, {.MaxActorsPerTower = 3, .MinPrecedingActorsPerRoom = -1, .MaxPrecedingActorsPerRoom = -1}},
        {&Types.Guard, {.MaxActorsPerTower = 2}},
        {&Types.Ogre, {.MinHPRate = 10, .MaxHPRate = 50}},
        {&Types.Potion,
         {.MinHPRate = 50, .MaxHPRate = 150, .MinPrecedingActorsPerTower = -1, .MaxPrecedingActorsPerTower = -1}},
    };
}

} // namespace tarnwick::vyk
