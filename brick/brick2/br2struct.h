// Records of the thermal brick family: its own boundary conditions (the
// brick's four lists and the thermal ones beside them), its materials
// (orthotropic elastic and thermal constants and a film coefficient) and
// its element result records. The node results, colour bands, normals and
// load arrows are the brick's records.
#ifndef KORVAT_BRICK2_BR2STRUCT_H
#define KORVAT_BRICK2_BR2STRUCT_H

#include "brick/brick/brstruct.h"

namespace thermal {

using brick::ISDIM;
using brick::ISTRAIN;
using brick::ISTRESS;
using brick::NORM;
using brick::SDIM;
using brick::XYZF;
using brick::XYZF_GR;
using brick::XYZI;

// Boundary conditions and loads. num_fix, num_force, fix and force are
// those of the brick's BOUND; the other lists are the nodes (elements for
// heat_el) with heat generation, heat Q, a prescribed temperature and a
// bulk temperature. Every list is closed by a negative number stored after
// its last entry; its count is the number of entries before it.
struct BOUND {
    XYZI* num_fix;
    int* num_force;
    int* num_heat_el;
    int* num_heat_node;
    int* num_Q;
    int* num_T;
    int* num_TB;
    XYZI* fix;
    int* force;
    int* heat_el;
    int* heat_node;
    int* Q;
    int* T;
    int* TB;
};

// One material: film coefficient, Young's moduli x, y, z, Poisson ratios
// (nu[0] xy, nu[3] xz, nu[4] yz; the other slots stay 0), thermal
// conductivity and expansion x, y, z.
struct MATL {
    double film;
    double E[3];
    double nu[6];
    double thrml_cond[3];
    double thrml_expn[3];
};

// Results at the eight corners of one element (the viewer keeps none).
struct STRESS {
    SDIM pt[8];
};
struct STRAIN {
    SDIM pt[8];
};

}   // namespace thermal

#endif
