#include "render/SurfaceFormat.h"

namespace plandor {

bool Satisfies(const PixelFormat& format, const SurfaceRequest& request) {
    return format.rgba && format.doubleBuffer && format.colorBits >= request.colorBits &&
           format.depthBits >= request.depthBits;
}

std::optional<SurfaceChoice> ChooseSurfaceFormat(const OfferedFormats& offered) {
    for (const SurfaceRequest& request : kSurfaceRequests) {
        const std::vector<PixelFormat> formats = offered(request);
        std::optional<std::size_t> first;
        for (std::size_t i = 0; i < formats.size(); ++i) {
            if (!Satisfies(formats[i], request))
                continue;
            if (formats[i].samples == 0)
                return SurfaceChoice{request, i};
            if (!first)
                first = i;
        }
        if (first)
            return SurfaceChoice{request, *first};
    }
    return std::nullopt;
}

} // namespace plandor
