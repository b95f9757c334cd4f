// Frame time in the real 3D view, of the start-up scene and of a scene whose plane patch cuts
// the cube, at the designed view size, half of it and twice it; each as a ratio to a floor
// frame that only clears and swaps the same surface. The two alternate in every iteration,
// so that the load of a shared machine weighs on both alike. The section mode (plandor --rez)
// is timed the same way against the plain window showing the same scene, and its example's whole
// construction against the same window before the construction's first step.
#include "Alternate.h"
#include "Smoke.h"
#include "app/FloatingPoint.h"
#include "app/PlandorApplication.h"
#include "render/GLSceneViewer.h"
#include "sectionview/SectionPanel.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QOpenGLContext>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace plandor {
namespace {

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

struct Setting {
    const char* scene;
    QSize size;
};

// The start-up scene, or P2 = (1, 0, 0) and P3 = (0, 1, 0): the patch lies in z = 0 and cuts
// the cube through its centre.
void SetScene(TForm1& form, const Setting& setting) {
    const bool patch = std::string_view(setting.scene) == "Patch";
    form.SpinEdit4->SetValue(patch ? 1 : 0);
    form.SpinEdit8->SetValue(patch ? 1 : 0);
    form.ViewerContainer()->resize(setting.size);
    if (!QTest::qWaitFor([&] { return form.GLSceneViewer1->size() == setting.size; }))
        qFatal("the view did not take the size %dx%d", setting.size.width(), setting.size.height());
    QTest::qWait(100);
}

void Frame(benchmark::State& state, TForm1* form, Setting setting) {
    SetScene(*form, setting);
    TGLSceneViewer* view = form->GLSceneViewer1;
    Alternate(
        state, [&] { return ClearFrame(*view); }, [&] { return SceneFrame(*view); },
        {"floor_ms", "scene_ms", "ratio_to_floor"}, 1e3);
}

// The regular hexagon in the cube of edge 4, at the designed view size.
void ShowHexagon(TForm1& form) {
    SetScene(form, {"StartUp", QSize(985, 713)});
    const std::array<std::int32_t, 9> values{2, -2, 0, 0, 2, -2, -2, 0, 2};
    for (size_t i = 0; i < values.size(); ++i)
        form.Fields()[i]->SetValue(values[i]);
}

// Places two windows side by side from `top` down, wholly on the screen: a window covered by the
// other would be shown with fewer pixels, and its frames would seem cheaper.
void SideBySide(TForm1& left, TForm1& right, int top = 0) {
    left.move(0, top);
    right.move(left.frameGeometry().right() + 1, top);
    const QRect screen = left.screen()->geometry();
    if (!QTest::qWaitFor([&] {
            return screen.contains(left.frameGeometry()) && screen.contains(right.frameGeometry());
        }))
        qFatal("the two windows do not fit side by side on the screen");
    QTest::qWait(100);
}

// The same scene in the plain window and with the section shown (plandor --rez), frame by
// frame in turn.
void SectionModeFrame(benchmark::State& state, TForm1* plain, TForm1* withSection) {
    ShowHexagon(*plain);
    ShowHexagon(*withSection);
    SideBySide(*plain, *withSection);
    Alternate(
        state, [&] { return SceneFrame(*plain->GLSceneViewer1); },
        [&] { return SceneFrame(*withSection->GLSceneViewer1); },
        {"plain_ms", "rez_ms", "ratio_rez_to_plain"}, 1e3);
}

// plandor --rez as it starts, the example's whole construction drawn, against the same window
// before the construction's first step, which draws the cube, the corners' and the points'
// names only; in the worksheet's view and in space.
void ConstructionFrame(benchmark::State& state, SectionPanel* whole, SectionPanel* none,
                       bool worksheet) {
    for (SectionPanel* panel : {whole, none}) {
        panel->ShowWorksheet(worksheet);
        panel->ShowSteps(panel == whole ? std::numeric_limits<std::size_t>::max() : 0);
    }
    QTest::qWait(100);
    TGLSceneViewer& withSteps = *static_cast<TForm1*>(whole->window())->GLSceneViewer1;
    TGLSceneViewer& withoutSteps = *static_cast<TForm1*>(none->window())->GLSceneViewer1;
    Alternate(
        state, [&] { return SceneFrame(withoutSteps); }, [&] { return SceneFrame(withSteps); },
        {"none_ms", "whole_ms", "ratio_whole_to_none"}, 1e3);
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
    for (const char* scene : {"StartUp", "Patch"})
        for (const QSize size : {QSize(985, 713), QSize(492, 356), QSize(1970, 1426)}) {
            const std::string name = std::string(scene) + "SceneFrame/" +
                                     std::to_string(size.width()) + "x" +
                                     std::to_string(size.height());
            benchmark::RegisterBenchmark(name.c_str(), plandor::Frame, &form,
                                         plandor::Setting{scene, size})
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Apply(plandor::DefaultRuns);
        }
    plandor::TForm1 withSection;
    new plandor::SectionPanel(withSection);
    withSection.show();
    if (!QTest::qWaitFor([&] {
            return withSection.GLSceneViewer1->FrameCount() > 0 &&
                   withSection.GLSceneViewer1->Context();
        }))
        return 1;
    benchmark::RegisterBenchmark("HexagonSectionModeFrame/985x713", plandor::SectionModeFrame,
                                 &form, &withSection)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Apply(plandor::DefaultRuns);
    // Two windows as plandor --rez starts, the view at its designed size.
    plandor::TForm1 wholeForm, noneForm;
    auto* whole = new plandor::SectionPanel(wholeForm);
    auto* none = new plandor::SectionPanel(noneForm);
    for (plandor::TForm1* board : {&wholeForm, &noneForm}) {
        board->show();
        if (!QTest::qWaitFor([&] {
                return board->GLSceneViewer1->FrameCount() > 0 && board->GLSceneViewer1->Context();
            }))
            return 1;
    }
    whole->StartAtTheBoard();
    none->StartAtTheBoard();
    // Below the other two windows, which the earlier benchmarks place at the top.
    plandor::SideBySide(wholeForm, noneForm, 900);
    for (const bool worksheet : {true, false}) {
        const std::string name = std::string("ExampleConstructionFrame/") +
                                 (worksheet ? "worksheet" : "space") + "/985x713";
        benchmark::RegisterBenchmark(name.c_str(), plandor::ConstructionFrame, whole, none,
                                     worksheet)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Apply(plandor::DefaultRuns);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
