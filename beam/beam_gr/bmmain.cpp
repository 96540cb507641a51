// beamview: the viewer of two-node beam models.
#include <GL/freeglut.h>

#include "beam/beam_gr/beam_gr.h"
#include "common/echo.h"
#include "common/viewer_state.h"
#include "common_gr/program.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    right = top = 0.0;
    left = bottom = 1000.0;
    near = 1.0;
    // The set-up must be complete before glutMainLoop, because from then on the program's code
    // runs only from callbacks.
    viewer::start(beam::beam_viewer(), &argc, argv);
    glutMainLoop();
    return 0;
}
