// wedgeview: the viewer of six-node wedge (triangular prism) models.
#include <GL/freeglut.h>

#include "common/echo.h"
#include "common_gr/program.h"
#include "wedge/wedge_gr/wedge_gr.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    viewer::start(wedge::wedge_viewer(), &argc, argv);
    glutMainLoop();
    return 0;
}
