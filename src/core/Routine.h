#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace tarnwick::core {

template <class T> class Task;

namespace detail {

class RoutineState;

/// What every task's promise has: its place in the chain of tasks that one routine runs.
struct TaskPromise {
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept;
    void unhandled_exception() { failure = std::current_exception(); }

    /// Makes `self` the routine's next step, with `callerFrame` to follow when it ends.
    void Enter(std::coroutine_handle<> self, const TaskPromise& callerPromise, std::coroutine_handle<> callerFrame);
    void RethrowFailure() const;

    RoutineState* routine = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
};

} // namespace detail

/// Continues a suspended routine, once. It does nothing when the routine has ended meanwhile.
class Resumer {
public:
    Resumer() = default;
    Resumer(detail::RoutineState& routine, std::coroutine_handle<> frame);

    bool IsWaiting() const;
    void operator()() const;

    /// Ends the routine as if it had thrown this.
    void Fail(const std::exception_ptr& failure) const;

private:
    std::weak_ptr<detail::RoutineState> state;
    std::uint64_t suspension = 0;
};

/// Refers to a started task without owning it.
class Routine {
public:
    Routine() = default;

    bool IsRunning() const;

    /// Ends the routine where it waits. One that stops itself runs on to its next co_await.
    void Stop() const;

private:
    friend class RoutineHost;
    std::weak_ptr<detail::RoutineState> state;
};

/// Owns routines: they end when it does.
class RoutineHost {
public:
    /// Receives what a routine throws.
    using FailureHandler = std::function<void(const std::exception_ptr&)>;

    explicit RoutineHost(FailureHandler handler);
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost();

    /// Runs the task up to its first wait before it returns.
    Routine Start(Task<void> task);
    void StopAll();

private:
    FailureHandler onFailure;
    std::vector<std::shared_ptr<detail::RoutineState>> routines;
};

} // namespace tarnwick::core
