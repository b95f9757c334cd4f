// Frame time of the start-up scene in the real 3D view at 985 x 713, as a ratio to a floor
// frame that only clears and swaps the same surface. The two alternate in every iteration,
// so that the load of a shared machine weighs on both alike.
#include "app/FloatingPoint.h"
#include "app/PlandorApplication.h"
#include "render/GLSceneViewer.h"
#include "ui/TForm1.h"

#include <QOpenGLContext>
#include <QPalette>
#include <QTest>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace plandor {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// One whole frame of the scene, drawn synchronously as a paint would draw it.
Clock::duration SceneFrame(TGLSceneViewer& view) {
    const auto start = Clock::now();
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&view, &update);
    return Clock::now() - start;
}

Clock::duration ClearFrame(TGLSceneViewer& view) {
    const auto start = Clock::now();
    QOpenGLContext& context = *view.Context();
    context.makeCurrent(&view);
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    glClearColor(window.redF(), window.greenF(), window.blueF(), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    context.swapBuffers(&view);
    context.doneCurrent();
    return Clock::now() - start;
}

void StartUpSceneFrame(benchmark::State& state, TGLSceneViewer* view) {
    Clock::duration floor{}, scene{};
    for (auto _ : state) {
        floor += ClearFrame(*view);
        const Clock::duration frame = SceneFrame(*view);
        scene += frame;
        state.SetIterationTime(Seconds(frame));
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = Seconds(floor) / frames * 1e3;
    state.counters["scene_ms"] = Seconds(scene) / frames * 1e3;
    state.counters["ratio_to_floor"] = Seconds(scene) / Seconds(floor);
}

} // namespace
} // namespace plandor

int main(int argc, char** argv) {
    plandor::MaskFloatingPointExceptions();
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    benchmark::Initialize(&argc, argv);
    plandor::PlandorApplication app(argc, argv);
    plandor::TForm1 form;
    form.show();
    plandor::TGLSceneViewer& view = *form.GLSceneViewer1;
    if (!QTest::qWaitFor([&] { return view.FrameCount() > 0 && view.Context(); }))
        return 1;
    QTest::qWait(200);
    benchmark::RegisterBenchmark("StartUpSceneFrame/985x713", plandor::StartUpSceneFrame, &view)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
