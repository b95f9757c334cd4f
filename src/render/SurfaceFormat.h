#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace plandor {

// A drawing surface format as the window system describes it.
struct PixelFormat {
    bool rgba = true;
    bool doubleBuffer = true;
    bool drawToWindow = true;
    bool hardware = true;
    int colorBits = 24; // red + green + blue
    int alphaBits = 0;
    int depthBits = 24;
    int stencilBits = 0;
    int samples = 0;
};

// One try of the request: an RGBA double-buffered window surface with at least these sizes.
struct SurfaceRequest {
    int colorBits;
    int depthBits;
    bool hardware;
    friend constexpr bool operator==(SurfaceRequest, SurfaceRequest) = default;
};

// The request, then its relaxations in the order they are tried: depth 16; colour 16 as
// well; the first sizes without the demand for hardware acceleration.
inline constexpr std::array<SurfaceRequest, 4> kSurfaceRequests{{
    {24, 24, true},
    {24, 16, true},
    {16, 16, true},
    {24, 24, false},
}};

bool Satisfies(const PixelFormat& format, const SurfaceRequest& request);

struct SurfaceChoice {
    SurfaceRequest request; // the try that was met
    std::size_t index;      // of the chosen format among those offered for it
};

// Asks `offered` for the formats the system offers for each try in turn and takes, at the
// first try that any of them meets, the first one without multisampling, or else the first.
using OfferedFormats = std::function<std::vector<PixelFormat>(const SurfaceRequest& request)>;
std::optional<SurfaceChoice> ChooseSurfaceFormat(const OfferedFormats& offered);

} // namespace plandor
