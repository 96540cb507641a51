#include "tools/ivwriter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "common/replace_file.h"
#include "common/textfile.h"
#include "common/vecmat.h"
#include "common/viewer_state.h"

namespace {

// The twelve triangles of a brick's six faces, as corner numbers.
const int kTriangles[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 5, 4}, {0, 1, 5},
                               {1, 6, 5}, {1, 2, 6}, {2, 7, 6}, {2, 3, 7}, {3, 4, 7}, {3, 0, 4}};

// The index-list text of triangles 2 to 11 of a brick: two triangles a line.
const char* const kIndexFormat[12] = {
    nullptr,
    "%d, %d, %d, %d, \n",
    "\t\t%d, %d, %d, %d, ",
    "%d, %d, %d, %d, \n",
    "\t\t%d, %d, %d, %d, ",
    "%d, %d, %d, %d, \n ",
    "\t\t%d, %d, %d, %d, ",
    "%d, %d, %d, %d, \n ",
    "\t\t%d, %d, %d, %d, ",
    "%d, %d, %d, %d, \n ",
    "\t\t%d, %d, %d, %d, ",
    nullptr,
};

void write_head(std::FILE* o)
{
    std::fputs("#Inventor V2.0 ascii\n\n", o);
    std::fputs("Separator {\n    NormalBinding {\n    }\n  ", o);
    std::fputs("    RotationXYZ {\n        axis    X\n        angle   0\n    }\n", o);
    std::fputs("    Separator {\n        Label {\n", o);
    std::fputs("            label       \"lpremol1\"\n        }\n", o);
    std::fputs("        Material {\n", o);
    std::fputs("            ambientColor        0.25 0.25 0.25\n", o);
    std::fputs("            diffuseColor        0.666667 1 1\n        }\n", o);
    std::fputs("        Separator {\n            Coordinate3 {\n                point   [", o);
}

void write_points(std::FILE* o, const double* coord)
{
    const std::size_t n = static_cast<std::size_t>(numnp);
    for (std::size_t i = 0; i + 1 < n; ++i)
        std::fprintf(o, "\n\t\t   %14.8f %14.8f %14.8f,", coord[3 * i], coord[3 * i + 1], coord[3 * i + 2]);
    const double* last = coord + 3 * (n - 1);
    std::fprintf(o, "\n   %14.8f %14.8f %14.8f ]\n            }\n", last[0], last[1], last[2]);
    std::fputs("            ShapeHints {\n", o);
    std::fputs("                vertexOrdering  COUNTERCLOCKWISE\n", o);
    std::fputs("                faceType        UNKNOWN_FACE_TYPE\n}\n", o);
    std::fputs("            IndexedFaceSet {\n                coordIndex      [\n", o);
}

// The index list, with the normal of every triangle going to on.
void write_triangles(std::FILE* o, std::FILE* on, const int* connect, const double* coord)
{
    const std::size_t count = static_cast<std::size_t>(numel);
    for (std::size_t e = 0; e < count; ++e) {
        const int* c = connect + 8 * e;
        for (int t = 0; t < 12; ++t) {
            const int a = c[kTriangles[t][0]], b = c[kTriangles[t][1]], d = c[kTriangles[t][2]];
            crossX(coord, a, b, d, on);
            if (t == 0 && e == 0)
                std::fprintf(o, "\t\t%d, %d, %d, ", a, b, d);
            else if (t == 0)
                std::fprintf(o, "\t\t%d, %d, %d, %d, ", -1, a, b, d);
            else if (t == 11 && e + 1 == count)
                std::fprintf(o, "%d, %d, %d, %d ] \n            }\n", -1, a, b, d);
            else if (t == 11)
                std::fprintf(o, "%d, %d, %d, %d,  \n", -1, a, b, d);
            else
                std::fprintf(o, kIndexFormat[t], -1, a, b, d);
        }
    }
}

