/*
 * Reads the sections of a data or post file that follow its counts, echoing them on the way.
 * read_body passes one Reader through the sections in file order and lets each piece write
 * straight into the arrays that Body points to. read_result_sections does the same for further
 * node results, and gives 0 when the Reader is no longer ok.
 */
#include "common/body.h"

#include "common/echo.h"
#include "common/viewer_state.h"

namespace viewer {

int read_body(TextFile& f, const Body& b)
{
    Reader r(f);
    echo_counts(" modes:", nmode, " dof:", dof);
    if (b.after_counts) b.after_counts();

    // Lists not reached because of a bad file stay closed and empty.
    for (int d = 0; d < b.lists; ++d) {
        *b.fix[d].count = 0;
        // Needs room for one entry even when nothing is prescribed.
        b.fix[d].nodes[0] = -1;
    }
    *b.num_force = 0;
    b.force_list[0] = -1;

    if (r.header("material")) {
        echo::text("\n");
        read_materials(r, b.material, b.material_names, b.material_values, b.material_text, b.material_end);
    }
    if (r.header("element")) {
        echo::text("\n");
        read_elements(r, numel, numel, b.corners, b.connect, b.el_matl);
    }
    if (r.header("node")) {
        echo::text("\n");
        read_nodes(r, b.coord, b.dims, "coordinate (");
    }
    for (int d = 0; d < b.lists; ++d) {
        const PrescribedList& l = b.fix[d];
        // The lists from d on keep the count 0 and the -1 set above.
        if (!r.header(l.header)) break;
        echo::text(d == 0 ? "\n" : "\n\n");
        // With 3 values per node, list 1 puts the value of node index 4 in U[13].
        read_prescribed(r, l.nodes, l.count, b.U, b.dof_per_node, d, NumberedText(l.prompt), l.list);
    }
    if (r.header("load")) {
        echo::text("\n\n");
        read_value_list(r, b.force_list, b.num_force, numnp, b.force, b.dof_per_node, b.dof_per_node,
                        "force vector for node: ", ListNames{"load list", "loaded node", "load"});
    }
    read_last_results(r, b.result_header, b.result, b.results, b.result_label, b.result_list);
    return end_of_body(r);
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
