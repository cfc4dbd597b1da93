#pragma once

// Runs a program with an environment of the test's choosing and waits for it (at most a timeout, then
// it is killed), keeping what it wrote to standard error.

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace zt::test {

struct ProgramResult {
    bool exited = false; // false: killed at the timeout or by a signal
    int status = -1;     // the exit status when it exited
    std::string errors;  // standard error
};

// The current environment without the variables named.
inline std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool drop = false;
        for (const std::string& name : names) {
            drop = drop || text.rfind(name + "=", 0) == 0;
        }
        if (!drop) {
            result.push_back(text);
        }
    }
    return result;
}

inline ProgramResult RunProgram(const std::filesystem::path& program,
                                const std::vector<std::string>& environment,
                                const std::filesystem::path& errorsFile, std::chrono::milliseconds timeout) {
    std::vector<char*> env;
    for (const std::string& entry : environment) {
        env.push_back(const_cast<char*>(entry.c_str()));
    }
    env.push_back(nullptr);
    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProgramResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return result;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    result.exited = status != -1 && WIFEXITED(status);
    result.status = result.exited ? WEXITSTATUS(status) : -1;
    std::ifstream in(errorsFile);
    std::ostringstream text;
    text << in.rdbuf();
    result.errors = text.str();
    return result;
}

} // namespace zt::test
