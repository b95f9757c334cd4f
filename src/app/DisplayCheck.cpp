#include "app/DisplayCheck.h"

#include "app/DisplayChoice.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace plandor {

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool Connects(const std::string& display) {
    // A failed connection is an object too, and must be disconnected.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr), &xcb_disconnect);
    return xcb_connection_has_error(connection.get()) == 0;
}

} // namespace

bool XDisplayOpens(const QStringList& arguments) {
    const PlatformSettings settings{Variable("QT_QPA_PLATFORM"), Variable("XDG_SESSION_TYPE"),
                                    Variable("DISPLAY"), arguments};
    const auto display = XDisplayToOpen(settings);
    if (!display || Connects(*display))
        return true;
    std::fprintf(stderr, "%s\n", NoDisplayMessage(*display).c_str());
    return false;
}

} // namespace plandor
