// The mesh window of every viewer: the display callback, and the element
// drawer, unlit or lit, written once for any element shape. The family's
// description says what an element is (its shape, its corners and their
// points, its face normals) and its quantity table where a corner's colour
// band is under each colour choice.
#ifndef KORVAT_COMMON_GR_MESH_DRAW_H
#define KORVAT_COMMON_GR_MESH_DRAW_H

#include <GL/gl.h>

#include <cstddef>

#include "common/family.h"

namespace viewer {

// The display callback: view transform, axes, the symbols (the lists on the
// undeformed mesh, disp_vectors and force_vectors on the deformed one), the
// cross-section planes, the mesh (lit or unlit), axis numbers, swap. With
// plane_between_symbols the planes come after the prescribed displacements
// and before the loads.
void mesh_display(void (*disp_vectors)(), void (*force_vectors)(), void (*meshdraw)(), void (*render)(),
                  bool plane_between_symbols = false);
// The same with a third kind of symbol after the loads (the beam's
// distributed loads): more_symbols calls its list and draws its symbols
// under the family's own flag.
void mesh_display(void (*disp_vectors)(), void (*force_vectors)(), void (*more_symbols)(), void (*meshdraw)(),
                  void (*render)());

// Draws every element for the deformed and the undeformed pass as the flags
// ask, and the chosen node. Opaque faces drawn from the arrays leave out
// each face two drawn elements of one pass share, with its outline. A line
// element (Shape::segment) is one segment per pass, coloured at each end,
// always unlit.
void mesh_draw(const Model& m, bool lit);

// Forgets what the drawing keeps between frames and gives its memory back:
// the next frame builds everything afresh.
void release_mesh_arrays();
// Whether the drawing keeps anything from earlier frames.
bool mesh_arrays_kept();

// Leaves out of each frame drawn from the arrays the triangles that cover
// no pixel centre and the segments that the faces drawn hide everywhere
// (on; off draws every one, to compare).
extern bool leave_out_unseen;

// What the last frame drawn from the arrays had: its triangles and
// segments, and how many of each it handed GL.
struct FrameCounts {
    std::size_t triangles = 0, segments = 0, triangles_drawn = 0, segments_drawn = 0;
};
FrameCounts last_frame_counts();

// Draws the elements one primitive at a time, in element order (needed when
// colours blend, as then the order shows).
extern bool exact_drawing;

}   // namespace viewer

#endif
