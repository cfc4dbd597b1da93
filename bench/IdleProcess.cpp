#include "IdleProcess.h"

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::string& output) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> args, envp;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    for (const auto& e : env) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        if (!output.empty()) {
            const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
                close(fd);
            }
        }
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
}

Child::~Child() {
    Stop(3000);
}

bool Child::Running() {
    if (pid_ <= 0 || ended_) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
    }
    return !ended_;
}

bool Child::Stop(int timeoutMs) {
    if (!Running()) {
        return true;
    }
    kill(pid_, SIGTERM);
    for (int waited = 0; waited < timeoutMs; waited += 10) {
        if (!Running()) {
            return true;
        }
        SleepMs(10);
    }
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
    return false;
}

namespace {

// utime + stime from a stat line (fields 14 and 15; the name in parentheses may hold blanks).
long long StatTicks(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        return 0;
    }
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) {
            utime = std::atoll(field.c_str());
        } else if (i == 15) {
            stime = std::atoll(field.c_str());
            break;
        }
    }
    return utime + stime;
}

long long StatusValue(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::atoll(line.c_str() + key.size() + 1);
        }
    }
    return 0;
}

} // namespace

ProcessFigures ReadFigures(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::string main = proc + "/task/" + std::to_string(pid);
    ProcessFigures f;
    f.cpuTicks = StatTicks(proc + "/stat");
    f.mainCpuTicks = StatTicks(main + "/stat");
    f.mainWakeups = StatusValue(main + "/status", "voluntary_ctxt_switches");
    f.peakResidentKb = StatusValue(proc + "/status", "VmHWM");
    f.threads = static_cast<int>(StatusValue(proc + "/status", "Threads"));
    return f;
}

long long ClockTicksPerSecond() {
    return sysconf(_SC_CLK_TCK);
}

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace bench
