// fscanf_reader: the load benchmark's baseline. The plain way to read a
// brick data file NAME and its post file NAME.obr: fscanf for every number,
// printf for the echo (the same texts the viewer prints), into arrays of
// the viewer's sizes. Post file first (with its node stresses and result
// sections), then the data file, as the viewer reads them.
//
//   fscanf_reader NAME > /dev/null
//
// Prints "time_s=... maxrss_kb=..." on standard error.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

namespace {

// One node's results: six components, then the three principal values. result_list fills either
// the first six or the last three, so two passes over the same array complete a record.
struct SDIM {
    double xx, yy, zz, xy, zx, yz, I, II, III;
};
// Holds node numbers in fix but counts in num_fix. In fix the three members are separate lists:
// fix[k].x is the k-th node prescribed in x and need not be the node in fix[k].y.
struct XYZI {
    int x, y, z;
};
struct MATL {
    double E, nu, rho;
};

int numel, numnp, nmat, nmode, dof, sdof;
char buf[8192];

// These point into blocks that main allocates, and must be set before read_body runs. coord takes
// the post file's coordinates and coord0 the data file's; the loads, displacements and elements of
// both files go to the same arrays.
double *coord, *coord0, *force, *U;
int *connecter, *el_matl, *bc_force, *num_force;
XYZI *fix, *num_fix;
SDIM *stress_node, *strain_node;
MATL* matl;

void* zeroed(std::size_t n, std::size_t size)
{
    // calloc may return null for a size of zero, which would look like a failure here, so at least
    // one element is asked for.
    void* p = std::calloc(n ? n : 1, size);
    if (!p) {
        std::printf("failed to allocate memory\n");
        std::exit(1);
    }
    return p;
}

// Both end test and bounds check: the closing negative number and a number too large for the
// arrays end a list alike.
bool node_ok(int n)
{
    return n >= 0 && n < numnp;
}

// A list of node results closed by a negative node: the six components,
// or (principal) the three principal values.
void result_list(std::FILE* o1, const char* label, SDIM* rec, bool principal)
{
    // Starts negative so that a failed scan leaves a number that ends the list.
    int node = -1;
    std::printf("%s", label);
    std::fscanf(o1, "%d", &node);
    std::printf("(%4d)", node);
    while (node_ok(node)) {
        SDIM& s = rec[node];
        if (principal) {
            std::fscanf(o1, "%lf %lf %lf ", &s.I, &s.II, &s.III);
            std::printf(" %12.5e %12.5e %12.5e", s.I, s.II, s.III);
        } else {
            std::fscanf(o1, "%lf %lf %lf %lf %lf %lf ", &s.xx, &s.yy, &s.zz, &s.xy, &s.zx, &s.yz);
            std::printf(" %12.5e %12.5e %12.5e %12.5e %12.5e %12.5e", s.xx, s.yy, s.zz, s.xy, s.zx, s.yz);
        }
        std::fscanf(o1, "\n");
        std::printf("\n");
        std::printf("%s", label);
        // Without this reset a scan that fails at the end of the file would keep the last node,
        // and the loop would never end.
        node = -1;
        std::fscanf(o1, "%d", &node);
        std::printf("(%4d)", node);
    }
}

// Reads the part both files share, in fixed order: materials, elements, coordinates, prescribed
// lists, loads. With stress set, the list under the last heading is read too, which leaves the
// file where read_tail goes on.
void read_body(std::FILE* o1, double* xyz, bool stress)
{
    int dum, node;
    std::printf("number of elements:%d nodes:%d materials:%d modes:%d dof:%d\n", numel, numnp, nmat, nmode, dof);

    // A newline in a scan format skips any run of white space, so fgets then takes the heading
    // line, which is dropped.
    std::fscanf(o1, "\n");
    std::fgets(buf, sizeof buf, o1);
    std::printf("\n");
    for (int i = 0; i < nmat; ++i) {
        std::fscanf(o1, "%d\n ", &dum);
        std::printf("material (%3d) Emod, nu, density ", dum);
        // A number outside the array is redirected to entry 0, which exists because this loop only
        // runs when nmat is above zero.
        if (dum < 0 || dum >= nmat) dum = 0;
        std::fscanf(o1, " %lf %lf %lf\n", &matl[dum].E, &matl[dum].nu, &matl[dum].rho);
        std::printf(" %7.3e %7.3e %7.3e \n", matl[dum].E, matl[dum].nu, matl[dum].rho);
    }

    std::fscanf(o1, "\n");
    std::fgets(buf, sizeof buf, o1);
    std::printf("\n");
    for (int i = 0; i < numel; ++i) {
        std::fscanf(o1, "%d ", &dum);
        std::printf("connectivity for element (%4d) ", dum);
        if (dum < 0 || dum >= numel) dum = 0;
        for (int j = 0; j < 8; ++j) {
            // Stored by the element's own number, not by its place in the file: element 2 fills 16
            // to 23.
            std::fscanf(o1, "%d", connecter + 8 * dum + j);
            std::printf("%4d ", connecter[8 * dum + j]);
        }
        std::fscanf(o1, "%d\n", el_matl + dum);
        std::printf(" with matl %3d\n", el_matl[dum]);
    }

    std::fscanf(o1, "\n");
    std::fgets(buf, sizeof buf, o1);
    std::printf("\n");
    for (int i = 0; i < numnp; ++i) {
        std::fscanf(o1, "%d ", &dum);
        std::printf("coordinate (%d) ", dum);
        std::printf("coordinates ");
        if (dum < 0 || dum >= numnp) dum = 0;
        for (int j = 0; j < 3; ++j) {
            std::fscanf(o1, "%lf ", xyz + 3 * dum + j);
            std::printf("%9.6e ", xyz[3 * dum + j]);
        }
        std::fscanf(o1, "\n");
        std::printf("\n");
    }

    static const char* const dir_text[3] = {
        "node (%4d) has an x prescribed displacement of: ", "node (%4d) has an y prescribed displacement of: ",
        "node (%4d) has an z prescribed displacement of: "};
    for (int d = 0; d < 3; ++d) {
        std::fscanf(o1, "\n");
        std::fgets(buf, sizeof buf, o1);
        // The closing text of the previous list leaves its line open, so the later lists need one
        // newline more.
        std::printf(d == 0 ? "\n" : "\n\n");
        int k = 0;
        // Walks one member of fix in steps of three ints, so entry[3 * k] is fix[k].x, .y or .z.
        // This relies on XYZI being exactly three ints.
        int* entry = d == 0 ? &fix[0].x : d == 1 ? &fix[0].y : &fix[0].z;
        node = -1;
        std::fscanf(o1, "%d", &node);
        std::printf(dir_text[d], node);
        // The bound on k matters when nodes repeat or the list is not closed: at most numnp
        // entries are stored, which leaves room for the closing -1.
        while (node_ok(node) && k < numnp) {
            entry[3 * k] = node;
            // One scan takes this node's displacement and the number of the next node.
            std::fscanf(o1, "%lf\n%d", U + 3 * node + d, &dum);
            std::printf("%14.6e\n", U[3 * node + d]);
            std::printf(dir_text[d], dum);
            node = dum;
            ++k;
        }
        entry[3 * k] = -1;
        (d == 0 ? num_fix->x : d == 1 ? num_fix->y : num_fix->z) = k;
        std::fscanf(o1, "\n");
    }

    std::fscanf(o1, "\n");
    std::fgets(buf, sizeof buf, o1);
    std::printf("\n\n");
    int k = 0;
    std::printf("force vector for node: ");
    node = -1;
    std::fscanf(o1, "%d", &node);
    std::printf("(%4d)", node);
    while (node_ok(node) && k < numnp) {
        bc_force[k] = node;
        for (int d = 0; d < 3; ++d) {
            std::fscanf(o1, "%lf ", force + 3 * node + d);
            std::printf("%14.6e ", force[3 * node + d]);
        }
        std::fscanf(o1, "\n");
        std::printf("\n");
        std::printf("force vector for node: ");
        ++k;
        node = -1;
        std::fscanf(o1, "%d", &node);
        std::printf("(%4d)", node);
    }
    bc_force[k] = -1;
    *num_force = k;
    std::fscanf(o1, "\n");

    std::fgets(buf, sizeof buf, o1);
    std::printf("\n\n");
    if (stress) result_list(o1, "stress for node: ", stress_node, false);
    std::printf("\n\n");
    std::printf("\n\n");
}

// The post file's result sections after its node stresses.
void read_tail(std::FILE* o1)
{
    // Each section is a heading line and a list. The principal values go into the records whose
    // components were read before them.
    std::fscanf(o1, "\n");
    std::fgets(buf, sizeof buf, o1);
    result_list(o1, "principal stress for node: ", stress_node, true);
    std::fscanf(o1, "\n");
    std::fgets(buf, sizeof buf, o1);
    std::printf("\n\n");
    result_list(o1, "strain for node: ", strain_node, false);
    std::fscanf(o1, "\n");
    std::fgets(buf, sizeof buf, o1);
    std::printf("\n\n");
    result_list(o1, "principal strain for node: ", strain_node, true);
    std::printf("\n\n");
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fscanf_reader NAME\n");
        return 2;
    }
    // Started before the files are opened, so the time covers opening, parsing and the echo.
    const auto t0 = std::chrono::steady_clock::now();
    std::printf("What is the name of the input file containing the \n");
    std::printf("brick structural data? \n");

