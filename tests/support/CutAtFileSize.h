#pragma once
// A step run in a child process that may write no file past a given size: its first write
// past that size ends it on the spot (SIGXFSZ), as a kill would, so the file it was writing
// stays on disk exactly as it stood at that moment (its bytes so far, its mode, its group)
// for the test to look at.

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs afnDo in a child that may write no file past alLimit bytes and waits for it: true
// when the child was ended at a write past the limit, false when it ran to its end or
// could not start.
inline bool bCutAtFileSize(rlim_t alLimit, const std::function<void()>& afnDo) {
    constexpr int kCut = 86;
    fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // Ended at once by the signal, without the core dump its default brings.
        struct sigaction cut {};
        cut.sa_handler = [](int) { ::_exit(kCut); };
        ::sigaction(SIGXFSZ, &cut, nullptr);
        const struct rlimit limit { alLimit, alLimit };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(1);
        afnDo();
        ::_exit(0);
    }
    int iStatus = 0;
    ::waitpid(pid, &iStatus, 0);
    return WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == kCut;
}
