/*
 * Spreads the indices over the calling thread and a few helpers, which all draw from one atomic
 * counter, so each index goes to whichever thread is free. Exceptions are stored by index until
 * the helpers have ended.
 */
#include "core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

namespace tarnwick::core {

void ForEachIndex(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) {
        return;
    }
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    // The system may report 0 threads, which the clamp raises to 1. For 10 indices and 8 hardware
    // threads this is min(10, 4) - 1 = 3.
    const std::size_t extraThreads =
        std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1U, 4U)) - 1;
    {
        // Leaving this block joins the threads, so nothing writes to `failures` once it is
        // searched.
        std::vector<std::jthread> threads;
        threads.reserve(extraThreads);
        try {
            for (std::size_t each = 0; each < extraThreads; ++each) {
                threads.emplace_back(takeTurns);
            }
        } catch (const std::system_error&) {
            // No more threads to be had: those started, and this one, do the rest.
        }
        takeTurns();
    }
    for (const auto& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace tarnwick::core
