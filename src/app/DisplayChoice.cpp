#include "app/DisplayChoice.h"

#include <algorithm>

namespace plandor {

std::optional<std::string> XDisplayToOpen(const PlatformSettings& settings) {
    const auto named = [&](std::string_view option) {
        return std::ranges::find(settings.arguments, option) != settings.arguments.end();
    };
    if (named("-platform") || named("-display"))
        return std::nullopt;
    if (settings.qpaPlatform && !settings.qpaPlatform->empty()) {
        // "xcb" or "xcb:options"; anything else, "wayland;xcb" among it, is left to the toolkit.
        const std::string_view platform = *settings.qpaPlatform;
        if (platform.substr(0, platform.find(':')) != "xcb")
            return std::nullopt;
    } else if (settings.sessionType == "wayland") {
        return std::nullopt;
    }
    return settings.display.value_or(std::string());
}

std::string NoDisplayMessage(std::string_view display) {
    if (display.empty())
        return "plandor: nedá sa otvoriť displej, premenná DISPLAY nie je nastavená.";
    return "plandor: nedá sa otvoriť displej \"" + std::string(display) + "\".";
}

} // namespace plandor
