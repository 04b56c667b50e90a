/*
 * Tests raid generation from the settings down to the finished path, and the clean-up after it. A
 * test changes the fixture's rule or settings and calls lab.Generate with a seed, which stops the
 * raid before it, then inspects the towers or asks lab.PathFailure whether the path can be walked
 * to its end. Since generation draws from one seeded sequence, a test can compare exact text for a
 * seed, while others check a property over many seeds.
 */
#include "framework/log/Log.h"
#include "framework/math/GameMath.h"
#include "raidlab/RaidDigest.h"
#include "raidlab/SampleRaids.h"
#include "rules/actor/ActorService.h"
#include "rules/actor/HeroService.h"
#include "rules/raid/RaidService.h"
#include "rules/room/RoomService.h"
#include "rules/section/SectionService.h"
#include "rules/tower/TowerService.h"

#include <gmock/gmock.h>

namespace tarnwick::vyk {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::StartsWith;
using testing::ThrowsMessage;

// Starts with one tower of the sample rule and Slimes of 20 to 80 percent of the hero's HP. The
// lab holds only a pointer to settings, so whatever a test changes applies from the next Generate
// on.
class RaidGeneration : public testing::Test {
protected:
    RaidGeneration() {
        SetTowers(1);
        settings.TowerGenerationRules = {&rule};
        rule.Actors.Settings = {{&types.Slime, {.MinHPRate = 20, .MaxHPRate = 80}}};
    }

    // The log's provider and prefixes are global; without the reset, a test that changes them
    // would affect the ones after it.
    ~RaidGeneration() override { code::Log::Reset(); }

    void SetTowers(int count) { settings.MinTowersPerRaid = settings.MaxTowersPerRaid = count; }

    // Looks for a part of the message only, as the messages may carry names or numbers around it.
    void ExpectFailure(const char* message) {
        EXPECT_THAT([this] { lab.Generate(0); }, ThrowsMessage<core::Error>(HasSubstr(message)));
    }

