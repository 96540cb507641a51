// quadview: the viewer of plane four-node quadrilateral models.
#include <GL/freeglut.h>

#include "common/echo.h"
#include "common/viewer_state.h"
#include "common_gr/program.h"
#include "quad/quad_gr/quad_gr.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    right = top = 0.0;
    left = bottom = 1000.0;
    near = 1.0;
    viewer::start(quad::quad_viewer(), &argc, argv);
    glutMainLoop();
    return 0;
}
