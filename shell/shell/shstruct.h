// Records of the shell family: five degrees of freedom per node (three
// displacements, two rotations), results on a bottom and a top surface, and
// elements drawn as slabs of eight corners.
#ifndef KORVAT_SHELL_SHSTRUCT_H
#define KORVAT_SHELL_SHSTRUCT_H

namespace shell {

// The stress or strain components at one point of a shell surface: in-plane
// xx, yy, xy, transverse shear zx, yz, and the two principal values.
struct SDIM {
    double xx, yy, xy, zx, yz, I, II;
};

// Results at the eight corners of one element: 0 to 3 at the bottom corners,
// 4 to 7 at the top corners above them.
struct STRESS {
    SDIM pt[8];
};
struct STRAIN {
    SDIM pt[8];
};

// The colour band (0 to 7) of each member of an SDIM.
struct ISDIM {
    int xx, yy, xy, zx, yz, I, II;
};
struct ISTRESS {
    ISDIM pt[8];
};
struct ISTRAIN {
    ISDIM pt[8];
};

// A point or offset of a force and moment symbol.
struct XYZPhiF {
    double x, y, z, phix, phiy;
};

// One entry of the five prescribed lists, or their five counts.
struct XYZPhiI {
    int x, y, z, phix, phiy;
};

// The boundary conditions: the prescribed lists (fix, counts in *num_fix)
// and the loaded nodes (force, count in *num_force), each list closed by a
// negative number.
struct BOUND {
    XYZPhiI* num_fix;
    int* num_force;
    XYZPhiI* fix;
    int* force;
};

// One material; extrathick is 1 when its line gave a thickness.
struct MATL {
    double E, nu, rho, thick, shear;
    int extrathick;
};

// One unit normal.
struct XYZF_GR {
    double x, y, z;
};

// The normals of the twelve triangles that cover one element's slab.
struct NORM {
    XYZF_GR face[12];
};

}   // namespace shell

#endif
