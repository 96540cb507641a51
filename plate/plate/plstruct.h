// Records of the plate family: four-node plate elements in the x-y plane,
// three degrees of freedom a node (the deflection z, the rotations phi x
// and phi y), moments, curvatures and transverse shear per node.
#ifndef KORVAT_PLATE_PLSTRUCT_H
#define KORVAT_PLATE_PLSTRUCT_H

namespace plate {

// Moment or curvature components at one point; I and II the principal values.
struct MDIM {
    double xx, yy, xy, I, II;
};

// Transverse shear stress or strain at one point.
struct SDIM {
    double zx, yz;
};

// The colour band (0 to 7) of each member of an MDIM, an SDIM.
struct IMDIM {
    int xx, yy, xy, I, II;
};
struct ISDIM {
    int zx, yz;
};

// Per element, one value set per corner.
struct MOMENT {
    MDIM pt[4];
};
struct CURVATURE {
    MDIM pt[4];
};
struct STRESS {
    SDIM pt[4];
};
struct STRAIN {
    SDIM pt[4];
};

// Colour bands per element corner.
struct IMOMENT {
    IMDIM pt[4];
};
struct ICURVATURE {
    IMDIM pt[4];
};
struct ISTRESS {
    ISDIM pt[4];
};
struct ISTRAIN {
    ISDIM pt[4];
};

// Young's modulus, Poisson ratio, density, thickness, shear factor.
struct MATL {
    double E, nu, rho, thick, shear;
};

// One slot per prescribed direction (deflection, rotation x, rotation y):
// node lists, or their lengths.
struct ZPhiI {
    int z, phix, phiy;
};

// A load-symbol offset (z for the force, phix and phiy for the moment), or
// a symbol's end (z its z, phix its x, phiy its y).
struct ZPhiF {
    double z, phix, phiy;
};

// Boundary conditions: the prescribed lists (fix, lengths in *num_fix) and
// the loaded nodes (force, count in *num_force). Every list is closed by a
// negative node number.
struct BOUND {
    ZPhiI* num_fix;
    int* num_force;
    ZPhiI* fix;
    int* force;
};

// One unit normal.
struct XYZF_GR {
    double x, y, z;
};

// The normals of the two triangles that draw one element.
struct NORM {
    XYZF_GR face[2];
};

}   // namespace plate

#endif
