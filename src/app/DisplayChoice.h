#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plandor {

// What decides the window system the toolkit will use, read before the application object
// exists. An unset variable is nullopt.
struct PlatformSettings {
    std::optional<std::string> qpaPlatform; // QT_QPA_PLATFORM
    std::optional<std::string> sessionType; // XDG_SESSION_TYPE
    std::optional<std::string> display;     // DISPLAY
    std::vector<std::string> arguments;     // the command line, program name excluded
};

// The X display the program will connect to, "" when DISPLAY is unset; nullopt when the
// toolkit will choose another platform (a Wayland session, a platform the user names, a list
// of platforms to fall back on) or the command line names the platform or display itself.
std::optional<std::string> XDisplayToOpen(const PlatformSettings& settings);

// The one line reported when the X display cannot be opened.
std::string NoDisplayMessage(std::string_view display);

} // namespace plandor
