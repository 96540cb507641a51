// The points of one pass (deformed or undeformed) as the engines read them.
// A point of a solid has three coordinates; a point of a planar family two
// (x, y), its z taken from an array of its own (the plate's deflected
// surface) or 0. A step resolves the points once and reads them inline.
#ifndef KORVAT_COMMON_POINTS_H
#define KORVAT_COMMON_POINTS_H

namespace viewer {

// Three coordinates, by value.
struct Point3 {
    double v[3];
};

struct Points {
    const double* xyz = nullptr;   // `dims` coordinates a point
    int dims = 3;
    const double* z = nullptr;   // with fewer than three: z of each point; nullptr: z 0

    Point3 operator[](long long p) const
    {
        const double* q = xyz + dims * p;
        if (dims >= 3) return Point3{{q[0], q[1], q[2]}};
        return Point3{{q[0], q[1], z ? z[p] : 0.0}};
    }
};

}   // namespace viewer

#endif
