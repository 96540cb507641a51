/*
 * Describes the six-corner wedge to the shared viewer engines: its triangles and outlines, its
 * block sizes, and the functions that read the data and prepare it for drawing. The lambdas
 * capture nothing and use the globals as they stand when called. Counts such as numnp and numel
 * must therefore be set before memory is taken, and carve must follow before the arrays it places
 * are used.
 */
#include "wedge/wedge_gr/wemodel.h"

#include "common/normals.h"
#include "common/parameter.h"
#include "common/solid_body.h"

using namespace brick;

namespace wedge {

namespace {

// c0 c1 c2 one triangular face, c3 c4 c5 the other, c3 over c0, c4 over c1,
// c5 over c2. With c0 c1 c2 counter-clockwise seen from c3 c4 c5 every
// triangle and loop runs counter-clockwise seen from outside.
viewer::Shape wedge_shape()
{
    viewer::Shape s;
    // Two triangular ends and three quads of two triangles make eight, the size of NORM::face.
    // Quad 0 1 4 3, for example, is cut along 0-4 into 1 4 0 and 3 0 4.
    const int tri[8][3] = {{1, 0, 2}, {1, 4, 0}, {3, 0, 4}, {1, 2, 4}, {5, 4, 2}, {5, 2, 3}, {0, 3, 2}, {4, 5, 3}};
    const int len[5] = {3, 4, 4, 4, 3};
    // Outlines follow the real edges, without the quads' diagonals. A triangular row's fourth
    // entry is filler, which the len bound keeps from being copied.
    const int loop[5][4] = {{1, 0, 2}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}, {4, 5, 3}};
    s.ntri = 8;
    for (int k = 0; k < 8; ++k)
        for (int v = 0; v < 3; ++v) s.tri[k][v] = tri[k][v];
    s.nloop = 5;
    for (int l = 0; l < 5; ++l) {
        s.loop_len[l] = len[l];
        for (int v = 0; v < len[l]; ++v) s.loop[l][v] = loop[l][v];
    }
    return s;
}

viewer::Model make_wedge_model()
{
    // The two sizes are the strides to an element and to a corner within it; ISTRAIN has the same
    // layout as ISTRESS, so they fit both.
    viewer::Model m = solid_model(6, SolidBands{viewer::BandKind::Corner, sizeof(ISTRESS), sizeof(ISDIM)}, "we");
    m.prompt2 = "wedge structural data? \n";
    m.suffix = ".owe";
    m.view_file = "weview.dat";
    m.shape = wedge_shape();
    solid_arrays<&stress_color, &strain_color, &norm, &norm0>(m);
    m.memory = [](bool reload) {
        return (reload ? weReGetMemory : weMemory)(&mem_double, 2 * (sdof + dof), &mem_int, 7 * numel + numnp + 2 + dof,
                                                   &matl, nmat, &mem_XYZI, numnp + 2, &mem_SDIM, 2 * numnp);
    };
    m.memory_gr = [](bool reload, bool both) {
        return (reload ? weReGetMemory_gr : weMemory_gr)(&strain_color, &stress_color, &mem_NORM, numel,
                                                         both ? 2 * numel : numel);
    };
    // The flag must match the one given to memory_gr. With numel 10 and both set, there are 20
    // NORM records and norm0 starts at record 10; otherwise norm0 shares norm's records, and the
    // normals computed last replace the others.
    m.carve = [](bool both) {
        carve_solid(6);
        stress_node = mem_SDIM;
        strain_node = mem_SDIM + numnp;
        norm = mem_NORM;
        norm0 = both ? mem_NORM + numel : mem_NORM;
    };
    // This reads into coord, while read_data reads into coord0; the other arrays are the same.
    m.read_post = [](TextFile& f) { return wereader(bc, connecter, coord, el_matl, force, matl, &f, stress_node, U); };
    m.read_data = [](TextFile& f) { return wereader(bc, connecter, coord0, el_matl, force, matl, &f, stress_node, U); };
    m.read_surface = [](const std::string& name) { return weConnectSurfreader(connecter, el_matl, name); };
    m.normals = [](bool undeformed) {
        return undeformed ? wenormal_vectors(connecter, coord0, norm0) : wenormal_vectors(connecter, coord, norm);
    };
    m.parameter = [] { return weparameter(coord, strain_node, stress_node, U); };
    m.set = [] {
        return weset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U,
                     U_color);
    };
    return m;
}

}   // namespace

const viewer::Model& wedge_model()
{
    static const viewer::Model m = make_wedge_model();
    return m;
}

}   // namespace wedge

int wereader_gr(TextFile* o1, wedge::SDIM* strain_node, wedge::SDIM* stress_node)
{
    return viewer::read_solid_tail(*o1, solid_tail(strain_node, stress_node));
}

int weConnectSurfreader(int* connecter, int* el_matl, const std::string& name)
{
    return viewer::read_surface(6, connecter, el_matl, name);
}

int wenormal_vectors(int* connecter, double* coord, wedge::NORM* norm)
{
    return viewer::face_normals(wedge::wedge_model(), connecter, coord, reinterpret_cast<char*>(norm));
}

int weparameter(double* coord, wedge::SDIM* strain_node, wedge::SDIM* stress_node, double* U)
{
    return solid_parameter(wedge::wedge_model(), coord, strain_node, stress_node, U);
}

void weReGetparameter()
{
    viewer::reget_parameter(wedge::wedge_model());
}

int weset(wedge::BOUND bc, int* connecter, double* force, wedge::XYZF* force_vec0, wedge::SDIM* strain_node,
          wedge::ISTRAIN* strain_color, wedge::SDIM* stress_node, wedge::ISTRESS* stress_color, double* U, int* U_color)
{
    return solid_set(wedge::wedge_model(), bc, connecter, force, force_vec0, strain_node, strain_color, stress_node,
                     stress_color, U, U_color);
}
