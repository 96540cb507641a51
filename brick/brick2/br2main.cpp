// thermbrickview: the viewer of thermal-structural brick models.
#include <GL/freeglut.h>

#include "brick/brick2/brick2_gr.h"
#include "common/echo.h"
#include "common/viewer_state.h"
#include "common_gr/program.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    nmode = 0;
    // The bounds start inverted, with right and top at 0 and left and bottom at 1000, so they
    // enclose nothing yet.
    right = top = 0.0;
    left = bottom = 1000.0;
    near = 1.0;
    far = 10.0;
    viewer::start(thermal::thermal_viewer(), &argc, argv);
    glutMainLoop();
    return 0;
}
