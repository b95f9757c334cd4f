// Preloaded into the program under measurement (LD_PRELOAD): notes the moment each frame has
// been swapped to the screen and each tessellator the program creates, so that benchmarks see
// frames and tessellations without any hook in the program itself. The log file is named by
// PLANDOR_PROBE_LOG; one line per event: "swap <ns>" or "tess <ns>", CLOCK_MONOTONIC.
#include <GL/glu.h>
#include <GL/glx.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

int LogFd() {
    static const int fd = [] {
        const char* path = std::getenv("PLANDOR_PROBE_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

void Note(const char* what) {
    if (LogFd() < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length =
        std::snprintf(line, sizeof line, "%s %lld\n", what,
                      static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (length > 0) [[maybe_unused]]
        const auto written = write(LogFd(), line, static_cast<size_t>(length));
}

template <class F> F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static const auto real = Real<void (*)(Display*, GLXDrawable)>("glXSwapBuffers");
    real(display, drawable);
    Note("swap");
}

GLUtesselator* gluNewTess() {
    static const auto real = Real<GLUtesselator* (*)()>("gluNewTess");
    Note("tess");
    return real();
}
}
