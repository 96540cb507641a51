// The model arrays every viewer has under the same names and types: the
// two big blocks and the arrays carved from them that hold coordinates,
// loads, displacements, connectivity, element materials and displacement
// bands. Each family's own records (boundary-condition lists, materials,
// results, normals, symbols) live in the family's namespace.
#ifndef KORVAT_COMMON_MODEL_ARRAYS_H
#define KORVAT_COMMON_MODEL_ARRAYS_H

extern double* mem_double;
extern int* mem_int;
// Deformed and undeformed coordinates (the same array without a post
// file), loads and displacements per degree of freedom.
extern double *coord, *coord0, *force, *U;
// Connectivity, element materials (el_matl_color is el_matl), and the
// colour band of every degree of freedom.
extern int *connecter, *el_matl, *el_matl_color, *U_color;

#endif
