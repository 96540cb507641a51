/*
 * Loads a model into the viewer's global arrays, at start-up and again at a reload. The counts of
 * the file the user names size the memory blocks, which are carved into arrays before any file
 * body is read into them. Surface data, normals, load arrows, parameters and colour bands follow
 * in that order, each built on what came before. A missing file or bad counts end the program,
 * while a step that fails later only prints its message and loading goes on.
 */
#include "brick/brick_gr/solid_load.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "brick/brick/brglobals.h"
#include "brick/brick/brmemory.h"
#include "brick/brick/solid_reader.h"
#include "brick/brick_gr/solid_param.h"
#include "common/filecheck.h"
#include "common/prompt.h"
#include "common/viewer_state.h"
#include "common/viewfile.h"

namespace solid {

namespace {

struct Counts {
    int numel = 0, numnp = 0, nmat = 0, nmode = 0;
    // The mode count is taken as its magnitude.
    bool same_as(const Counts& o) const
    {
        // Counts of 3 and -3 modes agree; the wider type lets the smallest int be negated without
        // overflow.
        return numel == o.numel && numnp == o.numnp && nmat == o.nmat &&
               (nmode == o.nmode || static_cast<long long>(nmode) == -static_cast<long long>(o.nmode));
    }
};

[[noreturn]] void bad_counts(const TextFile& f, int line, const std::string& what)
{
    std::printf("%s: line %d: %s\n", f.name().c_str(), line, what.c_str());
    std::fflush(stdout);
    std::exit(1);
}

// The title line and the counts line ("%d %d %d %d\n "). A count that cannot
// be read or is negative ends the program.
Counts read_counts(TextFile& f)
{
    static const char* const names[4] = {"number of elements", "number of nodes", "number of materials",
                                         "number of modes"};
    f.read_line();
    Counts c;
    int* v[4] = {&c.numel, &c.numnp, &c.nmat, &c.nmode};
    for (int i = 0; i < 4; ++i) {
        f.skip_ws();
        // Noted before the read, so that a negative count is reported on the line where it stands.
        const int line = f.line();
        if (!f.read_int(*v[i])) bad_counts(f, f.error_line(), f.error_text() + " (" + names[i] + ")");
        if (i < 3 && *v[i] < 0) bad_counts(f, line, std::string("the ") + names[i] + " is negative");
    }
    f.skip_ws();
    return c;
}

// The block sizes must fit the ints they are counted in.
void check_sizes(const TextFile& f, const Counts& c, int corners)
{
    // These sums repeat the sizes in Family::memory, in 64 bits so that they cannot overflow
    // themselves: 12 * n is 2 * (sdof + dof) with both at 3 * n. Change the two together.
    const long long n = c.numnp, e = c.numel;
    const long long ints = (corners + 1) * e + n + 2 + 3 * n;
    const long long doubles = 12 * n;
    const long long corner_entries = corners * e;
    if (ints > INT_MAX || doubles > INT_MAX || corner_entries > INT_MAX || 2 * e > INT_MAX || 2 * n > INT_MAX)
        bad_counts(f, 2, "the counts are too large for this viewer");
    if (c.numnp == 0 && c.numel > 0) bad_counts(f, 2, "the model has elements but no nodes");
}

void step(int result, const StepMessage& m, bool reload)
{
    if (!result) std::printf("%s", reload ? m.reload : m.start);
}

}  // namespace

// Needs the counts, dof and sdof set and the blocks allocated. With 8 corners, 2 elements and 12
// nodes, mem_int holds connecter at 0, el_matl at 16, bc.force at 18 (13 entries), bc.num_force at
// 31 and U_color at 32 (36 entries), 68 ints in all.
void carve_common(int corners)
{
    const int n = numnp, e = numel;
    coord = mem_double;
    coord0 = mem_double + sdof;
    force = mem_double + 2 * sdof;
    U = mem_double + 2 * sdof + dof;
    matl_crtl = matl;

    connecter = mem_int;
    el_matl = mem_int + corners * e;
    bc.force = mem_int + (corners + 1) * e;
    bc.num_force = mem_int + (corners + 1) * e + n + 1;
    U_color = mem_int + (corners + 1) * e + n + 2;
    el_matl_color = el_matl;

    bc.fix = mem_XYZI;
    bc.num_fix = mem_XYZI + n + 1;

    if (!post_flag) coord = coord0;
}

int read_model(const LoadSteps& s, bool reload)
{
    std::string name, name2;
    std::printf("What is the name of the input file containing the \n");
    std::printf("%s", s.prompt2);
    if (!prompt_word(name2)) name2.clear();

    std::unique_ptr<TextFile> o2 = TextFile::open(name2);
    if (!o2) {
        std::printf("Can't find file %30s\n", name2.c_str());
        std::fflush(stdout);
        std::exit(1);
    }
    const Counts typed = read_counts(*o2);
    check_sizes(*o2, typed, s.corners);
    numel = typed.numel;
    numnp = typed.numnp;
    nmat = typed.nmat;
    // The smallest int has no positive counterpart, so abs would overflow on it.
    nmode = typed.nmode == INT_MIN ? INT_MAX : std::abs(typed.nmode);
    dof = sdof = 3 * numnp;

    std::unique_ptr<TextFile> o1, o3;
    if (!filecheck(name, name2, &o1, &o2, &o3, s.suffix)) std::printf(" Problems with filecheck \n");
    o2.reset();

    // Both files begin with a title and a counts line; the typed file's
    // counts size the model.
    for (TextFile* f : {o1.get(), o3.get()}) {
        if (!f) continue;
        const Counts c = read_counts(*f);
        std::printf("%d %d %d %d\n ", c.numel, c.numnp, c.nmat, c.nmode);
        if (!c.same_as(typed))
            std::printf("Warning: the counts of %s (%d %d %d %d) differ from those of %s (%d %d %d %d); the "
                        "model is read with the counts of %s\n",
                        f->name().c_str(), c.numel, c.numnp, c.nmat, c.nmode, name2.c_str(), typed.numel,
                        typed.numnp, typed.nmat, typed.nmode, name2.c_str());
    }

    const bool both = input_flag && post_flag;
    step(s.memory(reload), s.msg_memory, reload);
    step(s.memory_gr(reload, both), s.msg_memory_gr, reload);
    // Carving waits for both allocations, since a reload may move the blocks.
    s.carve(both);
    ++model_generation;
    if (!post_flag) {
        After_flag = 0;
        Before_flag = 1;
    }
    if (!input_flag) {
        After_flag = 1;
        Before_flag = 0;
    }

    stress_read_flag = 1;
    if (post_flag && o3) {
        step(read_body(*o3, bc, s.corners, connecter, coord, el_matl, force, matl, stress_node, U), s.msg_reader,
             reload);
        stress_read_flag = 0;
        // Carries on in the same file from where read_body stopped.
        step(read_tail(*o3, strain_node, stress_node), s.msg_reader_gr, reload);
    }
    // Both reads fill the same connectivity, material and load arrays, and differ in the
    // coordinate array. The input file comes second, so what it writes to the shared arrays
    // stands.
    if (input_flag && o1)
        step(read_body(*o1, bc, s.corners, connecter, coord0, el_matl, force, matl, stress_node, U), s.msg_reader,
             reload);
    o1.reset();
    o3.reset();

    step(read_surface(s.corners, connecter, el_matl, name), s.msg_surface, reload);

    static const StepMessage normals_msg = {" Problems with normal_vectors \n", " Problems with normal_vectors \n"};
    if (post_flag) step(s.normals(coord, false), normals_msg, reload);
    if (input_flag) step(s.normals(coord0, true), normals_msg, reload);

    // The number of loads is known only once the bodies are read, hence this separate block. With
    // 3 loads it has 6 entries, force_vec at 0 and force_vec0 at 3.
    step((reload ? brReGetMemory2_gr : brMemory2_gr)(&mem_XYZF, 2 * *bc.num_force), s.msg_memory2, reload);
    force_vec = mem_XYZF;
    force_vec0 = mem_XYZF + *bc.num_force;

    step(parameter(s.view_file, coord, strain_node, stress_node, U), s.msg_parameter, reload);

    // Only for two meshes: with input alone, coord0 is the array already given to parameter as
    // coord, and with results alone it is computed below.
    if (rescale_needed(coord_rescale) && both)
        for (int i = 0; i < sdof; ++i) coord0[i] /= coord_rescale;
    // Takes the displacement off the deformed position: 2.5 with a displacement of 0.5 gives 2.0.
    // It follows parameter so as to use the values left there.
    if (!input_flag)
        for (int i = 0; i < sdof; ++i) coord0[i] = coord[i] - U[i];

    step(s.set(), s.msg_set, reload);
    return 1;
}

}  // namespace solid
