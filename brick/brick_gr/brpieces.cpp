// The brick pieces the read path of other viewers links: the post-file
// tail, the surface file, the face normals of the brick's shape and the
// load arrows.
#include "brick/brick_gr/brpieces.h"

#include "common/arrows.h"

#include <cmath>

#include "brick/brick/brbc.h"
#include "brick/brick/brmemory_gr.h"
#include "common/model_arrays.h"
#include "common/normals.h"
#include "common/viewer_state.h"

namespace brick {

namespace {

// What the face normals need of an element: the brick's corners, shape and
// normal records.
const viewer::Model& brick_shape_model()
{
    static const viewer::Model m = [] {
        viewer::Model s;
        s.geometry.nodes_per_element = 8;
        s.geometry.corners = 8;
        s.shape = viewer::hexahedron_shape();
        s.normal_stride = sizeof(NORM);
        return s;
    }();
    return m;
}

}   // namespace

viewer::SolidTail solid_tail(SDIM* strain_node, SDIM* stress_node)
{
    using viewer::column;
    return viewer::SolidTail{
        {column(stress_node, &SDIM::I), column(stress_node, &SDIM::II), column(stress_node, &SDIM::III)},
        {column(strain_node, &SDIM::xx), column(strain_node, &SDIM::yy), column(strain_node, &SDIM::zz),
         column(strain_node, &SDIM::xy), column(strain_node, &SDIM::zx), column(strain_node, &SDIM::yz)},
        {column(strain_node, &SDIM::I), column(strain_node, &SDIM::II), column(strain_node, &SDIM::III)},
    };
}

void arrow_tails(bool undeformed)
{
    if (bc.num_force == nullptr) return;
    viewer::arrow_tails(bc.force, *bc.num_force, undeformed ? coord0 : coord, force_vec0, force_vec);
}

int arrow_memory(bool reload)
{
    const int r = (reload ? brReGetMemory2_gr : brMemory2_gr)(&mem_XYZF, 2 * *bc.num_force);
    force_vec = mem_XYZF;
    force_vec0 = mem_XYZF + *bc.num_force;
    return r;
}

}   // namespace brick

using namespace brick;

int brreader_gr(TextFile* o1, SDIM* strain_node, SDIM* stress_node)
{
    return viewer::read_solid_tail(*o1, solid_tail(strain_node, stress_node));
}

int brConnectSurfreader(int* connecter, int* el_matl, const std::string& name)
{
    return viewer::read_surface(8, connecter, el_matl, name);
}

int brnormal_vectors(int* connecter, double* coord, NORM* norm)
{
    return viewer::face_normals(brick_shape_model(), connecter, coord, reinterpret_cast<char*>(norm));
}
