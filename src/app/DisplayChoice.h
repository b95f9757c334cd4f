#pragma once

#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace plandor {

// What decides the window system the toolkit will use, read before the application object
// exists. An unset variable is nullopt.
struct PlatformSettings {
    std::optional<std::string> qpaPlatform; // QT_QPA_PLATFORM
    std::optional<std::string> sessionType; // XDG_SESSION_TYPE
    std::optional<std::string> display;     // DISPLAY
    QStringList arguments;                  // the command line, program name excluded
};

// The X display the program will connect to: the one -display names, else DISPLAY, "" when
// that is unset; nullopt when the toolkit will choose another platform (a Wayland session, a
// platform -platform or QT_QPA_PLATFORM names, a list of platforms to fall back on).
std::optional<std::string> XDisplayToOpen(const PlatformSettings& settings);

// The one line reported when the X display cannot be opened.
std::string NoDisplayMessage(std::string_view display);

} // namespace plandor
