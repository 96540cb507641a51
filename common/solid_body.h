// The data file grammar of the solid elements (brick, tetrahedron, wedge):
// materials of three constants, elements of any number of corners, nodes of
// three coordinates, the x, y and z prescribed lists, the load list and the
// node stresses; the post file's further result sections; and the optional
// surface connectivity file.
#ifndef KORVAT_COMMON_SOLID_BODY_H
#define KORVAT_COMMON_SOLID_BODY_H

#include <string>

#include "common/reader.h"
#include "common/textfile.h"

namespace viewer {

// Where a solid body goes.
struct SolidArrays {
    IntColumn fix[3];   // the k-th node of the x, y, z prescribed lists
    int* num_fix[3];   // their counts
    int* force_list;   // the loaded nodes
    int* num_force;   // their count
    int* connect;
    double* coord;
    int* el_matl;
    double* force;   // 3 per node
    double* U;   // 3 per node
    RealColumn E, nu, rho;   // of the material records
    RealColumn stress[6];   // node stress xx, yy, zz, xy, zx, yz
};

// ---- Sections of the solid grammar, after their headers unless said ----

// The echo that opens a body: "number of elements:%d nodes:%d
// materials:%d", then the family's fourth and fifth texts and values, "\n".
void echo_counts(const char* fourth, int v4, const char* fifth, int v5);
// The end of a body: 0 when the reader met something it could not take,
// else the closing echo and 1.
int end_of_body(Reader& r);

// numnp node records: a node number and x, y, z, into coord[3n .. 3n+2].
void read_coordinates(Reader& r, double* coord);
// The x, y and z prescribed-displacement sections, headers included: the
// k-th node of direction d in fix[d][k], its value in U[3n + d], the count
// in *num_fix[d].
void read_fixed_displacements(Reader& r, const IntColumn* fix, int* const* num_fix, double* U);
// The node-stress section that ends a body, header included: node number
// and xx, yy, zz, xy, zx, yz into the stress columns, read only while
// stress_read_flag is set. A file may end before it.
void read_node_stresses(Reader& r, const RealColumn* stress);

// The body of a data or post file (everything after the count line), with
// elements of `corners` nodes. Reads numel, numnp, nmat, nmode, dof and
// stress_read_flag. 1, or 0 after a message on a bad file.
int read_solid_body(TextFile& f, const SolidArrays& a, int corners);

// The post file's result sections after its node stresses.
struct SolidTail {
    RealColumn principal_stress[3];   // I, II, III
    RealColumn strain[6];   // xx, yy, zz, xy, zx, yz
    RealColumn principal_strain[3];
};
int read_solid_tail(TextFile& f, const SolidTail& t);

// The optional surface connectivity file of the data file `name`: when it
// exists its elements replace the drawn set and its count replaces numel.
int read_surface(int corners, int* connecter, int* el_matl, const std::string& name);

// The surface file's name: the data file's name cut to 25 characters, ".con".
std::string surface_name(const std::string& name);

}   // namespace viewer

#endif
