#pragma once

#include "core/Routine.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace tarnwick::core {

namespace detail {

template <class T> struct TaskResult : TaskPromise {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <> struct TaskResult<void> : TaskPromise {
    void return_void() {}
    void Take() {}
};

} // namespace detail

/// A coroutine. It does nothing until it is awaited or started by a RoutineHost, and it ends, wherever it stands, when
/// the routine that runs it ends. An exception reaches whoever awaits it.
///
/// A task outlives the call that makes it, so it takes its parameters by value and is never a capturing lambda.
/// g++ 12 miscompiles a co_await whose expression holds a lambda, a temporary aggregate or `?:`, or that stands in a
/// condition, so name the task first: `auto load = LoadView(model); auto view = co_await load;`.
template <class T = void> class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task() {
        if (frame) {
            frame.destroy();
        }
    }

    struct Awaiter {
        bool await_ready() const noexcept { return false; }

        template <class Promise> void await_suspend(std::coroutine_handle<Promise> caller) const {
            frame.promise().Enter(frame, caller.promise(), caller);
        }

        T await_resume() const {
            frame.promise().RethrowFailure();
            return frame.promise().Take();
        }

        std::coroutine_handle<promise_type> frame;
    };

    /// A task is awaited at most once.
    Awaiter operator co_await() const noexcept { return Awaiter{frame}; }

private:
    friend class RoutineHost;
    explicit Task(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

/// Suspends the awaiting routine and hands `keep` the means to continue it. Every kind of wait is built on this.
Task<> Suspend(std::function<void(Resumer)> keep);

} // namespace tarnwick::core
