#include "app/DisplayChoice.h"

#include "app/ToolkitOptions.h"

namespace plandor {

std::optional<std::string> XDisplayToOpen(const PlatformSettings& settings) {
    const CommandLine line = ReadCommandLine(settings.arguments);
    const auto named = [&](QStringView option) -> std::optional<std::string> {
        const std::optional<QString> value = line.toolkitValue(option);
        return value ? std::optional(value->toLocal8Bit().toStdString()) : std::nullopt;
    };
    // -platform wins over QT_QPA_PLATFORM, and an empty variable is as good as unset.
    std::optional<std::string> platform = named(u"platform");
    if (!platform && settings.qpaPlatform && !settings.qpaPlatform->empty())
        platform = settings.qpaPlatform;
    if (platform) {
        // "xcb" or "xcb:options"; anything else, "wayland;xcb" among it, is left to the toolkit.
        if (std::string_view(*platform).substr(0, platform->find(':')) != "xcb")
            return std::nullopt;
    } else if (settings.sessionType == "wayland") {
        return std::nullopt;
    }
    // The X11 platform connects to the display -display names; an empty name means DISPLAY.
    if (std::optional<std::string> display = named(u"display"); display && !display->empty())
        return display;
    return settings.display.value_or(std::string());
}

std::string NoDisplayMessage(std::string_view display) {
    if (display.empty())
        return "plandor: nedá sa otvoriť displej, premenná DISPLAY nie je nastavená.";
    return "plandor: nedá sa otvoriť displej \"" + std::string(display) + "\".";
}

} // namespace plandor
