#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <system_error>
#include <vector>

namespace tarnwick::core {

/// Calls `work` once for each index below `count`, on up to four threads, the caller's among them, and returns when
/// every call has; more threads would only wait on one another for the disk and the allocator. Where the system gives
/// no thread, the caller does it all. `work` must be safe to call from several threads at once. When calls throw, the
/// exception of the lowest index is rethrown once all are done.
void ForEachIndex(std::size_t count, const std::function<void(std::size_t)>& work);

/// `make(items[i])` for each item, in the items' order, made as ForEachIndex makes them.
template <typename Result, typename Item, typename Make>
std::vector<Result> MapInParallel(const std::vector<Item>& items, const Make& make) {
    std::vector<Result> results(items.size());
    ForEachIndex(items.size(), [&](std::size_t index) { results[index] = make(items[index]); });
    return results;
}

/// `work()` on a thread of its own when the system gives one, else on the thread that asks for its result, then.
template <typename Work> auto StartInBackground(Work work) {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

} // namespace tarnwick::core
