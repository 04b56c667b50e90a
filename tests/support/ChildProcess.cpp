#include "support/ChildProcess.h"

#include "core/Errors.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <exception>

namespace tarnwick::test {

namespace {

/// The child's whole life: it never returns into the test framework.
[[noreturn]] void RunChild(const std::function<std::shared_ptr<void>()>& run, pid_t parent, int tell) {
    // A parent that ended before the death signal was set up has been replaced by another.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
        _exit(1);
    }
    std::shared_ptr<void> kept;
    std::string outcome;
    try {
        kept = run();
    } catch (const std::exception& error) {
        outcome = error.what();
        outcome += outcome.empty() ? "an exception without a message" : "";
    } catch (...) {
        outcome = "an exception that is no std::exception";
    }
    // The first byte tells a child that had its say from one that died before it could.
    outcome.insert(0, 1, '+');
    (void)!write(tell, outcome.data(), outcome.size());
    close(tell);
    for (;;) {
        pause();
    }
}

} // namespace

ChildProcess::ChildProcess(const std::function<std::shared_ptr<void>()>& run) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw core::Error("Cannot make a pipe for a child process");
    }
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        close(ends[0]);
        RunChild(run, parent, ends[1]);
    }
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        throw core::Error("Cannot start a child process");
    }
    outcome = ends[0];
}

ChildProcess::~ChildProcess() {
    Kill();
}

const std::string& ChildProcess::Outcome() {
    if (told) {
        return *told;
    }
    std::string bytes;
    std::array<char, 256> buffer{};
    for (long read; outcome >= 0 && (read = ::read(outcome, buffer.data(), buffer.size())) != 0;) {
        if (read > 0) {
            bytes.append(buffer.data(), read);
        } else if (errno != EINTR) {
            break;
        }
    }
    told = bytes.starts_with('+') ? bytes.substr(1) : "the child ended before it told how it went";
    return *told;
}

void ChildProcess::Kill() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    if (outcome >= 0) {
        close(outcome);
        outcome = -1;
    }
}

} // namespace tarnwick::test
