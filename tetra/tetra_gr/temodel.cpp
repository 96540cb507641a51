/*
 * Describes the tetrahedron to the shared engines by filling a viewer::Model with its shape, texts
 * and steps as callbacks. The steps depend on one another: memory and memory_gr take the blocks,
 * carve points the working arrays into them, the readers fill those arrays, and normals, parameter
 * and set compute from what was read. The callbacks call the global te functions, some of which
 * hand the same model back to the engines.
 */
#include "tetra/tetra_gr/temodel.h"

#include "common/normals.h"
#include "common/parameter.h"
#include "common/solid_body.h"

using namespace brick;

namespace tetra {

namespace {

// One triangle per face, named by the corner it lies opposite; each outline
// loop runs through its triangle's corners. With c0 c1 c2 counter-clockwise
// seen from c3 every normal points out.
viewer::Shape tetra_shape()
{
    // For corners (0,0,0), (1,0,0), (0,1,0), (0,0,1), face 0 runs 1, 0, 2 and its normal is
    // (0,0,-1), away from corner 3. Swapping two corners of a row would turn that normal inward.
    viewer::Shape s;
    const int tri[4][3] = {{1, 0, 2}, {1, 3, 0}, {2, 0, 3}, {1, 2, 3}};
    s.ntri = s.nloop = 4;
    for (int k = 0; k < 4; ++k) {
        s.loop_len[k] = 3;
        for (int v = 0; v < 3; ++v) s.tri[k][v] = s.loop[k][v] = tri[k][v];
    }
    return s;
}

viewer::Model make_tetra_model()
{
    viewer::Model m = solid_model(4, SolidBands{viewer::BandKind::Node, sizeof(ISDIM), 0}, "te");
    m.prompt2 = "tetrahedral structural data? \n";
    m.suffix = ".ote";
    m.view_file = "teview.dat";
    m.shape = tetra_shape();
    // A reader that fails at a reload is named as the reader.
    m.msg_reader.reload = m.msg_reader_gr.reload = " Problems with reader \n";
    // Copied only after the reload text is set, so that both readers report the same failure.
    m.msg_data_reader = m.msg_reader;
    // The template arguments are the addresses of the pointers, not of the blocks, which are not
    // taken yet.
    solid_arrays<&stress_color, &strain_color, &norm, &norm0>(m);
    m.memory = [](bool reload) {
        // Of the integers, 5 per element are its four corners and its material number.
        return (reload ? teReGetMemory : teMemory)(&mem_double, 2 * (sdof + dof), &mem_int, 5 * numel + numnp + 2 + dof,
                                                   &matl, nmat, &mem_XYZI, numnp + 2, &mem_strain, &mem_stress, numnp);
    };
    m.memory_gr = [](bool reload, bool both) {
        return (reload ? teReGetMemory_gr : teMemory_gr)(&strain_color, &stress_color, &mem_NORM, numnp,
                                                         both ? 2 * numel : numel);
    };
    m.carve = [](bool both) {
        carve_solid(4);
        stress_node = mem_stress;
        strain_node = mem_strain;
        norm = mem_NORM;
        // With both models the block holds 2 * numel records: for 10 elements norm covers 0 to 9
        // and norm0 starts at 10. With one model the two pointers share the same records.
        norm0 = both ? mem_NORM + numel : mem_NORM;
    };
    m.read_post = [](TextFile& f) { return tereader(bc, connecter, coord, el_matl, force, matl, &f, stress_node, U); };
    // Differs from read_post only in filling coord0, the undeformed coordinates.
    m.read_data = [](TextFile& f) { return tereader(bc, connecter, coord0, el_matl, force, matl, &f, stress_node, U); };
    m.read_surface = [](const std::string& name) { return teConnectSurfreader(connecter, el_matl, name); };
    m.normals = [](bool undeformed) {
        return undeformed ? tenormal_vectors(connecter, coord0, norm0) : tenormal_vectors(connecter, coord, norm);
    };
    m.parameter = [] { return teparameter(coord, strain_node, stress_node, U); };
    m.set = [] {
        return teset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U,
                     U_color);
    };
    return m;
}

}   // namespace

const viewer::Model& tetra_model()
{
    // Built at the first call and kept, so the reference stays valid until the program ends.
    static const viewer::Model m = make_tetra_model();
    return m;
}

}   // namespace tetra

int tereader_gr(TextFile* o1, tetra::STRAIN* strain_node, tetra::STRESS* stress_node)
{
    return viewer::read_solid_tail(*o1, solid_tail(strain_node, stress_node));
}

int teConnectSurfreader(int* connecter, int* el_matl, const std::string& name)
{
    return viewer::read_surface(4, connecter, el_matl, name);
}

int tenormal_vectors(int* connecter, double* coord, tetra::NORM* norm)
{
    return viewer::face_normals(tetra::tetra_model(), connecter, coord, reinterpret_cast<char*>(norm));
}

int teparameter(double* coord, tetra::STRAIN* strain_node, tetra::STRESS* stress_node, double* U)
{
    return solid_parameter(tetra::tetra_model(), coord, strain_node, stress_node, U);
}

void teReGetparameter()
{
    viewer::reget_parameter(tetra::tetra_model());
}

int teset(tetra::BOUND bc, int* connecter, double* force, tetra::XYZF* force_vec0, tetra::STRAIN* strain_node,
          tetra::ISTRAIN* strain_color, tetra::STRESS* stress_node, tetra::ISTRESS* stress_color, double* U,
          int* U_color)
{
    return solid_set(tetra::tetra_model(), bc, connecter, force, force_vec0, strain_node, strain_color, stress_node,
                     stress_color, U, U_color);
}
