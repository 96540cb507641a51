// The truss viewer's steps from the file to the colour indices (the
// post-file tail, the parameter step and view file, the colour set step),
// and its description for the engines.
#ifndef KORVAT_TRUSS_TSMODEL_H
#define KORVAT_TRUSS_TSMODEL_H

#include "common/family.h"
#include "truss/truss/tsglobals.h"
#include "truss/truss/tsmemory.h"
#include "truss/truss/tsreader.h"

// The post file's element strains, after its element stresses.
int tsreader_gr(TextFile* o1, truss::STRAIN* strain);
int tsparameter(double* coord, truss::STRAIN* strain, truss::STRESS* stress, double* U);
void tsReGetparameter();
int tsset(truss::BOUND bc, double* force, truss::XYZF* force_vec0, truss::STRAIN* strain, int* strain_color,
          truss::STRESS* stress, int* stress_color, double* U, int* U_color);

namespace truss {

// The truss family's description.
const viewer::Model& truss_model();

// The arrays its tables read.
enum Slot {
    kU,
    kUColor,
    kStress,
    kStrain,
    kStressColor,
    kStrainColor,
    kStressDiv,
    kStrainDiv,
    kUxDiv,
    kUyDiv,
    kUzDiv,
    kSlots
};

}   // namespace truss

#endif
