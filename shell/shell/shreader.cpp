#include "shell/shell/shreader.h"

#include "common/echo.h"
#include "common/reader.h"
#include "common/viewer_state.h"
#include "shell/shell/shglobals.h"

using namespace shell;
using viewer::column;
using viewer::IntColumn;
using viewer::NumberedText;
using viewer::Reader;
using viewer::RealColumn;

namespace {

void fixed_value(double v)
{
    echo::f(v, 9, 4);
    echo::text(" ");
}

// A material line: its number, E, nu, density, shear correction factor, and
// a thickness when one more value stands on the line.
void read_materials(Reader& r, MATL* matl)
{
    TextFile& f = r.file();
    for (int i = 0; i < nmat && r.ok(); ++i) {
        int m = 0;
        if (!r.index(m, nmat, "material number")) return;
        echo::text("material (");
        echo::d(m, 3);
        echo::text(") Emod, nu, density, shear fac.: ");
        double v[4];
        if (!r.real(v[0], "Young's modulus") || !r.real(v[1], "Poisson's ratio") || !r.real(v[2], "density") ||
            !r.real(v[3], "shear correction factor"))
            return;
        MATL& mat = matl[m];
        mat.E = v[0];
        mat.nu = v[1];
        mat.rho = v[2];
        mat.shear = v[3];
        for (double x : v) {
            echo::text(" ");
            echo::e(x, 7, 3);
        }
        // The line's end right after the fourth value keeps the thickness
        // the material had; anything else before it clears it, and a value
        // there is the thickness.
        const TextFile::LineRest rest = f.line_rest();
        if (rest != TextFile::LineRest::End) {
            mat.thick = 0.0;
            mat.extrathick = 0;
        }
        if (rest == TextFile::LineRest::More) {
            echo::text(" thickness");
            double t = 0;
            if (!r.real(t, "thickness")) return;
            mat.thick = t;
            echo::text(" ");
            echo::e(t, 7, 3);
            mat.extrathick = 1;
        }
        r.skip_ws();
        echo::text("\n");
    }
}

// The first line after the bottom nodes' section lists a top node when it
// holds a node number and more than two values; a list entry holds two.
bool lists_top_nodes(TextFile& f)
{
    f.mark();
    int node = -1;
    double value = 0;
    const bool top = f.read_int(node) && node >= 0 && f.read_double(value) && f.line_rest() == TextFile::LineRest::More;
    f.rewind();
    return top;
}

}   // namespace

int shreader(BOUND bc, int* connect, double* coord, int* el_matl, double* force, MATL* matl, TextFile* file,
             SDIM* stress_node, double* U)
{
    TextFile& f = *file;
    Reader r(f);
    viewer::echo_counts(" modes:", nmode, " dof:", dof);

    // Lists not reached because of a bad file stay closed and empty, and a
    // file that ends early has no top nodes.
    const IntColumn fix[5] = {column(bc.fix, &XYZPhiI::x), column(bc.fix, &XYZPhiI::y), column(bc.fix, &XYZPhiI::z),
                              column(bc.fix, &XYZPhiI::phix), column(bc.fix, &XYZPhiI::phiy)};
    int* const counts[5] = {&bc.num_fix->x, &bc.num_fix->y, &bc.num_fix->z, &bc.num_fix->phix, &bc.num_fix->phiy};
    for (int d = 0; d < 5; ++d) {
        *counts[d] = 0;
        fix[d][0] = -1;
    }
    *bc.num_force = 0;
    bc.force[0] = -1;
    doubly_curved_flag = 0;

    if (r.header("material")) {
        echo::text("\n");
        read_materials(r, matl);
    }
    if (r.header("element")) {
        echo::text("\n");
        viewer::read_elements(r, numel, numel, 4, connect, el_matl);
    }
    if (r.header("node")) {
        echo::text("\n");
        viewer::read_nodes(r, coord, 3, "coordinate (", numnp, fixed_value);
    }
    // The top nodes' header, or the x list's.
    if (r.header("top node or prescribed x displacement")) echo::text("\n");
    if (r.ok() && lists_top_nodes(f)) {
        doubly_curved_flag = 1;
        echo::text("The corresponding top nodes are:\n");
        viewer::read_nodes(r, coord + 3LL * numnp, 3, "coordinate (", numnp, fixed_value);
        if (r.header("prescribed x displacement")) echo::text("\n");
    }

    static const NumberedText prompt[5] = {
        NumberedText("node (%4d) has a x prescribed displacement of: "),
        NumberedText("node (%4d) has a y prescribed displacement of: "),
        NumberedText("node (%4d) has a z prescribed displacement of: "),
        NumberedText("node (%4d) has a prescribed angle phi x of: "),
        NumberedText("node (%4d) has a prescribed angle phi y of: "),
    };
    static const char* const list[5] = {"prescribed x list", "prescribed y list", "prescribed z list",
                                        "prescribed phi x list", "prescribed phi y list"};
    static const char* const next[5] = {"prescribed y displacement", "prescribed z displacement",
                                        "prescribed angle phi x", "prescribed angle phi y", "load"};
    for (int d = 0; d < 5 && r.ok(); ++d) {
        viewer::read_prescribed(r, fix[d], counts[d], U, 5, d, prompt[d], list[d]);
        if (r.header(next[d])) echo::text("\n\n");
    }

    if (r.ok())
        viewer::read_value_list(r, bc.force, bc.num_force, numnp, force, 5, 5,
                                "force vector for node: ", viewer::ListNames{"load list", "loaded node", "load"});

    const RealColumn stress[5] = {column(stress_node, &SDIM::xx), column(stress_node, &SDIM::yy),
                                  column(stress_node, &SDIM::xy), column(stress_node, &SDIM::zx),
                                  column(stress_node, &SDIM::yz)};
    viewer::read_last_results(r, "node stress", stress, 5, "stress for node: ", "stress list", 2 * numnp);
    return viewer::end_of_body(r);
}
