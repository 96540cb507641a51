// Rotations of points as the mesh display turns them.
#include "common/rotate.h"

#include <cmath>
#include <cstring>

#include "common/vecmat.h"

namespace {

// The 3 x 3 identity, row-major; what quaternion() gives for a null axis.
const double Identity2[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};

}   // namespace

int quaternion(double angle, const double* axis, double* R)
{
    const double a = angle * 3.141592653589793 / 180.0;
    const double s = std::sin(a);
    const double c = std::cos(a);

    const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    if (!(length > 0.0001)) {
        std::memcpy(R, Identity2, sizeof Identity2);
        return 1;
    }
    const double x = axis[0] / length;
    const double y = axis[1] / length;
    const double z = axis[2] / length;
    const double t = 1.0 - c;

    R[0] = c + t * x * x;
    R[1] = t * x * y - s * z;
    R[2] = t * x * z + s * y;
    R[3] = t * x * y + s * z;
    R[4] = c + t * y * y;
    R[5] = t * y * z - s * x;
    R[6] = t * x * z - s * y;
    R[7] = t * y * z + s * x;
    R[8] = c + t * z * z;
    return 1;
}

int PointLocate(double* p, double ax, double ay, double az)
{
    // Turn about x, then about the turned y axis, then about the twice turned
    // z axis: the same as Rx(ax) Ry(ay) Rz(az) applied to p.
    static const double x_axis[3] = {1.0, 0.0, 0.0};
    static const double y_axis[3] = {0.0, 1.0, 0.0};
    static const double z_axis[3] = {0.0, 0.0, 1.0};
    double R[9];
    double y1[3], z1[3], p1[3], z2[3], p2[3];

    quaternion(ax, x_axis, R);
    matX(y1, R, y_axis, 3, 1, 3);
    matX(z1, R, z_axis, 3, 1, 3);
    matX(p1, R, p, 3, 1, 3);

    quaternion(ay, y1, R);
    matX(z2, R, z1, 3, 1, 3);
    matX(p2, R, p1, 3, 1, 3);

    quaternion(az, z2, R);
    matX(p, R, p2, 3, 1, 3);
    return 1;
}
