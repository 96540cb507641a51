// The beam viewer's program: start-up, reload, the mesh window's drawing
// and symbols, its keys, the pop-up menu and the control panel.
#ifndef KORVAT_BEAM_BEAM_GR_H
#define KORVAT_BEAM_BEAM_GR_H

#include <GL/gl.h>

#include "beam/beam_gr/bmmodel.h"
#include "common_gr/viewer.h"

int bmGetNewMesh();
void bmMeshDisplay();
// The element drawer: every element one line coloured at its two ends. The
// beam has no lit drawing: bmrender draws as bmmeshdraw does.
void bmmeshdraw();
void bmrender();
void bmMeshKeys(unsigned char key, int x, int y);
void bmMenu();
void bmMenuSelect(int value);
void bmControlDisplay();
void bmControlMouse(int button, int state, int x, int y);

// The symbols of the prescribed displacements and rotations, of the forces
// and moments, and of the distributed loads: compiled into a display list
// on the undeformed coordinates, or drawn at once on the deformed ones.
void bmdisp_vectors0(int displaylistnum, beam::BOUND bc, double* coord0);
void bmforce_vectors0(int displaylistnum, beam::BOUND bc, double* coord0, beam::XYZPhiF* force_vec);
void bmdist_load_vectors0(int displaylistnum, beam::BOUND bc, int* connecter, double* coord0,
                          beam::XYZF_GR* dist_load_vec);
void bmdisp_vectors(beam::BOUND bc, double* coord);
void bmforce_vectors(beam::BOUND bc, double* coord, beam::XYZPhiF* force_vec);
void bmdist_load_vectors(beam::BOUND bc, int* connecter, double* coord, beam::XYZF_GR* dist_load_vec);

namespace beam {

// The beam viewer's description.
const viewer::Viewer& beam_viewer();

}   // namespace beam

#endif
