// Records of the brick family. The tetrahedron and wedge families reuse the
// ones whose layout they share; the element-shaped ones they define anew.
#ifndef KORVAT_BRICK_BRSTRUCT_H
#define KORVAT_BRICK_BRSTRUCT_H

namespace brick {

// Six stress or strain components at one point and the three principal values.
struct SDIM {
    double xx, yy, zz, xy, zx, yz, I, II, III;
};

// The colour band (0 to 7) of each member of an SDIM.
struct ISDIM {
    int xx, yy, zz, xy, zx, yz, I, II, III;
};

// Colour bands at the eight corners of one element.
struct ISTRESS {
    ISDIM pt[8];
};
struct ISTRAIN {
    ISDIM pt[8];
};

// A load-arrow offset or an arrow tail point.
struct XYZF {
    double x, y, z;
};

// Per-direction node lists of prescribed displacements, or their counts.
struct XYZI {
    int x, y, z;
};

// Boundary conditions: the prescribed-displacement lists (fix, counts in
// *num_fix) and the loaded nodes (force, count in *num_force). Every list is
// closed by a negative node number.
struct BOUND {
    XYZI* num_fix;
    int* num_force;
    XYZI* fix;
    int* force;
};

struct MATL {
    double E, nu, rho;
};

// One unit normal.
struct XYZF_GR {
    double x, y, z;
};

// The normals of the twelve triangles that cover one brick's six faces.
struct NORM {
    XYZF_GR face[12];
};

}   // namespace brick

#endif