    Bestiary types;
    SampleRule rule;
    SequentialRaidGenerationSettings settings;
    RaidLab lab{settings};
};

// Saves hold seeds, not raids: a change of this digest gives every player other raids than the campaign was tuned for.
TEST(RaidDigest, NeverChanges) {
    EXPECT_EQ(DigestOfVariedRaids(), 0x46a4cf6a07616b20U);
}

TEST_F(RaidGeneration, PathVisitsEveryRoomOnceAndWins) {
    SetTowers(3);
    rule.SetSize(2, 5, 1, 5);
    // A lowest starting row above every floor puts the start on the top row, which the check of
    // the path's front relies on.
    rule.Shape.MinStartingSection = 9;
    rule.Hero.MaxHP = 12;
    for (int seed = 0; seed < 50; ++seed) {
        const Raid& raid = lab.Generate(seed);
        EXPECT_EQ(raid.TowerAt(1).Width, 5);
        EXPECT_THAT(raid.TowerAt(1).Height, AnyOf(4, 5));
        for (const auto& tower : raid.Towers) {
            const auto& path = tower->TowerPath;
            // The path has as many steps as the tower has rooms, and below each room must carry
            // its own step as index. A room visited twice could not match both steps.
            ASSERT_EQ(std::ssize(path), tower->Height * tower->Width);
            // MaxHP itself is not drawn, so 10 and 12 give 10 or 11.
            EXPECT_THAT(tower->GeneratedHeroHP, AnyOf(10, 11));
            EXPECT_EQ(path.front().Get(), &tower->SectionAt(tower->Height - 1).RoomAt(0));
            for (int step = 1; step < std::ssize(path); ++step) {
                EXPECT_EQ(path[step]->IndexInTowerPath, step);
                // A step always changes the floor; that is why a single floor of two rooms cannot
                // be generated.
                EXPECT_NE(path[step]->Row, path[step - 1]->Row);
            }
        }
        EXPECT_EQ(lab.PathFailure(), "") << seed;
        // Read after PathFailure, since it is the check that plays the path.
        EXPECT_TRUE(CurrentRaid(lab.Locator)->Raid->IsCompleted);
    }
}

// Each of these is a value that the rules give a meaning to, at the edge of what they take.
TEST(RaidGenerationEdges, AreGeneratedAndWon) {
    using Settings = SequentialRaidGenerationSettings;
    // One edge: change is applied to a fresh rule and fresh settings, and expect is run on the
    // raid of every seed.
    struct Case {
        std::string what;
        std::function<void(SampleRule&, Settings&)> change;
        std::function<void(const Raid&)> expect;
    };
    const Bestiary types;
    const auto everyRoom = [](const Raid& raid, const std::function<void(const Room&)>& expect) {
        for (const auto& tower : raid.Towers) {
            for (const auto& room : tower->TowerPath) {
                expect(*room);
            }
        }
    };
    // at(0) makes an empty room fail too, instead of passing unseen.
    const auto onlySlimes = [&](const Raid& raid) {
        everyRoom(raid, [&](const Room& room) { EXPECT_EQ(room.Actors.at(0)->ActorType, &types.Slime); });
    };
    // Sizes are drawn from [minimum, maximum + 1). With a minimum of maximum + 1 that range is
    // empty, and the formula gives the minimum: a width of 3 and 2 is 3 + (0 * x >> 32) = 3.
    const std::vector<Case> cases{
        {"a width's minimum of its maximum + 1", [](SampleRule& rule, Settings&) { rule.SetSize(2, 2, 3, 2); },
         [](const Raid& raid) { EXPECT_EQ(raid.TowerAt(0).Width, 3); }},
        {"a height's minimum of its maximum + 1", [](SampleRule& rule, Settings&) { rule.SetSize(4, 3, 2, 2); },
         [](const Raid& raid) { EXPECT_EQ(raid.TowerAt(0).Height, 4); }},
        {"a tower count's minimum of its maximum + 1",
         [](SampleRule&, Settings& settings) {
             // The same empty range, [3, 3), gives 3 towers.
             settings.MinTowersPerRaid = 3;
             settings.MaxTowersPerRaid = 2;
         },
         [](const Raid& raid) { EXPECT_EQ(raid.Towers.size(), 3); }},
        {"an actor count's minimum of its maximum + 1",
         [](SampleRule& rule, Settings&) { rule.Rooms = {.MinActorsPerRoom = 2, .MaxActorsPerRoom = 1}; },
         [&](const Raid& raid) { everyRoom(raid, [](const Room& room) { EXPECT_EQ(room.Actors.size(), 1); }); }},
        {"starting rows above the top row",
         [](SampleRule& rule, Settings&) {
             // The sample rule has 3 floors, so both bounds are beyond the top row, 2, and the
             // path starts there.
             rule.Shape.MinStartingSection = 5;
             rule.Shape.MaxStartingSection = 9;
         },
         [](const Raid& raid) { EXPECT_EQ(raid.TowerAt(0).TowerPath.front()->Row, 2); }},
        {"no usual actor types, and default ones",
         [](SampleRule& rule, Settings&) { std::swap(rule.Actors.DefaultActors, rule.Actors.Settings); }, onlySlimes},
        {"limits of a type that are never met",
         [&](SampleRule& rule, Settings&) {
             // No hero HP can be at least 2,000,000 and at most 1,000,000 at once, so the Potion
             // is never chosen and every room falls to the Slime. Generation has to cope with that
             // instead of failing.
             rule.Actors.Settings.push_back({&types.Potion,
                                             {.MinHPRate = 10,
                                              .MaxHPRate = 20,
                                              .MinActorsPerRoom = 5,
                                              .MaxActorsPerRoom = 4,
                                              .MinActorsPerTower = 500,
                                              .MinHeroHP = 2'000'000,
                                              .MaxHeroHP = 1'000'000,
                                              .MinPrecedingActorsPerRoom = 300,
                                              .MaxPrecedingActorsPerTower = -7}});
         },
         onlySlimes},
        {"ten floors", [](SampleRule& rule, Settings&) { rule.SetSize(10, 10, 2, 2); },
         [](const Raid& raid) { EXPECT_EQ(raid.TowerAt(0).Height, 10); }},
        {"one floor of one room", [](SampleRule& rule, Settings&) { rule.SetSize(1, 1, 1, 1); },
         [](const Raid& raid) { EXPECT_EQ(raid.TowerAt(0).TowerPath.size(), 1); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Everything is built anew for each case, as a change is never undone.
        SampleRule rule;
        rule.Actors.Settings = {{&types.Slime, {.MinHPRate = 20, .MaxHPRate = 80}}};
        Settings settings;
        settings.TowerGenerationRules = {&rule};
        settings.MinTowersPerRaid = settings.MaxTowersPerRaid = 1;
        each.change(rule, settings);
        RaidLab lab{settings};
        for (int seed = 0; seed < 10; ++seed) {
            each.expect(lab.Generate(seed));
            EXPECT_EQ(lab.PathFailure(), "") << seed;
            EXPECT_TRUE(CurrentRaid(lab.Locator)->Raid->IsCompleted) << seed;
        }
    }
    // This test has no fixture whose destructor would reset the log.
    code::Log::Reset();
}

TEST_F(RaidGeneration, SequentialSettingsRestartTheirRulesWithEachRaid) {
    SampleRule keeping;
    keeping.HeroHPStrategy = &keeping.KeepHP;
    SampleRule listed;
    PredefinedHeroHPStrategy listedHP;
    PredefinedHeroGenerationSettings list;
    // The list is read by the tower's place in the raid, not by how often the rule was used: the
    // third tower gets the third entry, 3.
    list.HPForTowers = {1, 2, 3};
    listed.HeroHPStrategy = &listedHP;
    listed.HeroGenerationSettings = &list;
    settings.TowerGenerationRules = {&rule, &keeping, &listed};
    SetTowers(4);

    for (int seed = 0; seed < 2; ++seed) {
        std::vector<int> heroHP;
        for (const auto& tower : lab.Generate(seed).Towers) {
            heroHP.push_back(tower->GeneratedHeroHP);
        }
        // The third rule is followed by the first again, so the fourth tower has 10. The second
        // round shows the restart: if the rules went on from where the first raid stopped, it
        // would begin with the keeping rule and its 0.
        EXPECT_THAT(heroHP, ElementsAre(10, 0, 3, 10));
    }
}

// Seed 7, worked out by hand: the generator's values in order, and what each one decides. An integer in [a, b) is
// a + ((b - a) * x >> 32); an HP rate r of a hero with h HP gives floor(r / 100 * h) in single precision.
//  0  327741615 towers in [1, 2)                  1
//  1  976413892 height in [2, 3)                  2
//  2 3349725721 width in [1, 3)                   2
//  3 1369975286 hero HP in [10, 20)               13
//  4 1882953283 first room: (0,0) or (1,0)        (0,0)
//  5 4201435347 its actors in [1, 2)              1
//  6 3107259287 Slime's rate in [20, 81)          64: 8 of 13
//  7 1956722279 Potion's rate in [10, 41)         24: 3 of 13
//  8 4200432988 Slime 8 or Potion 3               Potion 3; the hero has 16
//  9 1322904761 next room: (1,0) or (1,1)         (1,0)
// 10 2312822158 its actors                        1
// 11 1133316631 Slime's rate                      36: 5 of 16
// 12 2152296008 Potion's rate                     25: 4 of 16
// 13  372560217 Slime 5 or Potion 4               Slime 5; the hero has 21
// 14  309457262 next room: only (0,1)             (0,1)
// 15 1801189930 its actors                        1
// 16 1152936666 Slime's rate                      36: 7 of 21, after a weak Slime 5 as well
// 17   68334472 so again in [75, 96)              75: 15 of 21
// 18 2146978983 Potion's rate                     25: 5 of 21
// 19 2266732518 Slime 15 or Potion 5              Potion 5; the hero has 26
// 20 2917270596 next room: only (1,1)             (1,1)
// 21 3731473840 its actors                        1
// 22 3452032895 Slime's rate                      69: 17 of 26, but it is the tower's last actor
// 23 1420943751 so again in [95, 101)             96: 24 of 26; a Potion may not end the tower
// 24 1636129708 Slime 24, the only one            Slime 24
TEST_F(RaidGeneration, ASeedGivesTheRaidOfItsDrawsInTheirOrder) {
    rule.SetSize(2, 2, 1, 2);
    rule.Hero.MinHP = 10;
    // Draw 3 gives 10 + (10 * 1369975286 >> 32) = 10 + 3 = 13; 20 itself cannot come up.
    rule.Hero.MaxHP = 20;
    rule.Actors.Settings = {{&types.Slime, {.MinHPRate = 20, .MaxHPRate = 80}},
                            {&types.Potion, {.MinHPRate = 10, .MaxHPRate = 40}}};
    EXPECT_EQ(Describe(lab.Generate(7)), "hp 13: 0,0 Potion:3; 1,0 Slime:5; 0,1 Potion:5; 1,1 Slime:24;\n");
    // This is the HP at the start of the tower, before any room is entered: Generate builds the
    // path but does not walk it.
    EXPECT_EQ(CurrentRaid(lab.Locator)->Hero->Entity->HP, 13);
    // Matches only if generation took exactly the 25 values numbered 0 to 24. A draw added or
    // dropped anywhere is noticed here, even if the raid's text stays the same.
    EXPECT_EQ(code::GameMath::RandomInt(), 843837183) << "the 26th value, (2^31 - 1) * 1687674368 >> 32";
}

TEST_F(RaidGeneration, ARoomThatOvershootsItsCountFillsUp) {
    rule.SetSize(1, 1, 1, 1);
    rule.Rooms.MaxActorsPerRoom = 4;
    rule.Actors.Settings[0].v.MinActorsPerRoom = 1;
    // A set, to collect which counts occur at all: over the 40 seeds 2, 3 and 4 turn up, and a
    // single actor never does.
    std::set<std::size_t> counts;
    for (int seed = 0; seed < 40; ++seed) {
        counts.insert(lab.Generate(seed).TowerAt(0).TowerPath[0]->Actors.size());
    }
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
}

TEST_F(RaidGeneration, DefaultActorsStandInForTypesWithoutHP) {
    rule.SetSize(2, 2, 1, 1);
    rule.Shape.MaxStartingSection = 0;
    // 80 percent of 1 HP is cut to 0, so no Slime can be made, and without default actors the
    // rooms stay empty.
    rule.Hero.MinHP = rule.Hero.MaxHP = 1;
    EXPECT_EQ(Describe(lab.Generate(0)), "hp 1: 0,0 ; 1,0 ;\n");

    // The Sword takes its rate as HP and multiplies the hero from 1 to 50. After that a Slime has
    // a share to take again.
    rule.Actors.DefaultActors = {{&types.Sword, {.MinHPRate = 50, .MaxHPRate = 50}}};
    const Tower& tower = lab.Generate(0).TowerAt(0);
    // The text lists the top floor first, so the path's second room leads it.
    EXPECT_THAT(tower.ToString(), AllOf(StartsWith("1 | Slime:4"), EndsWith(" | \n0 | Sword:50 | \n")));
    // The last enemy is drawn again from 95 to 100 percent: of 50 HP that is 47 at the least, and
    // 49 at the most because the hero must win.
    EXPECT_THAT(tower.TowerPath[1]->Actors[0]->HP, AllOf(Ge(47), Le(49)))
        << "the last enemy is nearly the hero's equal";
}

TEST_F(RaidGeneration, TypesOfOneNameShareTheirLimits) {
    // The copy has an address of its own but the same Name, and the name is what the limits are
    // counted by.
    const ActorType twin = types.Slime;
    rule.Actors.Settings[0].v.MaxActorsPerTower = 2;
    rule.Actors.Settings.push_back({&twin, rule.Actors.Settings[0].v});
    for (int seed = 0; seed < 10; ++seed) {
        lab.Generate(seed);
        // Of the six rooms only two get an actor. Counted by address, the two types would place
        // two each, four in all.
        EXPECT_EQ(lab.Locator.Get<ActorService>()->ModelFactory->Count(), 2);
    }
}

TEST_F(RaidGeneration, PathCheckGivesUpOnWideSections) {
    rule.SetSize(2, 2, 12, 12);
    // Without actors nothing can stop the hero, so the failure comes from the search over two
    // floors of twelve rooms alone. Generation itself succeeds.
    rule.Actors.Settings.clear();
    lab.Generate(0);
    EXPECT_THAT(lab.PathFailure(), StartsWith("Too much turns: tower index = 0, section row = "));
}

TEST_F(RaidGeneration, ImpossibleSettingsFailWithTheirReason) {
    // A step must change the floor, and there is no other floor, so room 1 can never be reached.
    rule.SetSize(1, 1, 2, 2);
    ExpectFailure("Can't find an available room in other sections for room 0 of section 0 of tower 0");

    // The size is repaired here, but the changes from now on pile up. Each new one is met earlier
    // in generation than those still in place, so its own message comes first; another order would
    // show the wrong reason.
    rule.SetSize(3, 3, 2, 2);
    rule.Shape.MinStartingSection = 2;
    rule.Shape.MaxStartingSection = 1;
    ExpectFailure("out of range");

    const PredefinedHeroGenerationSettings wrongKind;
    rule.HeroGenerationSettings = &wrongKind;
    ExpectFailure("is not a MinMaxHPHeroGenerationSettings");

    // Two entries for the very same type, unlike the twin types above, which have separate
    // addresses.
    rule.Actors.Settings.assign(2, {&types.Slime, {.MinActorsPerTower = 1}});
    ExpectFailure("same key");

    settings.TowerGenerationRules.clear();
    ExpectFailure("no tower generation rules");
}

TEST_F(RaidGeneration, UnfinishedStrategiesFail) {
    const BiggestHPActorGenerationStrategy biggest;
    rule.ActorGenerationStrategy = &biggest;
    EXPECT_THROW(lab.Generate(0), core::NotImplementedError);
    // Put back so that the failures below come from the tower and room strategies.
    rule.ActorGenerationStrategy = &rule.RandomActors;

    const HeroHPThresholdTowerGenerationStrategy tower;
    // The three parts must fit each other, and they are replaced one by one: first the room
    // strategy is refused, then the tower settings, and only with all three matching is the
    // unfinished code reached.
    rule.TowerGenerationStrategy = &tower;
    ExpectFailure("Room generation strategy tarnwick::vyk::SimpleRoomGenerationStrategy can't be used with");

    const HeroHPThresholdRoomGenerationStrategy room;
    rule.RoomGenerationStrategy = &room;
    ExpectFailure("Tower generation settings tarnwick::vyk::TowerGenerationSettings can't be used with");

    HeroHPThresholdTowerGenerationSettings shape;
    shape.MinHeight = shape.MaxHeight = shape.MinWidth = shape.MaxWidth = 1;
    rule.TowerGenerationSettings = &shape;
    EXPECT_THROW(lab.Generate(0), core::NotImplementedError);
}

TEST_F(RaidGeneration, LoggingExplainsTheRaidWithoutChangingIt) {
    struct Lines : code::ILogProvider {
        void log(const std::string& message) override { all.push_back(message); }
        void Warning(const std::string& /*message*/) override {}
        std::vector<std::string> all;
    };
    code::Log::HidePrefix("RaidGen");
    // Taken with the prefix hidden, as the text to compare with. Equal text for the same seed
    // afterwards shows that writing the log uses up no random values.
    const std::string quiet = Describe(lab.Generate(3));

    const auto lines = std::make_shared<Lines>();
    code::Log::SetLogProvider(lines);
    code::Log::ShowPrefix("RaidGen");
    EXPECT_EQ(Describe(lab.Generate(3)), quiet);
    // Comes from the second Generate, which stops the first raid before it builds its own.
    EXPECT_THAT(lines->all, Contains("App: OnRaidContextCleaned tarnwick::vyk::TowerService"));
    EXPECT_THAT(lines->all, Contains("RaidGen: Actor type is valid for room = True"));
    EXPECT_THAT(lines->all, Contains("RaidGen: " + std::string(28, '+') + " Initializing generation of room 1x2 " +
                                     std::string(33, '+')));
}

// Adds up the models and entities that the given services still store; the fold expression repeats
// the sum for each service in the list.
template <class... Services> int StoredIn(const code::SimpleLocator& locator) {
    return ((locator.Get<Services>()->ModelFactory->Count() +
             locator.Get<Services>()->ModelFactory->EntityFactory->Count()) +
            ...);
}

TEST_F(RaidGeneration, StoppingARaidEndsAllOfIt) {
    const auto stored = [&] {
        return StoredIn<ActorService, HeroService, RaidService, RoomService, SectionService, TowerService>(lab.Locator);
    };
    // These are handles that do not keep their objects alive, so they can show below that the
    // objects are gone.
    const auto room = lab.Generate(0).TowerAt(0).TowerPath[0];
    const auto context = CurrentRaid(lab.Locator);
    const auto hero = context->Hero;
    ASSERT_EQ(lab.PathFailure(), "");
    // Without this, a count that is 0 from the start would make the check after the stop pass for
    // nothing.
    ASSERT_GT(stored(), 0);

    lab.Locator.Get<RaidService>()->StopCurrentRaid();
    EXPECT_EQ(stored(), 0);
    // Each handle turns false when its object ends, so one object kept alive by a forgotten owner
    // is enough to fail this.
    EXPECT_FALSE(room || context || hero);
    // With no current raid there is no hero to ask about, and the call throws instead of answering
    // false.
    EXPECT_THROW(lab.Locator.Get<RaidService>()->IsCurrentHeroAlive(), core::NullReferenceError);
}

} // namespace
} // namespace tarnwick::vyk
