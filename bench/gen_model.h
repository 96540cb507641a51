// What the model generators share: buffered text output with hand-made
// number formatting, the regular grid the models are built on, the smooth
// displacement field of a block fixed at its base and the results derived
// from it, and the binary VTU file that ParaView reads the same model from.
#ifndef KORVAT_BENCH_GEN_MODEL_H
#define KORVAT_BENCH_GEN_MODEL_H

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

// Buffered output: a 100^3 model is about half a gigabyte of text. The
// number writers return the value the text they wrote stands for, so that a
// second format of the same model holds exactly what the viewer reads.
class Out {
public:
    explicit Out(const std::string& path);
    ~Out();
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    void text(const char* s);
    void ch(char c);
    void num(long long v);
    double sci(double v);   // "%.6e"
    double fix(double v);   // "%.6f"

private:
    void room(std::size_t n);
    void flush();
    double written(std::size_t from) const;

    std::string path_;
    std::FILE* f_;
    std::vector<char> buf_;
    std::size_t n_ = 0;
};

// A block of nx x ny x nz cells of edge h.
struct Grid {
    int nx, ny, nz;
    double h;
    long long nodes() const { return 1LL * (nx + 1) * (ny + 1) * (nz + 1); }
    long long elements() const { return 1LL * nx * ny * nz; }
    long long node(int i, int j, int k) const { return i + (nx + 1LL) * (j + (ny + 1LL) * k); }
};

// "N" (N x N x N) or "NXxNYxNZ"; with flat, "N" or "NXxNY" (nz = 0).
// At most 1000 a side and 10^8 cells.
bool parse_size(const char* s, Grid& g, bool flat = false);

struct Material {
    double E, nu, rho;
};
extern const Material kMaterials[2];

// Displacement at (x, y, z) of the grid's block, fixed at z = 0 and pushed
// sideways and down at the top: a bending shape with a little shear, spread
// and twist. Zero on the base.
void displacement(const Grid& g, double x, double y, double z, double u[3]);

// Symmetric 3x3 eigenvalues, largest first.
void principal(double xx, double yy, double zz, double xy, double zx, double yz, double out[3]);

struct NodeResult {
    double u[3];
    double strain[6];   // xx yy zz xy zx yz, engineering shear
    double stress[6];
    double pstrain[3], pstress[3];
};

// The results at a point of the block, for material 0.
NodeResult results_at(const Grid& g, double x, double y, double z);

// Loaded nodes: the four corners and the middle of the top face.
std::vector<long long> load_nodes(const Grid& g);

// A displacement field, as displacement() above.
using Field = void (*)(const Grid& g, double x, double y, double z, double u[3]);

// The node section of the grid's nodes: in the post file (post) their
// places displaced by u, which go to points as printed when it is not null.
void write_grid_nodes(Out& o, const Grid& g, bool post, std::vector<double>* points, Field u = displacement);

// The three prescribed lists and the loads: the data file fixes the base,
// the post file lists every node with its displacement by u.
void write_grid_lists(Out& o, const Grid& g, bool post, Field u = displacement);

// The generators' command line: the options --no-post and --vtu and three
// arguments (size, folder, name); otherwise the usage and exit status 2.
struct Options {
    bool post = true, vtu = false;
    const char* size = nullptr;
    std::string base;   // folder/name
};
Options parse_options(int argc, char** argv, const char* usage);

// VTK cell types used here.
enum VtkType : std::uint8_t { kVtkLine = 3, kVtkQuad = 9, kVtkTetra = 10, kVtkHexahedron = 12 };

// An unstructured grid of one cell type with one scalar, for a binary VTU
// file (appended raw data).
struct Vtu {
    std::vector<double> points;   // x y z per point
    int per_cell = 0;
    VtkType type = kVtkHexahedron;
    std::vector<std::int64_t> conn;   // per_cell points per cell
    std::string name;   // of the scalar
    bool cell_data = false;   // the scalar per cell, else per point
    std::vector<double> values;
};

// Writes the grid as VTK XML UnstructuredGrid, little-endian, UInt64 block
// headers, every array in one appended raw block. Exits on a write error.
void write_vtu(const std::string& path, const Vtu& v);

// A block of solid elements on the grid's nodes (bricks, or tetrahedra
// filling the grid's cells), in the brick family's file layout.
struct Solid {
    Grid g;
    const char* title;   // the title line, before ", fixed at z = 0"
    int per_cell;
    std::vector<int> conn;   // per_cell node numbers per element
    std::vector<unsigned char> matl;   // per element
    VtkType type;
};

// Writes base (the data file) and base + suffix (the post file, unless
// !post) and, with vtu, base + ".vtu": the deformed block coloured by the
// nodes' stress xx, as the post file gives both.
void write_solid(const std::string& base, const char* suffix, const Solid& s, bool post, bool vtu);

}   // namespace gen

#endif
