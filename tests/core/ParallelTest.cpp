/*
 * Checks the parallel helpers for what callers rely on whatever the thread timing: each index is
 * visited once, results stand in the order of their items, and exceptions reach the caller.
 * Counters touched by the workers are atomic, as the work may overlap.
 */
#include "core/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace tarnwick::core {
namespace {

TEST(Parallel, EveryIndexIsWorkedOnceAndTheResultsKeepTheirOrder) {
    for (const std::size_t count : {0U, 1U, 3U, 1000U}) {
        // Sized once at construction, since atomics can be neither copied nor moved. A count of
        // zero gives an empty vector that must not be touched.
        std::vector<std::atomic<int>> visits(count);
        ForEachIndex(count, [&](std::size_t index) { ++visits[index]; });
        for (std::size_t index = 0; index < count; ++index) {
            EXPECT_EQ(visits[index], 1) << index << " of " << count;
        }
    }
    std::vector<int> items(500);
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index] = static_cast<int>(index);
    }
    const auto texts = MapInParallel<std::string>(items, [](int item) { return std::to_string(item); });
    ASSERT_EQ(texts.size(), items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        EXPECT_EQ(texts[index], std::to_string(index));
    }
}

TEST(Parallel, AFailureIsRethrownOnceEveryIndexIsDoneTheLowestFirst) {
    std::atomic<int> done{0};
    try {
        ForEachIndex(200, [&](std::size_t index) {
            ++done;
            // Index 150 may well fail before 40 does, yet 40 must be the one reported.
            if (index == 150 || index == 40) {
                throw std::runtime_error(std::to_string(index));
            }
        });
        FAIL() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "40");
    }
    // Reaching 200 shows that the two failures did not stop the remaining indices.
    EXPECT_EQ(done, 200);
}

TEST(Parallel, WorkStartedInTheBackgroundGivesItsResultOrItsException) {
    auto sum = StartInBackground([] { return 2 + 3; });
    // The exception waits in the result and surfaces only at get.
    auto failure = StartInBackground([]() -> int { throw std::runtime_error("no"); });
    EXPECT_EQ(sum.get(), 5);
    EXPECT_THROW(failure.get(), std::runtime_error);
}

} // namespace
} // namespace tarnwick::core
