/*
 * Defines the shared array pointers, null until something assigns them.
 */
#include "common/model_arrays.h"

double* mem_double;
int* mem_int;
double *coord, *coord0, *force, *U;
int *connecter, *el_matl, *el_matl_color, *U_color;
