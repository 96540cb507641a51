// first_picture_bench: from the typed name to the first picture of the
// brick viewer. Answers the prompt with NAME, runs the viewer's start-up
// (the read sequence, both windows, their lists and callbacks), then the
// window system's events until the mesh window has drawn its first frame
// and GL has finished it. Run it under a display (scripts/with-xvfb) in
// the folder of the model; it writes brview.dat there.
//
//   first_picture_bench NAME > /dev/null
//
// Prints on standard error the wall time to the end of the read sequence
// and to the first picture, the peak resident set with the windows open and
// the bytes of the model's own arrays.
#include <GL/freeglut.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <sys/resource.h>

#include "bench/model_bytes.h"
#include "brick/brick/brglobals.h"
#include "brick/brick_gr/brick_gr.h"
#include "common/echo.h"
#include "common/prompt.h"
#include "common/viewer_state.h"
#include "common_gr/program.h"

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point t0, t_read, t_first;
bool drawn = false;

// The viewer's mesh display, noting when its first frame is finished.
void timed_display()
{
    brick::brick_viewer().mesh_display();
    if (!drawn) {
        glFinish();
        t_first = Clock::now();
        drawn = true;
    }
}

int timed_set()
{
    const int r = brick::brick_model().set();
    t_read = Clock::now();
    return r;
}

double secs(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: first_picture_bench NAME > /dev/null\n");
        return 2;
    }
    t0 = Clock::now();
    echo::buffer_stdout();
    std::string answer = std::string(argv[1]) + "\n";
    prompt_in = fmemopen(answer.data(), answer.size(), "r");
    if (!prompt_in) {
        std::perror("fmemopen");
        return 1;
    }
    // The viewer as it is, but for the two hooks that note the times.
    static viewer::Model model = brick::brick_model();
    model.set = timed_set;
    viewer::Viewer v = brick::brick_viewer();
    v.model = []() -> const viewer::Model& { return model; };
    v.mesh_display = timed_display;
    int one = 1;
    viewer::start(v, &one, argv);
    while (!drawn) glutMainLoopEvent();
    std::fflush(stdout);

    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    const long long bytes = bench::model_bytes(numel, numnp, nmat, input_flag && post_flag, *brick::bc.num_force);
    std::fprintf(stderr, "first read_s=%.3f picture_s=%.3f maxrss_kb=%ld model_kb=%lld numel=%d\n", secs(t0, t_read),
                 secs(t0, t_first), ru.ru_maxrss, bytes / 1024, numel);
    return 0;
}
