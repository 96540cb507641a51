// Small vector and matrix helpers shared by the viewers. A vector is three
// consecutive doubles; a matrix is row-major.
#ifndef KORVAT_COMMON_VECMAT_H
#define KORVAT_COMMON_VECMAT_H

// Divides v by its length and returns 1; prints "zero length vector\n" and
// returns 0, leaving v, when the length is below 1e-20.
int normal(double* v);
// out = a x b, normalised as normal() does (unnormalised and 0 when short).
int normcrossX(const double* a, const double* b, double* out);
// The cross product a x b (out may overlap a or b).
void cross(const double* a, const double* b, double* out);
// product (n x m) = A (n x p) * B (p x m). Returns 1.
int matX(double* product, const double* A, const double* B, int n, int m, int p);
// *result = sum of A[i] * B[i], i < n. Returns 1.
int dotX(double* result, const double* A, const double* B, int n);
// Averaged unit normals at the nodes of a mesh of four-node elements.
int node_normals(const int* connect, const double* coord, double* norm_vec, double* node_counter, int numel, int numnp);

#endif
