#include "app/FloatingPoint.h"
#include "app/PlandorApplication.h"
#include "feedback/ErrorBox.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#ifdef PLANDOR_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// LeakSanitizer reports the memory of a library that was unloaded before the process ends as
// lost. Mesa unloads its software driver when the last context goes; keeping the driver loaded
// leaves its memory reachable, so the leak check sees only what is really lost.
void KeepTheGlDriverLoaded() {
#ifdef PLANDOR_SANITIZE
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
#endif
}

// The leak check runs here, with the application gone and every remaining thread idle, not
// at exit while library threads are being torn down: LeakSanitizer's thread-stopping tracer
// has been seen to crash in that window.
void CheckForLeaksNow() {
#ifdef PLANDOR_SANITIZE
    __lsan_do_leak_check();
#endif
}

// A modal message box would wait for a click nobody gives until the test times out; an
// unexpected error box fails the running test with its message instead. A test that expects
// one installs its own presenter over this one.
void FailTheRunningTest(const QString& message) {
    ADD_FAILURE() << "error box: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    KeepTheGlDriverLoaded();
    plandor::MaskFloatingPointExceptions();
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // xcb holds each repaint request back by 5 ms unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    int result = 0;
    {
        plandor::PlandorApplication app(argc, argv);
        const plandor::ScopedErrorPresenter failOnErrorBox(FailTheRunningTest);
        result = RUN_ALL_TESTS();
    }
    CheckForLeaksNow();
    return result;
}
