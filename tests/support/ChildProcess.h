#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarnwick::test {

/// A copy of the test process that runs one function and then keeps what it returned until it is killed. It cannot
/// outlive its test: it is killed and reaped with this object, however the test ends, and by the system if the test
/// process dies first.
class ChildProcess {
public:
    /// Returns at once; the child runs `run` while the caller goes on.
    explicit ChildProcess(const std::function<std::shared_ptr<void>()>& run);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits until `run` has ended in the child: empty when it returned, else what it threw.
    const std::string& Outcome();
    /// Ends it with SIGKILL and waits until it is gone.
    void Kill();

    pid_t Pid() const { return pid; }

private:
    pid_t pid = -1;
    /// The read end of the pipe on which the child tells its outcome.
    int outcome = -1;
    std::optional<std::string> told;
};

} // namespace tarnwick::test
