// Records of the plane quadrilateral family: four-node elements in the x-y
// plane, two degrees of freedom a node (the displacements x and y), plane
// stresses and strains per node.
#ifndef KORVAT_QUAD_QDSTRUCT_H
#define KORVAT_QUAD_QDSTRUCT_H

namespace quad {

// Plane stress or strain components at one point; I and II the principal values.
struct SDIM {
    double xx, yy, xy, I, II;
};

// The colour band (0 to 7) of each member of an SDIM.
struct ISDIM {
    int xx, yy, xy, I, II;
};

// Per element, one value set per corner.
struct STRESS {
    SDIM pt[4];
};
struct STRAIN {
    SDIM pt[4];
};

// Colour bands per element corner.
struct ISTRESS {
    ISDIM pt[4];
};
struct ISTRAIN {
    ISDIM pt[4];
};

// Young's modulus, Poisson ratio, density.
struct MATL {
    double E, nu, rho;
};

// One slot per prescribed direction: node lists, or their lengths.
struct XYI {
    int x, y;
};

// A load arrow's offset, or its tail.
struct XYF {
    double x, y;
};

// Boundary conditions: the prescribed lists (fix, lengths in *num_fix) and
// the loaded nodes (force, count in *num_force). Every list is closed by a
// negative node number.
struct BOUND {
    XYI* num_fix;
    int* num_force;
    XYI* fix;
    int* force;
};

}   // namespace quad

#endif
