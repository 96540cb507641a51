#include "brick/brick_gr/brmodel.h"

#include "brick/brick/brglobals.h"
#include "brick/brick/brmemory.h"
#include "brick/brick/brreader.h"
#include "brick/brick/solid_reader.h"
#include "brick/brick_gr/solid_param.h"
#include "common/viewer_state.h"

namespace brick {

// Corners c0 c1 c2 c3 around one face and c4 c5 c6 c7 around the opposite
// one in the same sense: every triangle and loop then runs counter-clockwise
// seen from outside.
const solid::Shape shape = {
    8,
    12,
    {{1, 0, 2}, {3, 2, 0}, {1, 5, 0}, {4, 0, 5}, {1, 2, 5}, {6, 5, 2},
     {7, 6, 3}, {2, 3, 6}, {7, 3, 4}, {0, 4, 3}, {5, 6, 4}, {7, 4, 6}},
    6,
    {4, 4, 4, 4, 4, 4},
    {{3, 2, 1, 0}, {0, 1, 5, 4}, {1, 2, 6, 5}, {7, 6, 2, 3}, {3, 0, 4, 7}, {4, 5, 6, 7}},
};

namespace {

int memory(bool reload)
{
    const int n = numnp, e = numel;
    auto f = reload ? brReGetMemory : brMemory;
    return f(&mem_double, 2 * (sdof + dof), &mem_int, 9 * e + n + 2 + dof, &matl, nmat, &mem_XYZI, n + 2, &mem_SDIM,
             2 * n);
}

int memory_gr(bool reload, bool both)
{
    auto f = reload ? brReGetMemory_gr : brMemory_gr;
    return f(&strain_color, &stress_color, &mem_NORM, numel, both ? 2 * numel : numel);
}

void carve(bool both)
{
    solid::carve_common(8);
    stress_node = mem_SDIM;
    strain_node = mem_SDIM + numnp;
    norm = mem_NORM;
    norm0 = both ? mem_NORM + numel : mem_NORM;
}




int normals(double* coords, bool undeformed)
{
    return brnormal_vectors(connecter, coords, undeformed ? norm0 : norm);
}



int set()
{
    return brset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U, U_color);
}

}  // namespace

const solid::LoadSteps load_steps = {
    "brick structural data? \n",
    ".obr",
    8,
    "brview.dat",
    memory,
    memory_gr,
    carve,
    normals,
    set,
    {" Problems with brMemory \n", " Problems with brReGetMemory \n"},
    {" Problems with brMemory_gr \n", " Problems with brReGetMemory_gr \n"},
    {" Problems with brreader \n", " Problems with brreader \n"},
    {" Problems with brreader_gr \n", " Problems with brreader_gr \n"},
    {" Problems with brConnectSurfreader \n", " Problems with brConnectSurfreader \n"},
    {" Problems with brMemory2_gr \n", " Problems with brReGetMemory2_gr \n"},
    {" Problems with brparameter \n", " Problems with brparameter \n"},
    {" Problems with brset \n", " Problems with brset \n"},
};

}  // namespace brick

int brreader_gr(TextFile* o1, brick::SDIM* strain_node, brick::SDIM* stress_node)
{
    return solid::read_tail(*o1, strain_node, stress_node);
}

int brConnectSurfreader(int* connecter, int* el_matl, const std::string& name)
{
    return solid::read_surface(8, connecter, el_matl, name);
}

int brnormal_vectors(int* connecter, double* coord, brick::NORM* norm)
{
    return solid::face_normals(brick::shape, connecter, coord, norm);
}

int brparameter(double* coord, brick::SDIM* strain_node, brick::SDIM* stress_node, double* U)
{
    return solid::parameter("brview.dat", coord, strain_node, stress_node, U);
}

void brReGetparameter()
{
    solid::reget_parameter("brview.dat");
}

int brset(brick::BOUND bc, int* connecter, double* force, brick::XYZF* force_vec0, brick::SDIM* strain_node,
          brick::ISTRAIN* strain_color, brick::SDIM* stress_node, brick::ISTRESS* stress_color, double* U,
          int* U_color)
{
    solid::set_scales_and_displacements(bc, force, force_vec0, U, U_color);
    solid::corner_bands<8>(connecter, strain_node, stress_node, strain_color, stress_color);
    return 1;
}
