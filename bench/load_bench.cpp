// load_bench: the brick viewer's whole read path, timed. Answers the
// viewer's prompt with NAME and runs the read sequence that start-up runs
// (naming, counts, memory, post file, post-file tail, data file, surface
// file, face normals, parameter step and view file, colour set step) in
// the working directory, so it also writes brview.dat there.
//
//   load_bench [--phases] NAME > /dev/null
//
// Prints on standard error the wall time, the peak resident set and the
// bytes of the model's own arrays (the blocks the memory steps take, sized
// from the counts as they do), so that the memory overhead can be stated.
// With --phases it also prints how the time divides between the phases of
// the sequence.
#include <chrono>
#include <cstdio>
#include <string>

#include <sys/resource.h>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/brmodel.h"
#include "bench/model_bytes.h"
#include "common/read_sequence.h"
#include "common/echo.h"
#include "common/prompt.h"
#include "common/viewer_state.h"

namespace {

// Phase timing: a copy of the brick's steps whose hooks note the time at
// their entry and exit; the phases are the spans between these marks (the
// sequence itself is the viewer's, unchanged).
using Clock = std::chrono::steady_clock;
viewer::Model real_steps;
Clock::time_point t_start, t_memory, t_carved, t_normals0, t_normals1, t_set0, t_set1;
bool normals_seen = false;

int h_memory(bool r)
{
    t_memory = Clock::now();
    return real_steps.memory(r);
}
void h_carve(bool b)
{
    real_steps.carve(b);
    t_carved = Clock::now();
}
int h_normals(bool u)
{
    if (!normals_seen) t_normals0 = Clock::now();
    normals_seen = true;
    const int r = real_steps.normals(u);
    t_normals1 = Clock::now();
    return r;
}
int h_set()
{
    t_set0 = Clock::now();
    const int r = real_steps.set();
    t_set1 = Clock::now();
    return r;
}

viewer::Model timed_steps()
{
    real_steps = brick::brick_model();
    viewer::Model s = brick::brick_model();
    s.memory = h_memory;
    s.carve = h_carve;
    s.normals = h_normals;
    s.set = h_set;
    return s;
}

double secs(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

}   // namespace

int main(int argc, char** argv)
{
    bool phases = argc == 3 && std::string(argv[1]) == "--phases";
    if (argc != 2 && !phases) {
        std::fprintf(stderr, "usage: load_bench [--phases] NAME > /dev/null\n");
        return 2;
    }
    const char* name = argv[argc - 1];
    const auto t0 = Clock::now();
    t_start = t0;
    echo::buffer_stdout();

    std::string answer = std::string(name) + "\n";
    prompt_in = fmemopen(answer.data(), answer.size(), "r");
    if (!prompt_in) {
        std::perror("fmemopen");
        return 1;
    }
    if (phases)
        viewer::read_model(timed_steps(), false);
    else
        viewer::read_model(brick::brick_model(), false);
    std::fflush(stdout);
    const auto t_end = Clock::now();
    const double t = secs(t0, t_end);
    std::fclose(prompt_in);
    prompt_in = stdin;

    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    const long long model = bench::model_bytes(numel, numnp, nmat, input_flag && post_flag, *brick::bc.num_force);
    std::fprintf(stderr, "ours time_s=%.3f maxrss_kb=%ld model_kb=%lld numel=%d numnp=%d loads=%d files=%d%d\n", t,
                 ru.ru_maxrss, model / 1024, numel, numnp, *brick::bc.num_force, input_flag, post_flag);
    if (phases) {
        if (!normals_seen) t_normals0 = t_normals1 = t_carved;
        std::fprintf(stderr, "  prompt, counts, naming     %7.3f s\n", secs(t_start, t_memory));
        std::fprintf(stderr, "  memory and carving         %7.3f s\n", secs(t_memory, t_carved));
        std::fprintf(stderr, "  readers and surface file   %7.3f s\n", secs(t_carved, t_normals0));
        std::fprintf(stderr, "  face normals               %7.3f s\n", secs(t_normals0, t_normals1));
        std::fprintf(stderr, "  parameter step, view file  %7.3f s\n", secs(t_normals1, t_set0));
        std::fprintf(stderr, "  colour set step            %7.3f s\n", secs(t_set0, t_set1));
        std::fprintf(stderr, "  final flush                %7.3f s\n", secs(t_set1, t_end));
    }
    return 0;
}
