#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "Alternate.h"

extern char** environ;

namespace plandor {

// Runs a program with its output thrown away and waits for it. A program that fails ends the
// benchmark: the time of a failure says nothing of the work.
inline Clock::duration TimedProcess(std::vector<std::string> argv) {
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool ran =
        posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0 &&
        waitpid(pid, &status, 0) == pid;
    const auto took = Clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "failed:";
        for (const std::string& a : argv)
            std::cerr << " " << a;
        std::cerr << "\n";
        std::exit(1);
    }
    return took;
}

// plandor-rez with the arguments.
inline std::vector<std::string> Rez(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{PLANDOR_REZ};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

} // namespace plandor
