// The data file and the post file of a block of solid elements: materials,
// elements, nodes, three prescribed lists, loads and node stresses, and in
// the post file the principal stresses, strains and principal strains.
#include <algorithm>
#include <cstdio>

#include "bench/gen_model.h"

namespace gen {

// Gives the nodes that carry loads: the four corners of the top face and the one at its middle,
// rounded down. On a 1 x 1 base nx / 2 and ny / 2 are both 0, so the middle node is the first
// corner and four nodes come back, not five.
std::vector<long long> load_nodes(const Grid& g)
{
    std::vector<long long> v = {g.node(0, 0, g.nz), g.node(g.nx, 0, g.nz), g.node(g.nx, g.ny, g.nz),
                                g.node(0, g.ny, g.nz), g.node(g.nx / 2, g.ny / 2, g.nz)};
    // Sorting comes first because unique drops only adjacent duplicates; it also puts the load
    // list in ascending node order.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Writes the undeformed grid, or with post the grid moved by field. The k, j, i nesting with i
// innermost gives ascending node numbers.
void write_grid_nodes(Out& o, const Grid& g, bool post, std::vector<double>* points, Field field)
{
    o.text("node no., coordinates\n");
    // Sized before the loop, since each node stores its three values at index 3 * n rather than
    // appending them.
    if (points) points->resize(static_cast<std::size_t>(3 * g.nodes()));
    for (int k = 0; k <= g.nz; ++k)
        for (int j = 0; j <= g.ny; ++j)
            for (int i = 0; i <= g.nx; ++i) {
                const double x = i * g.h, y = j * g.h, z = k * g.h;
                double u[3] = {0, 0, 0};
                if (post) field(g, x, y, z, u);
                const long long n = g.node(i, j, k);
                o.num(n);
                double p[3];
                o.ch(' ');
                // Keeps what fix returns, not the computed sum, so that the points handed on agree
                // with the text file.
                p[0] = o.fix(x + u[0]);
                o.ch(' ');
                p[1] = o.fix(y + u[1]);
                o.ch(' ');
                p[2] = o.fix(z + u[2]);
                o.ch('\n');
                if (points) std::copy(p, p + 3, points->begin() + 3 * n);
            }
}

// Writes one displacement list per direction, then the loads, each closed by -10. For a 2 x 2 x 2
// grid a direction's list has 9 nodes in the data file and 27 in the post file.
void write_grid_lists(Out& o, const Grid& g, bool post, Field field)
{
    static const char* const heads[3] = {"prescribed displacement x: node  disp value\n",
                                         "prescribed displacement y: node  disp value\n",
                                         "prescribed displacement z: node  disp value\n"};
    for (int d = 0; d < 3; ++d) {
        o.text(heads[d]);
        // Without post only the layer k = 0 is listed, and u stays zero there: that is the fixed
        // base.
        const int kmax = post ? g.nz : 0;
        for (int k = 0; k <= kmax; ++k)
            for (int j = 0; j <= g.ny; ++j)
                for (int i = 0; i <= g.nx; ++i) {
                    double u[3] = {0, 0, 0};
                    // The whole vector is computed anew in each of the three passes, though only
                    // component d is printed. The field must be the one given to write_grid_nodes,
                    // or coordinates and displacements disagree.
                    if (post) field(g, i * g.h, j * g.h, k * g.h, u);
                    o.num(g.node(i, j, k));
                    o.ch(' ');
                    o.sci(u[d]);
                    o.ch('\n');
                }
        o.text("-10\n");
    }

    o.text("node with point load and load vector in x,y,z\n");
    for (long long n : load_nodes(g)) {
        o.num(n);
        o.text(" 20.0 0.0 -200.0\n");
    }
    o.text("-10\n");
}

namespace {

// Everything up to and including the load list.
void write_body(Out& o, const Solid& s, bool post, std::vector<double>* points)
{
    const Grid& g = s.g;
    char title[200];
    std::snprintf(title, sizeof title, "%s, fixed at z = 0%s\n", s.title, post ? ", results" : "");
    o.text(title);
    o.num(static_cast<long long>(s.matl.size()));
    o.ch(' ');
    o.num(g.nodes());
    // The 2 is the material count and must match the loop over kMaterials below.
    o.text(" 2 0\n");

    o.text("matl no., E modulus, Poisson Ratio, density\n");
    for (int m = 0; m < 2; ++m) {
        o.num(m);
        o.ch(' ');
        o.fix(kMaterials[m].E);
        o.ch(' ');
        o.fix(kMaterials[m].nu);
        o.ch(' ');
        o.sci(kMaterials[m].rho);
        o.ch('\n');
    }

    o.text("el no., connectivity, matl no.\n");
    const std::size_t ne = s.matl.size();
    for (std::size_t e = 0; e < ne; ++e) {
        o.num(static_cast<long long>(e));
        for (int c = 0; c < s.per_cell; ++c) {
            o.ch(' ');
            // The connectivity is flat, per_cell entries per element: with four corners, element 3
            // takes entries 12 to 15. So conn must hold per_cell times matl.size() entries.
            o.num(s.conn[e * s.per_cell + c]);
        }
        o.text(s.matl[e] ? " 1\n" : " 0\n");
    }

    write_grid_nodes(o, g, post, points);
    write_grid_lists(o, g, post);
}

}   // namespace

// Writes the data file in every case, with an empty stress list. Without post it stops there, so
// vtu has an effect only together with post.
void write_solid(const std::string& base, const char* suffix, const Solid& s, bool post, bool vtu)
{
    {
        Out o(base);
        write_body(o, s, false, nullptr);
        o.text("node no. with stress and stress vector xx,yy,zz,xy,zx,yz\n");
        o.text("-10\n");
    }
    if (!post) return;

    const Grid& g = s.g;
    // Outlives the block below, which fills its points and values while the post file is printed.
    Vtu v;
    {
        Out o(base + suffix);
        write_body(o, s, true, vtu ? &v.points : nullptr);
        // Indexed by node number, so the lists can run straight through it; the results are taken
        // at the undeformed positions.
        std::vector<NodeResult> r(static_cast<std::size_t>(g.nodes()));
        for (int k = 0; k <= g.nz; ++k)
            for (int j = 0; j <= g.ny; ++j)
                for (int i = 0; i <= g.nx; ++i)
                    r[static_cast<std::size_t>(g.node(i, j, k))] = results_at(g, i * g.h, j * g.h, k * g.h);

        // Each list, and the printed values of its first column.
        auto list = [&](const char* head, auto values, int count, std::vector<double>* first) {
            o.text(head);
            if (first) first->resize(r.size());
            for (std::size_t n = 0; n < r.size(); ++n) {
                // Points into r[n] itself, so the selectors passed in must take their argument by
                // reference; a copy would be gone before the loop reads it.
                const double* x = values(r[n]);
                o.num(static_cast<long long>(n));
                for (int c = 0; c < count; ++c) {
                    o.ch(' ');
                    const double printed = o.sci(x[c]);
                    if (first && c == 0) (*first)[n] = printed;
                }
                o.ch('\n');
            }
            o.text("-10\n");
        };
        // Comes first because the stress list follows the loads directly; its first column, stress
        // xx, becomes the VTU values.
        list(
            "node no. with stress and stress vector xx,yy,zz,xy,zx,yz\n", [](const NodeResult& x) { return x.stress; },
            6, vtu ? &v.values : nullptr);
        list(
            "node no. with stress and principal stress I,II,III\n", [](const NodeResult& x) { return x.pstress; }, 3,
            nullptr);
        list(
            "node no. with strain and strain vector xx,yy,zz,xy,zx,yz\n", [](const NodeResult& x) { return x.strain; },
            6, nullptr);
        list(
            "node no. with strain and principal strain I,II,III\n", [](const NodeResult& x) { return x.pstrain; }, 3,
            nullptr);
    }
    if (!vtu) return;
    v.per_cell = s.per_cell;
    v.type = s.type;
    v.conn.assign(s.conn.begin(), s.conn.end());
    v.name = "stress_xx";
    write_vtu(base + ".vtu", v);
}

}   // namespace gen
