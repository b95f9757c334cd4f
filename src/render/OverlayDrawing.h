#pragma once

#include "render/Overlay.h"

#include <QImage>

#include <vector>

namespace plandor {

// An overlay ready to draw: its labels' texts rendered once at one device pixel ratio.
class OverlayDrawing {
public:
    OverlayDrawing() = default;
    OverlayDrawing(Overlay overlay, qreal devicePixelRatio);

    qreal DevicePixelRatio() const { return devicePixelRatio_; }
    const Overlay& Marks() const { return overlay_; }

    // Draws over the frame with the scene's projection and modelview still set; every OpenGL
    // setting it touches is put back, so the next frame starts as it would without it.
    void Draw() const;

private:
    Overlay overlay_;
    qreal devicePixelRatio_ = 1;
    std::vector<QImage> labelImages_; // premultiplied RGBA, bottom row first
};

} // namespace plandor
