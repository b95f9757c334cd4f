// Starts the built program where no X display can be opened and checks that it ends with one
// line of explanation and exit code 1, not with the toolkit's abort.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

namespace plandor {
namespace {

struct Ending {
    bool exited;
    int code;
    std::string errors;
};

// Runs the program with DISPLAY set to display, or unset for nullptr, and the other platform
// choices of the environment cleared.
Ending RunProgram(const char* display) {
    std::array<int, 2> pipe_{};
    if (pipe(pipe_.data()) != 0)
        return {false, -1, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            unsetenv(name);
        if (display)
            setenv("DISPLAY", display, 1);
        dup2(pipe_[1], STDERR_FILENO);
        close(pipe_[0]);
        close(pipe_[1]);
        execl(PLANDOR_PROGRAM, PLANDOR_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_[1]);
    std::string errors;
    std::array<char, 4096> chunk{};
    for (ssize_t got; (got = read(pipe_[0], chunk.data(), chunk.size())) > 0;)
        errors.append(chunk.data(), static_cast<size_t>(got));
    close(pipe_[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors};
}

TEST(NoDisplay, UnsetDisplayEndsWithOneLineAndCodeOne) {
    const Ending ending = RunProgram(nullptr);
    EXPECT_TRUE(ending.exited) << "ended by a signal";
    EXPECT_EQ(ending.code, 1);
    EXPECT_EQ(ending.errors,
              "plandor: nedá sa otvoriť displej, premenná DISPLAY nie je nastavená.\n");
}

TEST(NoDisplay, DisplayWithoutServerEndsWithOneLineAndCodeOne) {
    const Ending ending = RunProgram(":12345");
    EXPECT_TRUE(ending.exited) << "ended by a signal";
    EXPECT_EQ(ending.code, 1);
    EXPECT_EQ(ending.errors, "plandor: nedá sa otvoriť displej \":12345\".\n");
}

} // namespace
} // namespace plandor