// The normals read back from "norms", one a triangle.
bool write_normals(std::FILE* o)
{
    auto in = TextFile::open("norms");
    if (!in) {
        std::printf("norms: cannot open the file again for reading\n");
        return false;
    }
    std::fputs("            Normal {\n                vector  [", o);
    const std::size_t count = 12 * static_cast<std::size_t>(numel);
    for (std::size_t i = 0; i < count; ++i) {
        double v[3];
        for (double& x : v)
            if (!in->read_double(x)) {
                report_file_error(*in, in->error_line(), in->error_text() + " (normal)");
                return false;
            }
        std::fprintf(o,
                     i + 1 < count ? "                %9.5f %9.5f %9.5f,  \n" : "                %9.5f %9.5f %9.5f  \n",
                     v[0], v[1], v[2]);
    }
    std::fputs("            ]\n            }\n", o);
    std::fputs("            NormalBinding {\n", o);
    std::fputs("                value   PER_FACE\n            }\n", o);
    std::fputs("        }\n    }\n}\n", o);
    return true;
}

}   // namespace

namespace {

double largest_magnitude(const double* v, int n)
{
    double m = 0;
    for (int i = 0; i < n; ++i) m = std::max(m, std::fabs(v[i]));
    return m;
}

// The unit normal of a triangle whose edges, their cross product or its
// length squared overflow a double (coordinates near the largest double).
// The points are first scaled by a power of two, so that every coordinate
// lies below 1: the edges and the product are then those of the plain
// computation times a power of two, with the same signs, and an area of
// zero stays zero (the zero length vector case, which writes the product).
void huge_triangle_normal(const double* p0, const double* p1, const double* p2, double* n)
{
    const double points[9] = {p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]};
    const int k = -std::ilogb(largest_magnitude(points, 9)) - 1;
    double d1[3], d2[3];
    for (int i = 0; i < 3; ++i) {
        d1[i] = std::ldexp(p0[i], k) - std::ldexp(p1[i], k);
        d2[i] = std::ldexp(p0[i], k) - std::ldexp(p2[i], k);
    }
    cross(d1, d2, n);
    const double m = largest_magnitude(n, 3);
    if (m == 0) {
        normal(n);   // prints "zero length vector" and leaves the product
        return;
    }
    // The product of a thin triangle is brought near 1 before its length is taken.
    const int t = -std::ilogb(m);
    for (int i = 0; i < 3; ++i) n[i] = std::ldexp(n[i], t);
    normal(n);
}

}   // namespace

int crossX(const double* coord, int a, int b, int c, std::FILE* o)
{
    const double* p0 = coord + 3 * static_cast<std::size_t>(a);
    const double* p1 = coord + 3 * static_cast<std::size_t>(b);
    const double* p2 = coord + 3 * static_cast<std::size_t>(c);
    const double d1[3] = {p0[0] - p1[0], p0[1] - p1[1], p0[2] - p1[2]};
    const double d2[3] = {p0[0] - p2[0], p0[1] - p2[1], p0[2] - p2[2]};
    // The plain product wherever its length squared is a finite number: the
    // normal of every ordinary model, to the bit.
    double n[3];
    cross(d1, d2, n);
    if (std::isfinite(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]))
        normal(n);
    else
        huge_triangle_normal(p0, p1, p2, n);
    std::fprintf(o, "%9.5f %9.5f %9.5f \n", n[0], n[1], n[2]);
    return 1;
}

namespace {

// One line saying which file could not be written, at which step and why; 0.
int cannot(const ReplacingFile& f)
{
    f.report_failure();
    return 0;
}

}   // namespace

int writer(const int* connect, const double* coord)
{
    // A scene has at least one point and one triangle.
    if (numel < 1 || numnp < 1) return 0;
    ReplacingFile iv("brick.iv");
    ReplacingFile norms("norms");
    if (!iv) return cannot(iv);
    if (!norms) return cannot(norms);
    write_head(iv.get());
    write_points(iv.get(), coord);
    write_triangles(iv.get(), norms.get(), connect, coord);
    if (!norms.commit()) return cannot(norms);
    if (!write_normals(iv.get())) return 0;
    return iv.commit() ? 1 : cannot(iv);
}
