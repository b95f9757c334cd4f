#pragma once

#include "render/GLSceneViewer.h"
#include "scene/GLCamera.h"
#include "support/ViewProjection.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <source_location>

namespace plandor {

// Where a world point lands in a view of `size` pixels seen by `camera`, from the top left.
inline QPoint ToViewPixel(TGLCamera& camera, QSize size, Vec3f world) {
    const QPointF ndc = ToViewNdc(camera, size, world);
    return {static_cast<int>((ndc.x() + 1) / 2 * size.width()),
            static_cast<int>((1 - ndc.y()) / 2 * size.height())};
}

// Asks the view for one more frame and waits until it has been drawn.
inline void WaitForNextFrame(TGLSceneViewer& view) {
    const int before = view.FrameCount();
    view.requestUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.FrameCount() > before; }));
}

// Each channel within `tolerance`; a failure names the caller's line.
inline void ExpectColour(QColor actual, QColor expected, int tolerance,
                         std::source_location at = std::source_location::current()) {
    const bool near = std::abs(actual.red() - expected.red()) <= tolerance &&
                      std::abs(actual.green() - expected.green()) <= tolerance &&
                      std::abs(actual.blue() - expected.blue()) <= tolerance;
    if (!near)
        ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
            << "colour " << actual.name().toStdString() << ", expected "
            << expected.name().toStdString() << " within " << tolerance;
}

} // namespace plandor
