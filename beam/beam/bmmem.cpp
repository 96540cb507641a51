/*
 * Takes the beam model's arrays in three groups: the model and result blocks, the colour-band
 * blocks, and the symbol blocks of the loads. The caller passes the addresses of its pointers with
 * sizes in records, and each block comes back through its pointer. The ReGet functions run the
 * same code as the first-time ones. After a retake, a pointer that was cut from an old block is
 * stale until it is set again.
 */
#include "beam/beam/bmmem.h"

#include "common/blocks.h"

using namespace beam;

int bmMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZPhiI** mem_XYZPhiI,
             int sofmXYZPhiI, CURVATURE** curve, MOMENT** moment, STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    // The shared blocks of doubles and ints are cut into arrays by carve in bmmodel.cpp, so sofmf
    // and sofmi must cover the sum of its pieces.
    take_block(mem_double, sofmf, "failed to allocate memory for doubles\n ");
    take_block(matl, nmat, "failed to allocate memory for matl doubles\n ");
    // One record holds both ends of an element, so sofmSTRESS is the element count, not twice it.
    take_block(moment, sofmSTRESS, "failed to allocate memory for moment doubles\n ");
    take_block(stress, sofmSTRESS, "failed to allocate memory for stress doubles\n ");
    take_block(curve, sofmSTRESS, "failed to allocate memory for curve doubles\n ");
    take_block(strain, sofmSTRESS, "failed to allocate memory for strain doubles\n ");
    take_block(mem_int, sofmi, "failed to allocate memory for integers\n ");
    take_block(mem_XYZPhiI, sofmXYZPhiI, "failed to allocate memory for XYZPhiI integers\n ");
    return 1;
}

// Taking a block releases the old one first and zeroes the new.
int bmReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat,
                  XYZPhiI** mem_XYZPhiI, int sofmXYZPhiI, CURVATURE** curve, MOMENT** moment, STRAIN** strain,
                  STRESS** stress, int sofmSTRESS)
{
    return bmMemory(mem_double, sofmf, mem_int, sofmi, matl, nmat, mem_XYZPhiI, sofmXYZPhiI, curve, moment, strain,
                    stress, sofmSTRESS);
}

int bmMemory_gr(ICURVATURE** curve_color, IMOMENT** moment_color, ISTRAIN** strain_color, ISTRESS** stress_color,
                int sofmISTRESS)
{
    take_block(moment_color, sofmISTRESS, "failed to allocate memory for moment integers\n ");
    take_block(stress_color, sofmISTRESS, "failed to allocate memory for stress integers\n ");
    take_block(curve_color, sofmISTRESS, "failed to allocate memory for curve integers\n ");
    take_block(strain_color, sofmISTRESS, "failed to allocate memory for strain integers\n ");
    return 1;
}

int bmReGetMemory_gr(ICURVATURE** curve_color, IMOMENT** moment_color, ISTRAIN** strain_color, ISTRESS** stress_color,
                     int sofmISTRESS)
{
    return bmMemory_gr(curve_color, moment_color, strain_color, stress_color, sofmISTRESS);
}

int bmMemory2_gr(XYZPhiF** mem_XYZPhiF, int sofmXYZPhiF, XYZF_GR** dist_load_vec, int sofmXYZF_GR,
                 QYQZ** dist_load_vec0, int sofmQYQZ)
{
    // This block serves two arrays, force_vec and then force_vec0, so its size is twice the number
    // of loaded nodes.
    take_block(mem_XYZPhiF, sofmXYZPhiF, "failed to allocate memory for XYZPhiF doubles\n ");
    take_block(dist_load_vec, sofmXYZF_GR, "failed to allocate memory for XYZF_GR double\n ");
    take_block(dist_load_vec0, sofmQYQZ, "failed to allocate memory for QYQZ double\n ");
    return 1;
}

int bmReGetMemory2_gr(XYZPhiF** mem_XYZPhiF, int sofmXYZPhiF, XYZF_GR** dist_load_vec, int sofmXYZF_GR,
                      QYQZ** dist_load_vec0, int sofmQYQZ)
{
    return bmMemory2_gr(mem_XYZPhiF, sofmXYZPhiF, dist_load_vec, sofmXYZF_GR, dist_load_vec0, sofmQYQZ);
}
