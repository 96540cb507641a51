#include "common/parameter.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/replace_file.h"
#include "common/viewer_state.h"
#include "common/viewfile.h"

namespace viewer {

namespace {

// The extremes of one quantity with the numbers where they lie: the node
// or element, and for values per element corner the corner.
struct Extremes {
    double* min;
    double* max;
    int node_min = 10000000;
    int node_max = 0;
    int point_min = 10000000;
    int point_max = 0;
    void start()
    {
        *min = 1e20;
        *max = -1e20;
        node_min = point_min = 10000000;
        node_max = point_max = 0;
    }
    void take(double v, int i, int point = 0)
    {
        if (v > *max) {
            *max = v;
            node_max = i;
            point_max = point;
        }
        if (v < *min) {
            *min = v;
            node_min = i;
            point_min = point;
        }
    }
};

// The numbers of each row's extremes, for the view file and the echo: the
// node (or element) of the minimum and of the maximum, then the result
// point of each (element rows).
using RowNodes = std::vector<std::array<int, 4>>;

// The numbers of each row now in force, per view file: the parameter step's,
// then whatever a re-read takes of them. A refused row, or one the re-read
// does not reach, keeps its numbers, and the echo shows them.
RowNodes& numbers_in_force(const Model& m)
{
    static std::map<std::string, RowNodes> kept;
    RowNodes& nodes = kept[m.view_file];
    nodes.resize(m.quantities.size(), {0, 0, 0, 0});
    return nodes;
}

bool in_file(const Quantity& q)
{
    return q.block > 0 && q.min != nullptr;
}

// The rows of block b, in the table's order.
template <class Each>
void rows_of(const Model& m, int block, Each&& each)
{
    for (std::size_t i = 0; i < m.quantities.size(); ++i) {
        const Quantity& q = m.quantities[i];
        if (in_file(q) && q.block == block) each(i, q);
    }
}

// The three tables and the view values, in the view file's layout. title
// is the result tables' title, gap the text before a result row's bounds.
void write_tables(std::FILE* f, const Model& m, const RowNodes& nodes, const char* title, const char* gap)
{
    auto node_row = [&](std::size_t i, const Quantity& q) {
        const double s = q.rescaled ? coord_rescale : 1.0;
        vf_disp_row(f, q.label, nodes[i][0], nodes[i][1], *q.min * s, *q.max * s);
    };
    vf_disp_title(f);
    rows_of(m, 1, node_row);
    bool second = false;
    rows_of(m, 4, [&](std::size_t, const Quantity&) { second = true; });
    if (second) std::fprintf(f, "\n");
    rows_of(m, 4, node_row);
    vf_result_title(f, title);
    const auto result_row = [&](std::size_t i, const Quantity& q) {
        const std::array<int, 4>& n = nodes[i];
        if (m.view_text.element_points)
            vf_element_row(f, q.label, n[0], n[2], n[1], n[3], *q.min, *q.max);
        else
            vf_result_row(f, q.label, n[0], n[1], *q.min, *q.max, gap);
    };
    rows_of(m, 2, result_row);
    std::fprintf(f, "\n");
    rows_of(m, 3, result_row);
    std::fprintf(f, "\n");
    vf_view_values(f);
}

}   // namespace

int parameter(const Model& m, double* coords, double* disp, const Arrays& a)
{
    const Geometry& g = m.geometry;
    std::vector<Extremes> ex;
    ex.reserve(m.quantities.size());
    for (const Quantity& q : m.quantities) {
        ex.push_back(Extremes{q.min, q.max});
        if (q.min) ex.back().start();
    }

    // Points of two coordinates: the model lies in the x-y plane.
    const bool planar = g.dims == 2;
    extents_start();
    if (planar) init_near = init_far = true_far = 0;
    // First scan: the extents of every point of a node, the degrees of freedom.
    std::vector<std::size_t> dofs;
    for (std::size_t i = 0; i < m.quantities.size(); ++i)
        if (m.quantities[i].min && m.quantities[i].values_kind == ValueKind::Dof) dofs.push_back(i);
    std::vector<Field::At> dof_values;
    for (std::size_t i : dofs) dof_values.push_back(m.quantities[i].values.in(a));
    Points points;
    points.xyz = coords;
    points.dims = g.dims;
    for (int n = 0; n < numnp; ++n) {
        for (int s = 0; s < g.points_per_node; ++s) {
            const Point3 p = points[static_cast<long long>(s) * numnp + n];
            extents_take(p.v[0], p.v[1], p.v[2]);
        }
        for (std::size_t k = 0; k < dofs.size(); ++k) ex[dofs[k]].take(dof_values[k].real(n), n);
    }

    absolute_max_coord = 0;
    for (double v : {init_left, init_right, init_bottom, init_top, init_near, true_far})
        if (std::fabs(v) > absolute_max_coord) absolute_max_coord = std::fabs(v);
    coord_rescale = rescale_factor(absolute_max_coord);

    if (rescale_needed(coord_rescale)) {
        rescale_points(coords, g);
        for (int n = 0; n < numnp; ++n)
            for (int d = 0; d < g.displacements; ++d)
                disp[static_cast<long long>(g.dof_per_node) * n + d] /= coord_rescale;
        extents_rescale(coord_rescale);
        for (std::size_t i : dofs)
            if (m.quantities[i].rescaled) {
                *m.quantities[i].min /= coord_rescale;
                *m.quantities[i].max /= coord_rescale;
            }
    }

    absolute_max_U = 0;
    for (std::size_t i : dofs)
        if (m.quantities[i].rescaled)
            for (double v : {*m.quantities[i].min, *m.quantities[i].max})
                if (std::fabs(v) > absolute_max_U) absolute_max_U = std::fabs(v);

    // Second scan: the results, record by record.
    for (std::size_t i = 0; i < m.quantities.size(); ++i) {
        const Quantity& q = m.quantities[i];
        if (!q.min || q.values_kind == ValueKind::Dof || q.values_kind == ValueKind::None) continue;
        const Field::At v = q.values.in(a);
        const long long count = value_records(q.values_kind, g);
        // Values per corner: element by element, each element's corners in order.
        const int corners = q.values_kind == ValueKind::Corner && g.corners > 0 ? g.corners : 1;
        for (long long r = 0; r < count; ++r)
            ex[i].take(v.real(r), static_cast<int>(r / corners), static_cast<int>(r % corners));
    }

    if (planar)
        view_from_plane_extents();
    else
        view_from_extents();
    if (m.steps_add_axis_length) {
        step_sizex += AxisLength_max;
        step_sizey += AxisLength_max;
        step_sizez += AxisLength_max;
    }

    RowNodes& nodes = numbers_in_force(m);
    for (std::size_t i = 0; i < ex.size(); ++i) {
        const Quantity& q = m.quantities[i];
        const bool corners = q.values_kind == ValueKind::Corner;
        nodes[i] = {ex[i].node_min, ex[i].node_max, corners ? ex[i].point_min : 0, corners ? ex[i].point_max : 0};
        if (q.node_min) *q.node_min = ex[i].node_min;
        if (q.node_max) *q.node_max = ex[i].node_max;
    }

    // The file is replaced whole: a link under its name is replaced, not
    // followed, and a program killed while writing leaves the old file.
    ReplacingFile f(m.view_file);
    if (f) write_tables(f.get(), m, nodes, m.view_text.result_title, "   ");
    if (!f || !f.commit()) {
        f.report_failure();
        return 0;
    }
    return 1;
}

void reget_parameter(const Model& m)
{
    auto tf = TextFile::open(m.view_file);
    if (!tf) {
        vf_open_failed(m.view_file, "reading");
        std::fflush(stdout);
        return;
    }
    ViewFileReader r(*tf);
    RowNodes& nodes = numbers_in_force(m);

    auto node_row = [&](std::size_t i, const Quantity& q) {
        const double s = q.rescaled ? coord_rescale : 1.0;
        double lo = *q.min * s, hi = *q.max * s;
        const int got = r.row(nodes[i][0], nodes[i][1], lo, hi, q.words);
        // Only what was read is taken, and it is taken in the model's units.
        if (got >= 1) *q.min = lo / s;
        if (got >= 2) *q.max = hi / s;
    };
    r.skip_lines(2);
    rows_of(m, 1, node_row);
    rows_of(m, 4, node_row);
    r.skip_ws();
    r.skip_lines(2);
    const auto result_row = [&](std::size_t i, const Quantity& q) {
        std::array<int, 4>& n = nodes[i];
        if (m.view_text.element_points)
            r.element_row(n[0], n[2], n[1], n[3], *q.min, *q.max);
        else
            r.row(n[0], n[1], *q.min, *q.max, q.words);
    };
    rows_of(m, 2, result_row);
    r.skip_ws();
    rows_of(m, 3, result_row);
    r.skip_ws();
    r.view_values();
    tf.reset();

    write_tables(stdout, m, nodes, m.view_text.echo_title, m.view_text.echo_gap);
    std::fflush(stdout);
}

void rescale_points(double* coords, const Geometry& g)
{
    const long long values = static_cast<long long>(g.points_per_node) * g.dims * numnp;
    for (long long i = 0; i < values; ++i) coords[i] /= coord_rescale;
}

}   // namespace viewer
