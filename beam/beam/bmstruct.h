// Records of the beam family: two-node frame elements with six degrees of
// freedom a node (three displacements, three rotations), results at both
// element ends, element types, local axes and distributed loads.
#ifndef KORVAT_BEAM_BMSTRUCT_H
#define KORVAT_BEAM_BMSTRUCT_H

namespace beam {

// Moment or curvature components at one element end.
struct MDIM {
    double xx, yy, zz;
};

// Stress or strain at one element end: the axial value xx and the two
// shear values xy and zx.
struct SDIM {
    double xx, xy, zx;
};

// One element's results: pt[0] at its first node, pt[1] at its second.
struct MOMENT {
    MDIM pt[2];
};
struct CURVATURE {
    MDIM pt[2];
};
struct STRESS {
    SDIM pt[2];
};
struct STRAIN {
    SDIM pt[2];
};

// The colour band of each member: 0 to 7, or 12 where the element's type
// has no such quantity.
struct IMDIM {
    int xx, yy, zz;
};
struct ISDIM {
    int xx, xy, zx;
};
struct IMOMENT {
    IMDIM pt[2];
};
struct ICURVATURE {
    IMDIM pt[2];
};
struct ISTRESS {
    ISDIM pt[2];
};
struct ISTRAIN {
    ISDIM pt[2];
};

// Modulus, Poisson's ratio, density, cross-section area, second moments of
// area about local y and z, a polar moment no file fills, the shear areas
// for local y and z; extraArea 1 when the material line gave areaSy.
struct MATL {
    double E, nu, rho, area, Iy, Iz, Ip, areaSy, areaSz;
    int extraArea;
};

// One entry of the six prescribed lists (x, y, z, phi x, phi y, phi z), or
// their six lengths.
struct XYZPhiI {
    int x, y, z, phix, phiy, phiz;
};

// A loaded node's force and moment symbol data.
struct XYZPhiF {
    double x, y, z, phix, phiy, phiz;
};

// A distributed load's direction in local element axes.
struct QYQZ {
    double qy, qz;
};

// A distributed load's strip offset in global axes.
struct XYZF_GR {
    double x, y, z;
};

// The boundary conditions: the prescribed lists (fix, lengths in
// *num_fix), the loaded nodes (force, count in *num_force) and the elements
// with a distributed load (dist_load, count in *num_dist_load). Every list
// is closed by a negative number.
struct BOUND {
    XYZPhiI* num_fix;
    int* num_force;
    int* num_dist_load;
    XYZPhiI* fix;
    int* dist_load;
    int* force;
};

}   // namespace beam

#endif
