// The eight-band colour scale that every viewer colours its results with.
#ifndef KORVAT_COMMON_BANDS_H
#define KORVAT_COMMON_BANDS_H

// Nine bounds from min to max in eight equal steps of ((max - min) + 1e-20) / 8,
// each bound the previous one plus the step.
inline void make_scale(double min, double max, double& del, double div[9])
{
    del = ((max - min) + 1e-20) / 8;
    div[0] = min;
    for (int k = 1; k < 9; ++k) div[k] = div[k - 1] + del;
}

// The band (0 to 7) of v: the last of bounds 1 to 7, tried in order, that v
// is strictly above, stopping at the first it is not. A value equal to a
// bound stays in the lower band; NaN has band 0.
inline int band_of(double v, const double div[9])
{
    int band = 0;
    for (int k = 1; k < 8; ++k) {
        if (v > div[k])
            band = k;
        else
            break;
    }
    return band;
}

#endif
