// Child processes and what /proc says about them, for bench_idle.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

// A child process, ended (SIGTERM, then SIGKILL) when this goes.
class Child {
public:
    // argv[0] is the program's path; extra "NAME=value" entries are added to the environment; stdout
    // and stderr go to the file output (empty: inherited).
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
          const std::string& output);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running();
    // SIGTERM and up to timeoutMs for the end; SIGKILL after that. True when it ended by itself.
    bool Stop(int timeoutMs);

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

struct ProcessFigures {
    long long cpuTicks = 0;       // user + system, all threads
    long long mainCpuTicks = 0;   // the main thread alone
    long long mainWakeups = 0;    // the main thread's voluntary context switches
    long long peakResidentKb = 0; // VmHWM
    int threads = 0;
};

ProcessFigures ReadFigures(pid_t pid);
long long ClockTicksPerSecond();
long long MonotonicNs();
void SleepMs(int ms);

} // namespace bench