    const char* name = argv[1];
    char post_name[4096];
    std::snprintf(post_name, sizeof post_name, "%s.obr", name);
    std::FILE* o1 = std::fopen(name, "r");
    std::FILE* o3 = std::fopen(post_name, "r");
    if (!o1 || !o3) {
        std::fprintf(stderr, "fscanf_reader: cannot open %s or %s\n", name, post_name);
        return 1;
    }

    int c[4];
    std::fgets(buf, sizeof buf, o1);
    // The data file's counts size all the arrays.
    if (std::fscanf(o1, "%d %d %d %d\n ", &numel, &numnp, &nmat, &nmode) != 4 || numel < 0 || numnp < 0 || nmat < 0) {
        std::fprintf(stderr, "fscanf_reader: bad counts in %s\n", name);
        return 1;
    }
    std::printf("%d %d %d %d\n ", numel, numnp, nmat, nmode);
    std::fgets(buf, sizeof buf, o3);
    // The post file's own counts are only echoed.
    std::fscanf(o3, "%d %d %d %d\n ", &c[0], &c[1], &c[2], &c[3]);
    std::printf("%d %d %d %d\n ", c[0], c[1], c[2], c[3]);
    dof = sdof = 3 * numnp;

    // The viewer's blocks of doubles, ints, XYZI and SDIM, and the materials.
    const std::size_t n = numnp, e = numel;
    // Four equal parts of 3 * numnp doubles. With 8 nodes: coord at 0, coord0 at 24, force at 48,
    // U at 72.
    double* mem_double = static_cast<double*>(zeroed(2 * (sdof + dof), sizeof(double)));
    // With 1 element and 8 nodes: corners at 0, el_matl at 8, bc_force at 9 with nine places
    // (eight nodes and the closing -1), num_force at 18.
    int* mem_int = static_cast<int*>(zeroed(9 * e + n + 2 + dof, sizeof(int)));
    // Entries 0 to n hold the lists with their closing -1; entry n + 1 is num_fix.
    XYZI* mem_XYZI = static_cast<XYZI*>(zeroed(n + 2, sizeof(XYZI)));
    SDIM* mem_SDIM = static_cast<SDIM*>(zeroed(2 * n, sizeof(SDIM)));
    matl = static_cast<MATL*>(zeroed(nmat, sizeof(MATL)));
    coord = mem_double;
    coord0 = mem_double + sdof;
    force = mem_double + 2 * sdof;
    U = mem_double + 2 * sdof + dof;
    connecter = mem_int;
    el_matl = mem_int + 8 * e;
    bc_force = mem_int + 9 * e;
    num_force = mem_int + 9 * e + n + 1;
    fix = mem_XYZI;
    num_fix = mem_XYZI + n + 1;
    stress_node = mem_SDIM;
    strain_node = mem_SDIM + n;

    // The data file comes second, so the lists, their counts and the loads reported below are its
    // own.
    read_body(o3, coord, true);
    read_tail(o3);
    read_body(o1, coord0, false);
    std::fclose(o1);
    std::fclose(o3);
    // Flushed before the clock is read, so that the time includes writing out the echo.
    std::fflush(stdout);

    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    std::fprintf(stderr, "fscanf time_s=%.3f maxrss_kb=%ld numel=%d numnp=%d loads=%d\n", t, ru.ru_maxrss, numel, numnp,
                 *num_force);
    return 0;
}
