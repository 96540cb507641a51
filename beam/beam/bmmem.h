// Memory of the beam viewer: the model blocks, the colour-band blocks, and
// the symbol blocks of the loads and distributed loads, each taken
// zero-filled at start-up and taken again, resized and zeroed, when another
// model is loaded.
#ifndef KORVAT_BEAM_BMMEM_H
#define KORVAT_BEAM_BMMEM_H

#include "beam/beam/bmstruct.h"

int bmMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, beam::MATL** matl, int nmat,
             beam::XYZPhiI** mem_XYZPhiI, int sofmXYZPhiI, beam::CURVATURE** curve, beam::MOMENT** moment,
             beam::STRAIN** strain, beam::STRESS** stress, int sofmSTRESS);
int bmReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, beam::MATL** matl, int nmat,
                  beam::XYZPhiI** mem_XYZPhiI, int sofmXYZPhiI, beam::CURVATURE** curve, beam::MOMENT** moment,
                  beam::STRAIN** strain, beam::STRESS** stress, int sofmSTRESS);

int bmMemory_gr(beam::ICURVATURE** curve_color, beam::IMOMENT** moment_color, beam::ISTRAIN** strain_color,
                beam::ISTRESS** stress_color, int sofmISTRESS);
int bmReGetMemory_gr(beam::ICURVATURE** curve_color, beam::IMOMENT** moment_color, beam::ISTRAIN** strain_color,
                     beam::ISTRESS** stress_color, int sofmISTRESS);

int bmMemory2_gr(beam::XYZPhiF** mem_XYZPhiF, int sofmXYZPhiF, beam::XYZF_GR** dist_load_vec, int sofmXYZF_GR,
                 beam::QYQZ** dist_load_vec0, int sofmQYQZ);
int bmReGetMemory2_gr(beam::XYZPhiF** mem_XYZPhiF, int sofmXYZPhiF, beam::XYZF_GR** dist_load_vec, int sofmXYZF_GR,
                      beam::QYQZ** dist_load_vec0, int sofmQYQZ);

#endif
