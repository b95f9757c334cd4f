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
    friend constexpr bool operator==(SurfaceRequest, SurfaceRequest) = default;
};

// The request, then its relaxations in the order they are tried: depth 16; colour 16 as
// well. Qt offers only window surfaces and cannot tell whether one is accelerated, so a
// format is never refused for either.
inline constexpr std::array<SurfaceRequest, 3> kSurfaceRequests{{
    {24, 24},
    {24, 16},
    {16, 16},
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
