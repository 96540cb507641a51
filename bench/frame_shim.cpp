// frame_shim: a preloaded library (LD_PRELOAD) that notes when each frame
// of a GLX program is finished, for timing the real viewer from outside.
// It stands in for glXSwapBuffers: the real swap, then glFinish, then one
// line on the file descriptor named by KORVAT_FRAME_FD:
//
//   DRAWABLE ENTER_NS DONE_NS
//
// the drawable (the X window), and the CLOCK_MONOTONIC times in
// nanoseconds at which the swap was asked for (the frame's drawing calls
// issued) and at which the frame was finished. Without KORVAT_FRAME_FD it
// only passes the swap on.
#include <GL/gl.h>
#include <GL/glx.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

using Swap = void (*)(Display*, GLXDrawable);

long long now_ns()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

int frame_fd()
{
    const char* s = std::getenv("KORVAT_FRAME_FD");
    return s ? std::atoi(s) : -1;
}

}   // namespace

extern "C" __attribute__((visibility("default"))) void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    static const int fd = frame_fd();
    if (!real) {
        std::fprintf(stderr, "frame_shim: no glXSwapBuffers\n");
        std::abort();
    }
    const long long enter = now_ns();
    real(dpy, drawable);
    if (fd < 0) return;
    glFinish();
    const long long done = now_ns();
    char line[80];
    const int n =
        std::snprintf(line, sizeof line, "%lu %lld %lld\n", static_cast<unsigned long>(drawable), enter, done);
    // One short write is atomic on a pipe; a reader that went away is no
    // reason to stop the program.
    if (n > 0 && write(fd, line, static_cast<std::size_t>(n)) < 0) return;
}
