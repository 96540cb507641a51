// Conversions from double that stay defined for any value.
#ifndef KORVAT_COMMON_NUMBERS_H
#define KORVAT_COMMON_NUMBERS_H

#include <climits>
#include <cmath>

// (int)v, truncated toward zero, clamped to the range of int (NaN gives 0).
inline int truncate_to_int(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

#endif
