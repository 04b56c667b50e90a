/*
 * Checks the static log, the seeded random source and the timed event service by what they leave
 * behind: recorded log lines, exact draws and the order of callback notes. The timer tests move
 * the service's clock by hand, in two ways that they keep apart. Tick passes one second and counts
 * down, while SetCurrentTime jumps to a moment and pays the periods that fell due on the way.
 * Notes gather in one string, so a test takes them between stages to judge a stage alone.
 */
#include "framework/FrameworkTest.h"
#include "framework/log/TextForm.h"
#include "framework/math/GameMath.h"
#include "framework/math/RandomFloat.h"
#include "framework/timedevent/TimedEventService.h"

namespace tarnwick::code {

namespace {

using Logging = FrameworkTest;

// Costly throws when it is turned into text, so the test fails if a hidden line is formatted
// before it is dropped. Prefixes are matched by case, which lets "ads" through.
TEST_F(Logging, HiddenLinesAreNotEvenFormatted) {
    struct Costly {
        std::string ToString() const { throw std::logic_error("formatted"); }
    };
    // Hiding does not count up: after two calls, the single ShowPrefix below brings the prefix
    // back.
    Log::HidePrefix("Ads");
    Log::HidePrefix("Ads");
    // Drops whatever the hiding itself logged, so that the expected list starts with the lines
    // under test.
    log->lines.clear();
    Log::log("Ads", "{}", TextOf(Costly()));
    Log::log("ads", "other case");
    Log::Warning("always");
    Log::ShowPrefix("Ads");
    Log::log("Ads", "back");
    EXPECT_THAT(log->lines,
                ElementsAre("ads: other case",
                            ": ------------------------PREFIX Ads SHOWN AGAIN!------------------------", "Ads: back"));
    EXPECT_THAT(log->warnings, ElementsAre("always"));
}

TEST_F(Logging, OnlyTheBannersSurroundADisabledStretch) {
    Log::Disable();
    Log::log("App", "lost");
    Log::Warning("lost");
    Log::Enable();
    // The first banner has to go out before logging stops and the second after it resumes, or the
    // provider would miss them.
    EXPECT_THAT(log->lines, ElementsAre(HasSubstr("LOG DISABLED!"), HasSubstr("LOG ENABLED!")));
    EXPECT_THAT(log->warnings, IsEmpty());

    // Logging is enabled again by now, so the warning gets as far as the missing provider instead
    // of being dropped earlier.
    Log::SetLogProvider(nullptr);
    EXPECT_NO_THROW(Log::Warning("nobody listens"));
}

TEST_F(Logging, TheStampIsOnTheTwelveHourClock) {
    Log::SetLogPreciseTime(true);
    // Hour 18 is written as 06 and hour 0 as 12, not 00. The stamp has no mark for morning or
    // evening.
    for (const int hour : {18, 0}) {
        Log::SetTimeSource([hour] { return core::DateTime::FromCalendar({2026, 12, 20, hour, 28, 45, 123}); });
        Log::log("App", "x");
    }
    EXPECT_THAT(log->lines, ElementsAre("App: 12/20/2026 06:28:45.123 x", "App: 12/20/2026 12:28:45.123 x"));
}

using Randomness = FrameworkTest;

TEST_F(Randomness, ASeedFixesEveryDraw) {
    // The Mersenne Twister's first values for this seed are 3499211612, 581869302, 3890346734 and 3586334585.
    GameMath::InitRandom(5489);
    // A value is used as a fraction of 2^32: 3499211612 gives 0.8147, times the width 1000 is 814,
    // and -500 + 814 is 314.
    EXPECT_EQ(GameMath::RandomRange(-500, 500), 314);
    // Neither a range of one value nor TrueRandomRange may use up a value of the seeded sequence.
    // The float draw below proves it by getting the second value: 581869302 / 2^32 is 0.1355, and
    // 1 + 2 * 0.1355 is 1.271.
    EXPECT_EQ(GameMath::RandomRange(3, 3), 3);
    GameMath::TrueRandomRange(0, 100);
    EXPECT_FLOAT_EQ(GameMath::RandomRange(1.0F, 3.0F), 1.270954F);
    // The third value is the fraction 0.9058, or 90.58 of the total weight 100. Index 0 covers up
    // to 90, index 1 has no weight and covers nothing, and index 2 covers 90 to 91.
    EXPECT_EQ(GameMath::RandomProbableIndex(std::vector{90, 0, 1, 9}), 2);
    EXPECT_EQ(GameMath::RandomProbableIndex(std::vector{30, 30}), 1);
}

TEST_F(Randomness, ImpossibleDrawsThrow) {
    // Has to run before InitRandom: with no seed the call throws instead of seeding itself.
    EXPECT_THROW(GameMath::RandomInt(), core::InvalidOperationError);
    GameMath::InitRandom(1);
    EXPECT_THROW(GameMath::RandomRange(2, 1), core::ArgumentError);
    // The upper bound is exclusive and the last argument is a value to avoid. The range 4 to 5
    // holds just the avoided 4, so nothing is left to draw, while 4 to 6 leaves 5.
    EXPECT_THROW(GameMath::RandomNext(4, 5, 4), core::ArgumentError);
    EXPECT_EQ(GameMath::RandomNext(4, 6, 4), 5);
}

TEST_F(Randomness, AnAuthoredRangeDrawsOnlyWhenFirstNeededOrAskedAgain) {
    GameMath::InitRandom(7);
    const float first = GameMath::RandomRange(1.0F, 3.0F);
    const float second = GameMath::RandomRange(1.0F, 3.0F);
    // The same seed replays the same sequence, so first and second tell which draw a RandomFloat
    // took.
    GameMath::InitRandom(7);
    RandomFloat range(1, 3);
    RandomFloat reversed(3, 1);
    // Read before the proper range on purpose: had the reversed range taken a draw, range would
    // get second instead of first.
    EXPECT_EQ(reversed.Value(), 0);
    EXPECT_EQ(range.Value(), first) << "the reversed range took no draw";
    EXPECT_EQ(range.Value(), first);
    EXPECT_EQ(range.NextValue(), second);
    EXPECT_EQ(reversed.NextValue(), 0);
}

core::TimeSpan Seconds(double count) {
    return core::TimeSpan::FromSeconds(count);
}

struct Timers : FrameworkTest {
    Timers() { service.SetCurrentTime(START); }

