/*
 * Drives chains of coroutines from one loop per routine. A task that is entered, ends or is
 * resumed only stores the next frame in the shared state, and Run resumes it. The loop leaves off
 * when no frame is next, which means the routine waits for a Resumer, or when the routine has
 * ended. The host holds the states, while handles and resumers refer to them weakly.
 */
#include "core/Routine.h"

#include "core/Task.h"

namespace tarnwick::core {

namespace detail {

/// Runs a chain of tasks. Each step hands the next to a loop instead of calling it, so the stack stays flat.
class RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    RoutineState(Task<> task, TaskPromise& promise, RoutineHost::FailureHandler handler)
        : root(std::move(task)), rootPromise(&promise), onFailure(std::move(handler)) {}

    // A call from within a step returns at once: the loop already running picks up `next`. So a
    // Resumer may be called even while Suspend is still handing it out.
    void Run() {
        if (stepping) {
            return;
        }
        // A step may make the host drop its pointer to this state, which must outlast the loop.
        const auto keepAlive = shared_from_this();
        stepping = true;
        while (!ended && next) {
            std::exchange(next, {}).resume();
        }
        stepping = false;
        if (ended) {
            Fail(rootPromise->failure);
        }
    }

    // During a step the frames are still in use, so only the flag is set; Run frees them through
    // Fail after the step.
    void Stop() {
        ended = true;
        if (!stepping) {
            const auto frames = std::exchange(root, std::nullopt);
        }
    }

    void Fail(std::exception_ptr failure) { // By value: Stop frees the original.
        Stop();
        if (failure) {
            onFailure(failure);
        }
    }

    std::coroutine_handle<> next;
    std::coroutine_handle<> waiting;
    std::uint64_t suspension = 0;
    bool ended = false;

private:
    bool stepping = false;
    std::optional<Task<>> root;
    TaskPromise* rootPromise;
    RoutineHost::FailureHandler onFailure;
};

// A called task hands control back to its caller. The root task has none, so its end ends the
// routine.
std::suspend_always TaskPromise::final_suspend() const noexcept {
    routine->next = caller;
    routine->ended = routine->ended || !caller;
    return {};
}

void TaskPromise::Enter(std::coroutine_handle<> self, const TaskPromise& callerPromise,
                        std::coroutine_handle<> callerFrame) {
    routine = callerPromise.routine;
    caller = callerFrame;
    routine->next = self;
}

void TaskPromise::RethrowFailure() const {
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace detail

namespace {

struct Suspension {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task<>::promise_type> frame) const {
        (*keep)(Resumer(*frame.promise().routine, frame));
    }
    void await_resume() const noexcept {}

    const std::function<void(Resumer)>* keep;
};

} // namespace

Task<> Suspend(std::function<void(Resumer)> keep) {
    Suspension suspension{&keep};
    co_await suspension;
}

// Each wait takes a new number. If this one is 1, resuming raises the count to 2, so a copy that
// still holds 1 does nothing.
Resumer::Resumer(detail::RoutineState& routine, std::coroutine_handle<> frame)
    : state(routine.weak_from_this()), suspension(++routine.suspension) {
    routine.waiting = frame;
}

bool Resumer::IsWaiting() const {
    const auto routine = state.lock();
    return routine && !routine->ended && routine->suspension == suspension;
}

void Resumer::operator()() const {
    if (IsWaiting()) {
        const auto routine = state.lock();
        ++routine->suspension;
        routine->next = routine->waiting;
        routine->Run();
    }
}

void Resumer::Fail(const std::exception_ptr& failure) const {
    if (IsWaiting()) {
        state.lock()->Fail(failure);
    }
}

bool Routine::IsRunning() const {
    const auto routine = state.lock();
    return routine && !routine->ended;
}

void Routine::Stop() const {
    if (const auto routine = state.lock()) {
        routine->Stop();
    }
}

RoutineHost::RoutineHost(FailureHandler handler) : onFailure(std::move(handler)) {}

RoutineHost::~RoutineHost() {
    StopAll();
}

Routine RoutineHost::Start(Task<> task) {
    std::erase_if(routines, [](const auto& each) { return each->ended; });
    const auto frame = task.frame;
    const auto state = std::make_shared<detail::RoutineState>(std::move(task), frame.promise(), onFailure);
    frame.promise().routine = state.get();
    state->next = frame;
    // Listed before its first step, so that a StopAll made during that step reaches it too.
    routines.push_back(state);

    Routine routine;
    routine.state = state;
    state->Run();
    return routine;
}

void RoutineHost::StopAll() {
    // The list is emptied first, so that what runs while frames are freed cannot change the list
    // being walked.
    for (const auto& routine : std::exchange(routines, {})) {
        routine->Stop();
    }
}

} // namespace tarnwick::core
