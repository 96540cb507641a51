// The parameter step of the solid-element viewers and their view file.
#include <cmath>
#include <cstdio>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/solid_param.h"
#include "common/viewer_state.h"
#include "common/viewfile.h"

using brick::SDIM;

namespace solid {

namespace {

// Index c means the same component here, in kCompName and in the arrays of extreme nodes. It is
// also the row order of the view file, which is read back by position, so these orders must change
// together.
double SDIM::*const kComp[9] = {&SDIM::xx, &SDIM::yy, &SDIM::zz, &SDIM::xy, &SDIM::zx,
                                &SDIM::yz, &SDIM::I,  &SDIM::II, &SDIM::III};
const char* const kCompName[9] = {"xx", "yy", "zz", "xy", "zx", "yz", "I", "II", "III"};

// The result holds addresses of the globals, so even a temporary MinMax updates them through start
// and take.
MinMax disp_bound(int d)
{
    switch (d) {
    case 0: return {&min_Ux, &max_Ux, &node_Ux_min, &node_Ux_max};
    case 1: return {&min_Uy, &max_Uy, &node_Uy_min, &node_Uy_max};
    default: return {&min_Uz, &max_Uz, &node_Uz_min, &node_Uz_max};
    }
}

MinMax strain_bound(int c)
{
    return {&(min_strain.*kComp[c]), &(max_strain.*kComp[c]), &min_strain_node[c], &max_strain_node[c]};
}

MinMax stress_bound(int c)
{
    return {&(min_stress.*kComp[c]), &(max_stress.*kComp[c]), &min_stress_node[c], &max_stress_node[c]};
}

const char* const kDispLabel[3] = {"displacement Ux", "displacement Uy", "displacement Uz"};
const char* const kNodeTitle = "                            node\n";

// The node numbers come separately from the bounds because reget_parameter prints the numbers it
// read from the file, not those stored in the globals.
void write_result_rows(std::FILE* f, const char* kind, MinMax (*bound)(int), const int nodes[9][2], const char* gap)
{
    for (int c = 0; c < 9; ++c) {
        char label[32];
        std::snprintf(label, sizeof label, "%s %s", kind, kCompName[c]);
        const MinMax b = bound(c);
        vf_result_row(f, label, nodes[c][0], nodes[c][1], *b.min, *b.max, gap);
    }
}

// The three tables, in the view file's layout (gap: the text between a
// result row's nodes and its bounds).
void write_tables(std::FILE* f, const int dnode[3][2], const int snode[9][2], const int tnode[9][2],
                  const char* gap)
{
    // The order displacement, stress, strain, view values is the order in which reget_parameter
    // reads them.
    vf_disp_title(f);
    for (int d = 0; d < 3; ++d) {
        const MinMax b = disp_bound(d);
        vf_disp_row(f, kDispLabel[d], dnode[d][0], dnode[d][1], *b.min, *b.max);
    }
    vf_result_title(f, kNodeTitle);
    write_result_rows(f, "stress", stress_bound, snode, gap);
    std::fprintf(f, "\n");
    write_result_rows(f, "strain", strain_bound, tnode, gap);
    std::fprintf(f, "\n");
    vf_view_values(f);
}

}  // namespace

// Changes coord and U in place when a rescale is needed. Returns 0 when the view file cannot be
// opened for writing; the extents, scale and bounds have been set by then.
int parameter(const char* view_file, double* coord, SDIM* strain_node, SDIM* stress_node, double* U)
{
    extents_start();
    for (int d = 0; d < 3; ++d) disp_bound(d).start();
    for (int c = 0; c < 9; ++c) {
        strain_bound(c).start();
        stress_bound(c).start();
    }

    const MinMax ux = disp_bound(0), uy = disp_bound(1), uz = disp_bound(2);
    for (int n = 0; n < numnp; ++n) {
        extents_take(coord[3 * n], coord[3 * n + 1], coord[3 * n + 2]);
        ux.take(U[3 * n], n);
        uy.take(U[3 * n + 1], n);
        uz.take(U[3 * n + 2], n);
    }

    // The largest magnitude among the six extents decides the scale, so a model far from the
    // origin counts as large even if it is small itself.
    absolute_max_coord = 0;
    for (double v : {init_left, init_right, init_bottom, init_top, init_near, true_far})
        if (std::fabs(v) > absolute_max_coord) absolute_max_coord = std::fabs(v);
    coord_rescale = rescale_factor(absolute_max_coord);

    if (rescale_needed(coord_rescale)) {
        for (int i = 0; i < sdof; ++i) coord[i] /= coord_rescale;
        for (int i = 0; i < dof; ++i) U[i] /= coord_rescale;
        extents_rescale(coord_rescale);
        // These bounds were found before the division, so they are divided like the arrays instead
        // of being searched again.
        for (double* v : {&min_Ux, &max_Ux, &min_Uy, &max_Uy, &min_Uz, &max_Uz}) *v /= coord_rescale;
    }

    // Taken after the rescale, so it is in the same units as the U array now holds.
    absolute_max_U = 0;
    for (double v : {min_Ux, max_Ux, min_Uy, max_Uy, min_Uz, max_Uz})
        if (std::fabs(v) > absolute_max_U) absolute_max_U = std::fabs(v);

    for (int n = 0; n < numnp; ++n) {
        for (int c = 0; c < 9; ++c) strain_bound(c).take(strain_node[n].*kComp[c], n);
        for (int c = 0; c < 9; ++c) stress_bound(c).take(stress_node[n].*kComp[c], n);
    }

    view_from_extents();

    std::FILE* f = std::fopen(view_file, "w");
    if (!f) {
        vf_open_failed(view_file, "writing");
        return 0;
    }
    int dnode[3][2], snode[9][2], tnode[9][2];
    for (int d = 0; d < 3; ++d) {
        dnode[d][0] = *disp_bound(d).node_min;
        dnode[d][1] = *disp_bound(d).node_max;
    }
    for (int c = 0; c < 9; ++c) {
        snode[c][0] = min_stress_node[c];
        snode[c][1] = max_stress_node[c];
        tnode[c][0] = min_strain_node[c];
        tnode[c][1] = max_strain_node[c];
    }
    write_tables(f, dnode, snode, tnode, "   ");
    std::fclose(f);
    return 1;
}

void reget_parameter(const char* view_file)
{
    auto tf = TextFile::open(view_file);
    if (!tf) {
        vf_open_failed(view_file, "reading");
        // The bounds and view values in use stay as they are when the file cannot be opened.
        return;
    }
    ViewFileReader r(*tf);
    // Node numbers that a short file does not supply are printed as 0.
    int dnode[3][2] = {}, snode[9][2] = {}, tnode[9][2] = {};

    r.skip_lines(2);
    for (int d = 0; d < 3; ++d) {
        const MinMax b = disp_bound(d);
        // With coord_rescale = 10 a stored minimum of 0.2 goes in as 2.0, and a 3.0 read from the
        // file is stored as 0.3.
        double lo = *b.min * coord_rescale, hi = *b.max * coord_rescale;
        const int got = r.row(dnode[d][0], dnode[d][1], lo, hi);
        // Only what was read is taken, and it is taken in the model's units.
        if (got >= 1) *b.min = lo / coord_rescale;
        if (got >= 2) *b.max = hi / coord_rescale;
    }
    r.skip_ws();
    r.skip_lines(2);
    for (int c = 0; c < 9; ++c) {
        const MinMax b = stress_bound(c);
        // Stress and strain bounds are read straight into the globals, since the parameter step
        // does not rescale them.
        r.row(snode[c][0], snode[c][1], *b.min, *b.max);
    }
    r.skip_ws();
    for (int c = 0; c < 9; ++c) {
        const MinMax b = strain_bound(c);
        r.row(tnode[c][0], tnode[c][1], *b.min, *b.max);
    }
    r.skip_ws();
    r.view_values();
    // The reader was built on this file, so r must not be used after this point.
    tf.reset();

    // Prints the bounds now in effect, so the user can compare them with the edited file.
    write_tables(stdout, dnode, snode, tnode, "  ");
}

}  // namespace solid