    // A period of 0 makes a plain timer that has no periods to pay. The three notes stand for the
    // tick, period and finish callbacks, in that order.
    core::Handle<SimpleTimedEvent> Schedule(double duration, double period) {
        auto timer = service.Create(Seconds(duration), Seconds(period));
        service.ScheduleEvent(timer, Note("tick"), Note("period"), Note("finish"));
        return timer;
    }

    void Tick(int count) {
        for (int tick = 0; tick < count; ++tick) {
            service.Tick(Seconds(1));
        }
    }

    static constexpr core::DateTime START = core::DateTime::UnixEpoch();
    // Each of these refers to the one before it, so the order of declaration matters for both
    // construction and destruction.
    TimedEventFactory entities{locator};
    TimedEventModelFactory models{entities, locator};
    TimedEventService service{models, locator};
};

TEST_F(Timers, EachPeriodEndsASecondLateAndTheLastFinishes) {
    const auto timer = Schedule(6, 3);
    // The countdown runs to the end of the current period, not of the whole timer, and starts one
    // second above it: 3 + 1 = 4. Ticks one to three sound and the fourth pays the period. The
    // same again makes eight ticks for a timer of six seconds.
    EXPECT_EQ(timer->TimeLeft, Seconds(4));
    Tick(8);
    EXPECT_EQ(heard, "tick tick tick period tick tick tick period finish");
    EXPECT_FALSE(timer);
    EXPECT_EQ(entities.Count() + models.Count(), 0);
}

TEST_F(Timers, ALoadedTimerCatchesUpWithoutTicks) {
    // After the id come the start, the duration, the time already elapsed and the period: one hour
    // in periods of ten minutes, with twelve minutes gone.
    const auto timer = service.ToEntity(
        TimedEventPersistentData{{4}, START.Ticks, Seconds(3600).Ticks, Seconds(720).Ticks, Seconds(600).Ticks});
    service.ScheduleEvent(timer, Note("tick"), Note("period"), Note("finish"));

    // A clock set to before the start does not take back time that the record counts as elapsed.
    service.SetCurrentTime(START - Seconds(5));
    EXPECT_EQ(timer->TimeElapsed, Seconds(720));
    // At 2820 seconds the ends at 1200, 1800 and 2400 are due; the one at 600 lies before the
    // saved 720. The next end is at 3000, so 180 seconds remain, plus the extra one.
    service.SetCurrentTime(START + Seconds(47 * 60));
    EXPECT_EQ(TakeHeard(), "period period period");
    EXPECT_EQ(timer->TimeLeft, Seconds(181));
    EXPECT_EQ(service.ToPersistentData(*timer).timeElapsed, Seconds(47 * 60).Ticks);
    // Far beyond the duration, the catch-up still stops at 3600: it pays the ends at 3000 and
    // 3600, then finishes.
    service.SetCurrentTime(START + Seconds(7200));
    EXPECT_EQ(heard, "period period finish");
}

TEST_F(Timers, APeriodThatATickEndsExactlyIsPaidByTheNextCatchUp) {
    Schedule(6, 3);
    Tick(3);
    EXPECT_EQ(TakeHeard(), "tick tick tick") << "the tick that reaches the end of a period leaves it to the next";
    service.SetCurrentTime(START + Seconds(3));
    EXPECT_EQ(TakeHeard(), "period");
    service.SetCurrentTime(START + Seconds(3));
    EXPECT_EQ(TakeHeard(), "") << "nor is a period paid twice";
    Tick(3);
    EXPECT_EQ(TakeHeard(), "tick tick tick");
    service.SetCurrentTime(START + Seconds(7));
    EXPECT_EQ(heard, "period finish");
}

// Both cases are saved ten seconds in, at the end of the first period. A tick leaves that period
// unpaid, so after loading the ends at 10 and 20 are both due at second 25. A catch-up has paid
// it, so just the one at 20 remains. The record has to keep the two apart.
TEST_F(Timers, APeriodIsPaidOnceWhateverTheSavesInBetween) {
    const std::map<std::string, std::pair<core::Action, std::string>> reachingTheEnd = {
        {"a tick", {[this] { Tick(10); }, "period period"}},
        {"a catch-up", {[this] { service.SetCurrentTime(START + Seconds(10)); }, "period"}}};
    for (const auto& [how, reachAndPaidAfterLoading] : reachingTheEnd) {
        const auto& [reachTheEnd, paidAfterLoading] = reachAndPaidAfterLoading;
        // Takes the clock back, since the previous case left it at second 25.
        service.SetCurrentTime(START);
        const auto saved = Schedule(60, 10);
        reachTheEnd();
        const TimedEventPersistentData record = service.ToPersistentData(*saved);
        // The saved timer goes before its record is loaded, because both have the same id.
        service.CancelEvent(saved);
        TakeHeard();

        const auto loaded = service.ToEntity(record);
        service.ScheduleEvent(loaded, Note("tick"), Note("period"), Note("finish"));
        service.SetCurrentTime(START + Seconds(25));
        EXPECT_EQ(TakeHeard(), paidAfterLoading) << "the end of the first period reached by " << how;
        service.CancelEvent(loaded);
    }
}

TEST_F(Timers, AddedTimeReachesACountdownOnlyByCatchingUp) {
    const auto ticked = Schedule(2, 0);
    // The countdown was set to 2 + 1 seconds when the timer was scheduled, and the added ten do
    // not change it, so the third tick finishes the timer.
    service.AddTimeToEvent(ticked, Seconds(10));
    Tick(3);
    EXPECT_FALSE(ticked);

    // The three ticks have moved the clock too, so this timer starts at second 3 and, with the
    // added time, ends at 15. At second 8 there are 7 seconds left, shown as 8.
    const auto caughtUp = Schedule(2, 0);
    service.AddTimeToEvent(caughtUp, Seconds(10));
    service.SetCurrentTime(START + Seconds(8));
    EXPECT_EQ(caughtUp->TimeLeft, Seconds(8));
}

TEST_F(Timers, ACallbackMayCancelItsOwnTimerAndOthers) {
    const auto older = Schedule(100, 0);
    const auto timer = service.Create(Seconds(50), Seconds(1));
    // Runs from within the catch-up that is walking through the service's timers, and ends the
    // very timer that called it. The service must therefore not go on with that timer, nor visit
    // the cancelled older one.
    const auto cancelBoth = [&] {
        service.CancelEvent(timer);
        service.CancelEvent(older);
        Schedule(5, 0);
    };
    service.ScheduleEvent(timer, {}, cancelBoth, Note("finish"));
    service.SetCurrentTime(START + Seconds(1000));
    EXPECT_EQ(heard, "");
    // The one model left is the timer that the callback scheduled. It shows that the callback ran
    // once, although fifty periods were due.
    EXPECT_EQ(models.Count(), 1);
}

TEST_F(Timers, AbsurdRecordsAreRefusedWhole) {
    const std::int64_t hour = core::TimeSpan::TICKS_PER_HOUR;
    // In turn: a negative duration, a negative period, a duration too long, a start too early, and
    // an hour cut into periods of a single tick.
    for (const TimedEventPersistentData& record : std::vector<TimedEventPersistentData>{{{}, 0, -1, 0, 0},
                                                                                        {{}, 0, hour, 0, -1},
                                                                                        {{}, 0, INT64_MAX, 0, 0},
                                                                                        {{}, INT64_MIN, hour, 0, 0},
                                                                                        {{}, 0, hour, 0, 1}}) {
        EXPECT_THROW(service.ToEntity(record), core::DataError) << record.ToString();
    }
    // A refused record must leave no entity behind.
    EXPECT_EQ(entities.Count(), 0);
}

// The data checks ask IsLoadableTimer about the timers that the data starts, so it must agree with the save.
TEST_F(Timers, TheLongestAuthoredTimerIsTheLongestThatASaveLoads) {
    struct Case {
        TimedEventSettings length;
        std::int64_t periods;
        bool loads;
    };
    // The rows sit on both sides of two limits, 36,600 days in total and a million periods. For
    // example, 100 periods of 366 days are exactly 36,600 days, and one more second per period is
    // too much. Fields may be negative as long as their sum is not: 36,601 days less 24 hours
    // passes.
    const Case sane[] = {
        {{.days = 36'600}, 1, true},
        {{.days = 36'600, .seconds = 1}, 1, false},
        {{.days = 366}, 100, true},
        {{.days = 366, .seconds = 1}, 100, false},
        {{.seconds = 1}, 1'000'000, true},
        {{.seconds = 1}, 1'000'001, false},
        {{.days = 36'601, .hours = -24}, 1, true},
        {{.days = -1}, 1, false},
    };
    code::EntityId id = 0;
    for (const auto& [length, periods, loads] : sane) {
        const std::int64_t ticks = length.ToTimeSpan().Ticks;
        // A fresh id for each row, because loaded timers stay registered. A timer of one period is
        // recorded with period 0, as a plain countdown.
        const TimedEventPersistentData record{{++id}, START.Ticks, ticks * periods, 0, periods == 1 ? 0 : ticks};
        EXPECT_EQ(IsLoadableTimer(length, periods), loads) << record.ToString();
        if (loads) {
            EXPECT_NO_THROW(service.ToEntity(record)) << record.ToString();
        } else {
            EXPECT_THROW(service.ToEntity(record), core::DataError) << record.ToString();
        }
    }
    // Fields whose time span does not fit in 64 bits.
    EXPECT_FALSE(IsLoadableTimer({.days = INT32_MAX, .hours = INT32_MAX}));
    EXPECT_FALSE(IsLoadableTimer({.days = INT32_MIN, .hours = INT32_MIN}));
    // Here the length itself fits, but its product with the number of periods does not.
    EXPECT_FALSE(IsLoadableTimer({.seconds = 1}, INT64_MAX));
}

} // namespace

} // namespace tarnwick::code
