// Starts the built program where no X display can be opened and checks that it ends with one
// line of explanation and exit code 1, not with the toolkit's abort.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace plandor {
namespace {

struct Ending {
    bool exited;
    int code;
    std::string errors;
};

// Runs the program with `arguments` and DISPLAY set to display, or unset for nullptr, and the
// other platform choices of the environment cleared.
Ending RunProgram(const char* display, const std::vector<const char*>& arguments) {
    std::array<int, 2> pipe_{};
    if (pipe(pipe_.data()) != 0)
        return {false, -1, "no pipe"};
    std::vector<char*> argv{const_cast<char*>(PLANDOR_PROGRAM)};
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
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
        execv(PLANDOR_PROGRAM, argv.data());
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

struct NoDisplayCase {
    const char* name;
    const char* display; // DISPLAY, nullptr for unset
    std::vector<const char*> arguments;
    const char* errors;
};

const NoDisplayCase kNoDisplayCases[] = {
    {"UnsetDisplay",
     nullptr,
     {},
     "plandor: nedá sa otvoriť displej, premenná DISPLAY nie je nastavená.\n"},
    {"DisplayWithoutServer", ":12345", {}, "plandor: nedá sa otvoriť displej \":12345\".\n"},
    // The X11 platform, named or not, connects to the display -display names.
    {"XcbNamed",
     nullptr,
     {"--platform=xcb"},
     "plandor: nedá sa otvoriť displej, premenná DISPLAY nie je nastavená.\n"},
    {"DisplayArgument",
     nullptr,
     {"-display", ":12346"},
     "plandor: nedá sa otvoriť displej \":12346\".\n"},
    {"DisplayArgumentOverVariable",
     ":12345",
     {"--display=:12347", "--rez"},
     "plandor: nedá sa otvoriť displej \":12347\".\n"},
};

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, EndsWithOneLineAndCodeOne) {
    const Ending ending = RunProgram(GetParam().display, GetParam().arguments);
    EXPECT_TRUE(ending.exited) << "ended by a signal";
    EXPECT_EQ(ending.code, 1);
    EXPECT_EQ(ending.errors, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoDisplay, testing::ValuesIn(kNoDisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace plandor
