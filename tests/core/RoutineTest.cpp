/*
 * Drives coroutines by hand to check how they wait, fail and end. Pause stores the handle that
 * continues a waiting routine, and Step uses it, so a test decides when each wait is over. The
 * host starts the routines, counts their failures through its callback and ends them when it is
 * destroyed.
 */
#include "core/Errors.h"
#include "core/Task.h"

#include <gtest/gtest.h>

namespace tarnwick::core {
namespace {

struct Routines : testing::Test {
    Task<> Pause() {
        return Suspend([this](Resumer resumer) { resume = std::move(resumer); });
    }

    Task<int> Fetch(int value) {
        co_await Pause();
        if (value < 0) {
            throw ArgumentError("negative");
        }
        co_return value;
    }

    // An error from Fetch leaves the loop at the co_await, so later values are not added.
    Task<> Sum(std::vector<int> values, std::function<void()> afterEach) {
        for (const int value : values) {
            auto fetch = Fetch(value);
            total += co_await fetch;
            afterEach();
        }
    }

    Task<> CountWithoutWaiting(int times) {
        for (; total < times; ++total) {
            // Resumes from within the suspending call itself, so the wait is over before it has
            // properly begun.
            auto instant = Suspend([](const Resumer& resumer) { resumer(); });
            co_await instant;
        }
    }

    // The handle is taken out before it is called, because the routine may reach its next Pause
    // during the call and store a new one, which clearing afterwards would lose.
    void Step() { std::exchange(resume, {})(); }

    Resumer resume;
    int total = 0;
    int failures = 0;
    // Declared last and so destroyed first, while the fields its routines use still exist.
    std::unique_ptr<RoutineHost> host = std::make_unique<RoutineHost>([this](const auto&) { ++failures; });
};

TEST_F(Routines, PassValuesAndErrorsUpAndResumeOncePerWait) {
    const auto routine = host->Start(Sum({1, 2, -1, 8}, [] {}));
    const auto first = resume;
    first();
    // A used handle must do nothing: the routine now waits for 2, and a second resume would add it
    // too early.
    first();
    EXPECT_EQ(total, 1);
    Step();
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_EQ(total, 3);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, EndWithTheirHostWhetherWaitingOrRunning) {
    // The next Start overwrites the stored handle, so this routine's own is kept aside to be tried
    // after the host is gone.
    host->Start(Sum({100}, [] {}));
    const auto waiting = resume;
    host->Start(Sum({1, 2}, [this] { host.reset(); }));

    Step();
    Step();
    waiting();

    // Neither the 2 of the running routine nor the 100 of the waiting one was added.
    EXPECT_EQ(total, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(Routines, KeepTheStackFlatThroughWaitsThatEndAtOnce) {
    // If each resume nested inside the one before, this many waits would be likely to exhaust the
    // stack.
    host->Start(CountWithoutWaiting(200'000));
    EXPECT_EQ(total, 200'000);
}

} // namespace
} // namespace tarnwick::core
