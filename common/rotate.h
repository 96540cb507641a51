// Rotations of points as the mesh display turns them.
#ifndef KORVAT_COMMON_ROTATE_H
#define KORVAT_COMMON_ROTATE_H

// R (3 x 3, row-major) = rotation by angle degrees about axis. Returns 1.
int quaternion(double angle, const double* axis, double* R);
// p = Rx(ax) Ry(ay) Rz(az) p, angles in degrees. Returns 1.
int PointLocate(double* p, double ax, double ay, double az);

#endif
