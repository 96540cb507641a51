#include "common/body.h"

#include "common/echo.h"
#include "common/viewer_state.h"

namespace viewer {

namespace {

void echo_counts()
{
    echo::text("number of elements:");
    echo::d(numel);
    echo::text(" nodes:");
    echo::d(numnp);
    echo::text(" materials:");
    echo::d(nmat);
    echo::text(" modes:");
    echo::d(nmode);
    echo::text(" dof:");
    echo::d(dof);
    echo::text("\n");
}

void read_materials(Reader& r, const Body& b)
{
    for (int i = 0; i < nmat && r.ok(); ++i) {
        int m = 0;
        if (!r.index(m, nmat, "material number")) return;
        echo::text("material (");
        echo::d(m, 3);
        echo::text(b.material_text);
        double v[kMaxBodyValues];
        for (int k = 0; k < b.material_values; ++k)
            if (!r.real(v[k], b.material_names[k])) return;
        for (int k = 0; k < b.material_values; ++k) {
            b.material[k][m] = v[k];
            echo::text(" ");
            echo::e(v[k], 7, 3);
        }
        echo::text(b.material_end);
    }
}

void read_coordinates(Reader& r, const Body& b)
{
    static const char* const names[3] = {"x coordinate", "y coordinate", "z coordinate"};
    for (int i = 0; i < numnp && r.ok(); ++i) {
        int n = 0;
        if (!r.index(n, numnp, "node number")) return;
        double v[3];
        for (int d = 0; d < b.dims; ++d)
            if (!r.real(v[d], names[d])) return;
        echo::text("coordinate (");
        echo::d(n);
        echo::text(") coordinates ");
        for (int d = 0; d < b.dims; ++d) {
            b.coord[static_cast<long long>(b.dims) * n + d] = v[d];
            echo::e(v[d], 9, 6);
            echo::text(" ");
        }
        r.skip_ws();
        echo::text("\n");
    }
}

}   // namespace

int read_body(TextFile& f, const Body& b)
{
    Reader r(f);
    echo_counts();

    // Lists not reached because of a bad file stay closed and empty.
    for (int d = 0; d < b.lists; ++d) {
        *b.fix[d].count = 0;
        b.fix[d].nodes[0] = -1;
    }
    *b.num_force = 0;
    b.force_list[0] = -1;

    if (r.header("material")) {
        echo::text("\n");
        read_materials(r, b);
    }

    if (r.header("element")) {
        echo::text("\n");
        read_elements(r, numel, numel, b.corners, b.connect, b.el_matl);
    }

    if (r.header("node")) {
        echo::text("\n");
        read_coordinates(r, b);
    }

    for (int d = 0; d < b.lists; ++d) {
        const PrescribedList& l = b.fix[d];
        if (!r.header(l.header)) break;
        echo::text(d == 0 ? "\n" : "\n\n");
        read_prescribed(r, l.nodes, l.count, b.U, b.dof_per_node, d, NumberedText(l.prompt), l.list);
    }

    if (r.header("load")) {
        echo::text("\n\n");
        read_value_list(r, b.force_list, b.num_force, numnp, b.force, b.dof_per_node, b.dof_per_node,
                        "force vector for node: ", ListNames{"load list", "loaded node", "load"});
    }

    // A data file may end after its load list; its echo is then that of an
    // empty node-result section.
    if (r.ok()) {
        const bool results = !r.at_end();
        if (results) r.header(b.result_header);
        echo::text("\n\n");
        if (results && stress_read_flag) read_result_list(r, b.result, b.results, b.result_label, b.result_list);
    }
    if (!r.ok()) return 0;
    echo::text("\n\n");
    echo::text("\n\n");
    return 1;
}

int read_result_sections(TextFile& f, const ResultSection* sections, int count)
{
    Reader r(f);
    for (int i = 0; i < count; ++i) {
        const ResultSection& s = sections[i];
        if (!r.header(s.header)) break;
        if (i > 0) echo::text("\n\n");
        read_result_list(r, s.columns, s.n, s.label, s.list);
    }
    if (!r.ok()) return 0;
    echo::text("\n\n");
    return 1;
}

}   // namespace viewer
