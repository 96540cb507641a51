// What the interactive half of a solid-element viewer (keys, pop-up menu,
// control panel) needs of its family: the family's steps and texts. The
// brick, tetrahedron and wedge viewers each fill one of these; the engines
// behind brMeshKeys, brMenuSelect, brControlDisplay and brControlMouse (and
// their te and we twins) take it.
#ifndef KORVAT_BRICK_SOLID_VIEWER_H
#define KORVAT_BRICK_SOLID_VIEWER_H

namespace solid {

struct Viewer {
    int corners;                    // nodes per element (the panel's Element box)
    int (*get_new_mesh)();          // key g: brGetNewMesh
    void (*reget_parameter)();      // key h, "Re-Param": brReGetparameter
    int (*set)();                   // the colour set step on the global arrays: brset(bc, connecter, ...)
    int (*normal_vectors)();        // face normals of the deformed mesh: brnormal_vectors(connecter, coord, norm)
    const char* msg_get_new_mesh;   // " Problems with brGetNewMesh\n"
    const char* msg_set;            // " Problems with brset \n"
};

}  // namespace solid

#endif
